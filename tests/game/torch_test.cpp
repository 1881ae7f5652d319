// The torch: its time left at row 2 while the prompt is up, the end when it
// is spent, the game-over screen and the end prompt.
#include "input/read_command.hpp"
#include "session.hpp"

using namespace game_test;

namespace {

std::string torch_of(const ScreenPage& page) { return std::string(page.row_text(2)).substr(31, 14); }

std::string shown_for(long double time_left) {
  float minutes = 0, seconds = 0;
  input::split_time_left(time_left, minutes, seconds);
  return input::torch_display(minutes, seconds);
}

}  // namespace

TEST(Torch, WhatTheDisplayShowsForATimeLeft) {
  struct Case {
    long double time_left;
    const char* shown;
  };
  for (const Case c : {Case{7200.0L, " [   120: 0  ]"}, Case{7199.7L, " [   120: 0  ]"},
                       Case{7199.5L, " [   120: 0  ]"}, Case{7199.4L, " [   119:59  ]"},
                       Case{7190.5L, " [   119:51  ]"}, Case{7190.4L, " [   119:50  ]"}, Case{600.0L, " [    10: 0  ]"},
                       Case{125.3L, " [     2: 5  ]"}, Case{60.3L, " [     1: 0  ]"}, Case{59.5L, " [     1: 0  ]"},
                       Case{59.4L, " [     0:59  ]"}, Case{0.5L, " [     0: 1  ]"}, Case{0.1L, " [     0: 0  ]"}}) {
    EXPECT_EQ(shown_for(c.time_left), c.shown) << static_cast<double>(c.time_left);
  }
  // Differences of two tenths as the clock gives them, not exact tenths.
  EXPECT_EQ(shown_for(static_cast<long double>(50399.6 - 43200.1)), " [   120: 0  ]");
}

TEST(Torch, CountsDownOnScreenOnceASecond) {
  Session s;
  s.start();
  const double lit = 100;  // the second key's press
  s.wait(3000).close_window();
  s.run();
  EXPECT_EQ(torch_of(s.shown_at(lit + 300)), " [   120: 0  ]");
  EXPECT_EQ(torch_of(s.shown_at(lit + 900)), " [   119:59  ]");
  EXPECT_EQ(torch_of(s.shown_at(lit + 1900)), " [   119:58  ]");
  EXPECT_EQ(row_of(s.last(), 2).substr(0, 31), std::string(31, ' '));
}

TEST(Torch, SpentAtThePromptShowsGameOverAndEndsOnANewKey) {
  Session s;
  s.start().type("look");  // letters waiting in key_char_queue when time runs out
  s.wait(2 * 3600 * 1000.0);
  s.type("x");  // the first key after the end prompt ends the program
  s.wait(1000);
  EXPECT_EQ(s.run(), 0);
  EXPECT_TRUE(s.fe().stopped());
  const auto& page = s.last();
  for (std::size_t i = 0; i < input::game_over_screen.size(); ++i)
    EXPECT_EQ(std::string(page.row_text(static_cast<int>(i) + 1)),
              std::string(input::game_over_screen[i]) + std::string(80 - input::game_over_screen[i].size(), ' '))
        << i + 1 << screen_of(page);
  for (int r = 23; r <= 29; ++r) EXPECT_EQ(row_of(page, r), "") << r;
  EXPECT_EQ(std::string(page.row_text(30)), "Press any key to continue" + std::string(55, ' '));
  EXPECT_EQ(row_of(page, 1), "__Game Over" + std::string(68, '_'));
  EXPECT_EQ(row_of(page, 22), " Press 'Enter' to Begin Your Descent back into reality. the Sun.");
  // The screen came 7200 s after the torch was lit, to the frame.
  const auto* over = s.first_with(1, row_of(page, 1));
  ASSERT_NE(over, nullptr);
  EXPECT_NEAR(over->at_ms, 100 + 7200 * 1000.0, 60);
}

TEST(Torch, TheEndPromptIgnoresModifiersAndNeedsAKeyAfterThePause) {
  Session s;
  s.start().wait(7200 * 1000.0 + 500);
  s.tap(HeadlessFrontEnd::named(Key::shift)).wait(300);
  s.tap(HeadlessFrontEnd::named(Key::pause)).wait(300);
  const double before = s.now();
  s.type("a").wait(500);  // ends the pause only
  const double key_at = s.now();
  s.type("b").wait(1000);
  EXPECT_EQ(s.run(), 0);
  EXPECT_GT(s.fe().now_ms(), before);
  EXPECT_GE(s.fe().now_ms(), key_at);
  EXPECT_LE(s.fe().now_ms(), key_at + 150);
}

TEST(Torch, SpentInTheEnterFrameWinsOverTheCommand) {
  // The deadline falls while "Q" and Enter are being taken: no farewell.
  Session s;
  s.start();
  s.wait(7200 * 1000.0 - 300).type("q\n", 100).wait(1000).type("z").wait(500);
  s.run();
  EXPECT_EQ(row_of(s.last(), 1), "__Game Over" + std::string(68, '_')) << screen_of(s.last());
}

TEST(Torch, ADeadlinePassedOnAWaitScreenEndsTheGameAtTheNextPrompt) {
  Session s;
  s.start().command("inventory").wait(7300 * 1000.0).type("k").wait(500).type("z").wait(500);
  s.run();
  ASSERT_NE(s.first_with(1, "INVENTORY..."), nullptr);
  EXPECT_EQ(row_of(s.last(), 1), "__Game Over" + std::string(68, '_'));
  // No prompt frame of that call was shown between the inventory and the end.
  const auto* over = s.first_with(1, "__Game Over" + std::string(68, '_'));
  ASSERT_NE(over, nullptr);
  for (const auto& frame : s.frames())
    if (frame.at_ms > 7300 * 1000.0 && frame.at_ms < over->at_ms) {
      EXPECT_NE(row_of(frame.page, 16), "If you are stuck just type HELP.");
    }
}

TEST(Torch, ALightLitAt2330GoesOutAt0130) {
  Session s(23.5 * 3600);
  s.start();
  s.wait(3600 * 1000.0);  // past midnight
  s.wait(3600 * 1000.0 + 500).type("z").wait(500);
  s.run();
  EXPECT_EQ(torch_of(s.shown_at(3600 * 1000.0 + 400)), " [    60: 0  ]");
  EXPECT_EQ(torch_of(s.shown_at(3600 * 1000.0 + 1000)), " [    59:59  ]");
  const auto* over = s.first_with(1, "__Game Over" + std::string(68, '_'));
  ASSERT_NE(over, nullptr);
  EXPECT_NEAR(over->at_ms, 100 + 7200 * 1000.0, 60);
}

TEST(Torch, AJumpOfTheLocalClockChangesNothing) {
  Session s(10 * 3600);
  s.start();
  s.fe().jump_local_clock(s.now() + 60'000, -3600);
  s.fe().jump_local_clock(s.now() + 120'000, 7200);
  s.wait(1800 * 1000.0);
  s.run(10);
  EXPECT_EQ(torch_of(s.last()), " [    90: 0  ]");
}

TEST(Torch, TimeSpentPausedIsTakenOffTheTorch) {
  Session s;
  s.start().wait(1000).tap(HeadlessFrontEnd::named(Key::pause));
  const double paused = s.now();
  s.wait(60'000).type("m");  // ends the pause, not typed
  s.wait(2000).close_window();
  s.run();
  // While paused the frame stands still.
  EXPECT_EQ(screen_of(s.shown_at(paused + 500)), screen_of(s.shown_at(paused + 59'000)));
  EXPECT_EQ(torch_of(s.last()), " [   118:57  ]");
  EXPECT_EQ(row_of(s.last(), 23), ">");
}
