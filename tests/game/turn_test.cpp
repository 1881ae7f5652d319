// Quitting, the compass, and pause and shutdown during play.
#include "platform/operations.hpp"
#include "session.hpp"
#include "world/commands.hpp"
#include "world/location_table.hpp"
#include "world/text_ops.hpp"

using namespace game_test;

// The quit, pause and shutdown tests script a Session up to the moment of interest, note now()
// there, and after run() compare the frames or the end time with that moment. The compass tests
// need no script: they call world::compass inside a HeadlessFrontEnd with a state they set
// themselves, and read the letters from the page.
TEST(Quit, EveryQuitTextInAnyCaseShowsTheFarewellAndEndsOnOneKey) {
  for (const char* text : {"end", "QUIT", "Exit", "q", "  quit  "}) {
    SCOPED_TRACE(text);
    Session s;
    s.start().command(text).wait(500);
    const double key_at = s.now();
    s.type("k").wait(1000);
    EXPECT_EQ(s.run(), 0);
    EXPECT_TRUE(s.fe().stopped());
    // The script goes on for 1000 ms after the key, so an end within 150 ms shows that the key
    // ended the program and not the end of the script.
    EXPECT_LE(s.fe().now_ms(), key_at + 150);
    const auto& page = s.last();
    EXPECT_EQ(row_of(page, 1), std::string(79, '_')) << screen_of(page);
    EXPECT_EQ(std::string(page.row_text(2)), std::string(80, ' '));
    EXPECT_EQ(row_of(page, 3), " Thank you for playing -Vorthandrelmiquax-. Until next time, the evil shall");
    EXPECT_EQ(row_of(page, 4), " return.");
    EXPECT_EQ(row_of(page, 6), std::string(79, '_'));
    for (int r = 7; r <= 29; ++r) EXPECT_EQ(row_of(page, r), "") << r;
    EXPECT_EQ(row_of(page, 30), "Press any key to continue");
  }
}

TEST(Quit, ACommandThatMatchesNothingRedrawsTheSameScreen) {
  Session s;
  s.start().wait(500);
  const double before = s.now();
  // Two of these are near misses. A word after quit keeps it from quitting, and the double space
  // in "go  south" keeps it from moving, although 131 has an exit to the south.
  s.command("dance wildly").command("quit now").command("go  south").wait(500).close_window();
  s.run();
  EXPECT_EQ(s.state().current_location, 131);
  // Row 2 holds the torch time, which runs on while the commands are typed, so it is blanked
  // before comparing. The work is done on a copy because the recorded frames are const.
  auto screen_without_row2 = [](const ScreenPage& page) {
    auto copy = page;
    for (int c = 1; c <= 80; ++c) copy.at(2, c) = platform::Cell{};
    return screen_of(copy);
  };
  EXPECT_EQ(screen_without_row2(s.shown_at(before)), screen_without_row2(s.last()));
}

TEST(Compass, LettersFollowTheExitText) {
  struct Case {
    int location;
    std::string row12, row13, row14;
  };
  // This is 36 columns wide, so W falls in column 37, the plus sign in 39 and E in 41. N and S
  // stand above and below the plus sign, after 38 blanks.
  const std::string left = "][][][][][][][][][][][][][][][][][] ";
  const std::string right = " ][][][][][][][][][][][][][][][][][][][";
  const Case cases[] = {
      {131, "", left + "  + E" + right, std::string(38, ' ') + "S"},
      {44, std::string(38, ' ') + "N", left + "W + E" + right, std::string(38, ' ') + "S"},
      {186, std::string(38, ' ') + "N", left + "  +  " + right, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    platform::HeadlessFrontEnd fe;
    std::vector<std::string> rows;
    fe.run([&] {
      auto state = world::start_state();
      state.current_location = static_cast<float>(c.location);
      platform::move_cursor(12, 1);
      world::compass(state);
      // The cursor must end at the start of row 15 whatever was drawn, even for 186, where row 14
      // stays empty.
      EXPECT_EQ(platform::get_cursor_row(), 15);
      EXPECT_EQ(platform::get_cursor_column(), 1);
      platform::display_frame();
    });
    const auto& page = fe.last_frame();
    EXPECT_EQ(row_of(page, 12), c.row12);
    EXPECT_EQ(std::string(page.row_text(13)), c.row13);
    EXPECT_EQ(row_of(page, 14), c.row14);
  }
}

TEST(Compass, EveryLocationShowsTheLettersOfTheWordsOfItsExitText) {
  platform::HeadlessFrontEnd fe;
  fe.run([&] {
    auto state = world::start_state();
    for (int n = 1; n <= world::location_count; ++n) {
      state.current_location = static_cast<float>(n);
      // One front end serves the whole loop, so the page is cleared each time; a letter left from
      // the location before could otherwise pass for one of this location.
      platform::clear_screen();
      platform::move_cursor(12, 1);
      world::compass(state);
      const auto& text = state.exit_texts[static_cast<std::size_t>(n)];
      // The page is read without showing a frame. The lambda returns by value, so page is a copy.
      const auto page = platform::current().inspect([](auto& screen, auto&&, auto&&, auto) { return screen.page(0); });
      const auto shows = [&](int row, int column, char letter) { return page.at(row, column).byte == letter; };
      // Comparing two truth values catches both a missing letter and one that has no word in the
      // exit text.
      EXPECT_EQ(shows(12, 39, 'N'), text.find("NORTH") != std::string::npos) << n;
      EXPECT_EQ(shows(13, 37, 'W'), text.find("WEST") != std::string::npos) << n;
      EXPECT_EQ(shows(13, 41, 'E'), text.find("EAST") != std::string::npos) << n;
      EXPECT_EQ(shows(14, 39, 'S'), text.find("SOUTH") != std::string::npos) << n;
    }
  });
}

TEST(Pause, AtThePromptTheFrameStandsStillAndTheEndingKeyIsDropped) {
  Session s;
  s.start().type("g").wait(300).tap(HeadlessFrontEnd::named(Key::pause));
  const double paused = s.now();
  // The x ends the pause and is lost, so g and o alone reach the line and the echo reads GO, not
  // GXO.
  s.wait(5000).type("x").wait(500).type("o").wait(500).close_window();
  s.run();
  EXPECT_EQ(screen_of(s.shown_at(paused + 100)), screen_of(s.shown_at(paused + 4900)));
  EXPECT_EQ(row_of(s.last(), 23), "> GO");
}

TEST(Shutdown, ClosingTheWindowEndsTheGameQuicklyWherheverItWaits) {
  struct Case {
    const char* where;
    // Each script leaves the game waiting at the named place; the closing of the window is added
    // after it, so one check serves them all.
    std::function<void(Session&)> script;
  };
  const Case cases[] = {
      {"prologue", [](Session& s) { s.wait(300); }},
      {"typing at the prompt", [](Session& s) { s.start().type("go so"); }},
      {"paused at the prompt", [](Session& s) { s.start().tap(HeadlessFrontEnd::named(Key::pause)).wait(500); }},
      {"help screen", [](Session& s) { s.start().command("help"); }},
      {"inventory screen", [](Session& s) { s.start().command("i"); }},
      {"examine screen", [](Session& s) { s.start().command("examine lantern"); }},
      {"end prompt", [](Session& s) { s.start().command("quit").wait(300); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    Session s;
    c.script(s);
    const double closed = s.now();
    s.close_window();
    EXPECT_EQ(s.run(60'000), 0);
    EXPECT_TRUE(s.fe().stopped());
    EXPECT_LE(s.fe().now_ms(), closed + 110);
  }
}

TEST(Shutdown, BreakAtThePromptEndsTheGame) {
  Session s;
  auto brk = HeadlessFrontEnd::named(Key::pause);
  brk.ctrl = true;
  s.start().type("n").tap(brk);
  const double at = s.now();
  EXPECT_EQ(s.run(60'000), 0);
  // The n is still an unfinished command, yet the run may not last beyond the time the script had
  // reached right after the key.
  EXPECT_LE(s.fe().now_ms(), at);
}
