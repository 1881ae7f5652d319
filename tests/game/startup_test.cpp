// Start-up, the prologue and the first main screen.
#include "platform/operations.hpp"
#include "session.hpp"
#include "world/location_table.hpp"

using namespace game_test;

// The Session calls lay out keys, waits and the closing of the window ahead of time; run() then
// plays them, and the recorded frames and the game state are examined afterwards. Two keys lead
// from the prologue to location 131, and taking the second one also sets the torch deadline, so
// the tests vary when and which keys come and look at the screens, the clock and the starting
// items.
TEST(StartUp, PrologueThenTwoKeysThenTheMainScreenAt131) {
  Session s;
  s.wait(500).type("\n").wait(500).type("\n").wait(500).close_window();
  EXPECT_EQ(s.run(), 0);
  EXPECT_EQ(s.fe().platform().window_title(), "Vorthandrelmiquax - v1.0");
  EXPECT_EQ(s.fe().platform().window_icon().width, 50);

  // The prologue, and still the prologue after one key.
  const auto& prologue = s.shown_at(550);
  for (int r : {1, 2, 3, 4, 6, 12, 18, 22, 24}) EXPECT_EQ(row_of(prologue, r), "") << r;
  EXPECT_EQ(row_of(prologue, 5), "__Prologue" + std::string(69, '_'));
  EXPECT_EQ(row_of(prologue, 23), " Press 'Enter' to Begin Your Descent into the Vorthandrelmiquax.");
  for (int r : {7, 11, 13, 17, 19, 21}) EXPECT_EQ(prologue.row_text(r).substr(0, 2).front(), ' ') << r;
  EXPECT_EQ(screen_of(s.shown_at(1000)), screen_of(prologue));

  // The first main screen.
  const auto& main = s.shown_at(1400);
  for (int r : {1, 3, 4, 5, 9, 10, 11, 15, 17, 24, 25, 29, 30}) EXPECT_EQ(row_of(main, r), "") << r << screen_of(main);
  EXPECT_EQ(row_of(main, 6), "            +----------------------------+");
  EXPECT_EQ(row_of(main, 7), "            \xA6     VORTHANDRELMIQUAX      \xA6");
  EXPECT_EQ(row_of(main, 8), row_of(main, 6));
  EXPECT_EQ(row_of(main, 12), "");
  EXPECT_EQ(row_of(main, 13), "][][][][][][][][][][][][][][][][][]   + E ][][][][][][][][][][][][][][][][][][][");
  EXPECT_EQ(row_of(main, 14), std::string(38, ' ') + "S");
  EXPECT_EQ(row_of(main, 16), "If you are stuck just type HELP.");
  EXPECT_EQ(row_of(main, 18).substr(0, 2), "__");
  EXPECT_EQ(row_of(main, 23), ">");
  // Row 2 is compared at its full width: 31 blanks, 14 columns of display and 35 blanks make 80.
  // The 7200 s of the torch read as 120 minutes and 0 seconds, since less than half a second has
  // passed since the second key.
  EXPECT_EQ(std::string(main.row_text(2)), std::string(31, ' ') + " [   120: 0  ]" + std::string(35, ' '));
  EXPECT_EQ(s.state().current_location, 131);
}

TEST(StartUp, KeysQueuedBeforeThePrologueCountAndTheTorchIsLitAfterTheSecond) {
  Session s;
  s.type("ab", 20).wait(3000).close_window();
  s.run();
  const auto& state = s.state();
  EXPECT_EQ(state.current_location, 131);
  EXPECT_EQ(state.has_lantern, 1);
  EXPECT_EQ(state.has_sword, 1);
  EXPECT_EQ(state.has_golden_spear + state.has_golden_mask + state.has_golden_amulet, 0);
  EXPECT_EQ(state.torch_total_seconds, 7200);
  // The second key arrives at 20 ms; the game runs through at once.
  EXPECT_NEAR(state.torch_deadline, 12 * 3600.0 + 7200.0, 0.051);
  for (int k = 1; k <= world::location_count; ++k) EXPECT_FALSE(state.exit_texts[static_cast<std::size_t>(k)].empty());
  // A null result means no frame had the prompt, so the test must stop here before the next line
  // reads at_ms.
  ASSERT_NE(s.first_with(23, ">"), nullptr);
  EXPECT_LT(s.first_with(23, ">")->at_ms, 100);
}

TEST(StartUp, TheDeadlineIsSetWhenTheSecondKeyIsTaken) {
  Session s;
  s.wait(60'000).type("x").wait(30'000).type("y").wait(1000).close_window();
  s.run();
  // The clock starts at noon, 43200 s into the day. The second key is taken at 90.1 s, which gives
  // 43200 + 90.1 + 7200 = 50490.1; counting from the first key would give about 30 s less.
  EXPECT_NEAR(s.state().torch_deadline, 12 * 3600.0 + 90.1 + 7200.0, 0.051);
}

// Only Enter may count here. If Shift or Ctrl counted too, Enter would be the second key and the
// main screen would show.
TEST(StartUp, AModifierAloneDoesNotLeaveThePrologue) {
  Session s;
  s.tap(HeadlessFrontEnd::named(Key::shift))
      .tap(HeadlessFrontEnd::named(Key::ctrl))
      .type("\n")
      .wait(500)
      .close_window();
  s.run();
  EXPECT_EQ(row_of(s.last(), 5), "__Prologue" + std::string(69, '_'));
}
