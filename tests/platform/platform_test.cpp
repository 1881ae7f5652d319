// The platform's operations on the headless front end's virtual clock:
// automatic display and its handshake, pause and shutdown at service points,
// the key waits, the time of day and the program's end.
#include <gtest/gtest.h>

#include "platform/headless/headless_front_end.hpp"
#include "platform/operations.hpp"

using platform::HeadlessFrontEnd;
using platform::Key;

namespace {

std::string row(const platform::ScreenPage& page, int r) {
  auto text = std::string(page.row_text(r));
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

// The front end is told only when the game waits with a page it has not
// shown: the first at once, later ones at most one a display period.
TEST(AutomaticDisplay, ShowsAChangedPageWhenTheGameWaitsAndNothingWhileItStaysTheSame) {
  HeadlessFrontEnd fe;
  fe.tap(10, HeadlessFrontEnd::letter('a'));
  fe.tap(100, HeadlessFrontEnd::letter('b'));
  fe.tap(200, HeadlessFrontEnd::named(Key::shift));
  fe.stop_at(5000);
  const int code = fe.run([] {
    platform::print_text("one", true);
    platform::wait_key_char();
    platform::print_text("two", true);
    platform::wait_key_char();
    platform::print_text("three", true);
    platform::sleep_until_key();
    platform::sleep_until_key();  // the page stays as it was: nothing to show
  });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(fe.frames().size(), 3u);
  EXPECT_EQ(fe.frames()[0].at_ms, 0);  // the first frame at once
  EXPECT_EQ(row(fe.frames()[0].page, 1), "one");
  EXPECT_EQ(fe.frames()[1].at_ms, 32);  // one display period after the first
  EXPECT_EQ(row(fe.frames()[1].page, 2), "two");
  EXPECT_EQ(fe.frames()[2].at_ms, 100);  // at once: the last frame is long past
  EXPECT_EQ(row(fe.frames()[2].page, 3), "three");
  EXPECT_EQ(fe.automatic_frames_taken(), 3);
}

TEST(AutomaticDisplay, DisplayFrameHandshakeThenFramesOnDemand) {
  HeadlessFrontEnd fe;
  std::vector<platform::AutoDisplay> returned;
  fe.run([&] {
    platform::print_text("first", true);
    platform::display_frame();  // waits for the next automatic frame, then leaves automatic display off
    returned.push_back(platform::current().inspect([](auto&&, auto&&, auto&&, auto mode) { return mode; }));
    platform::print_text("drawn but not shown", true);
    platform::limit_frame_rate(30);
    platform::current().sleep_until_key();
  });
  ASSERT_EQ(returned.size(), 1u);
  EXPECT_EQ(returned[0], platform::AutoDisplay::off);
  ASSERT_EQ(fe.frames().size(), 1u);
  EXPECT_EQ(fe.frames()[0].at_ms, 0);
  EXPECT_EQ(row(fe.frames()[0].page, 2), "");  // nothing after the handshake is shown
}

TEST(AutomaticDisplay, FramesOnDemandAreShownAtOnceAndEnableTurnsItBackOn) {
  HeadlessFrontEnd fe;
  fe.stop_at(500);
  fe.run([] {
    platform::display_frame();  // the first frame: at once
    platform::current().limit_frame_rate(30);
    platform::print_text("now", true);
    platform::display_frame();  // at once, no wait
    platform::print_text("later", true);
    platform::enable_auto_display();
    platform::current().sleep_until_key();
  });
  ASSERT_EQ(fe.frames().size(), 3u);
  EXPECT_EQ(fe.frames()[1].at_ms, 0);
  EXPECT_EQ(row(fe.frames()[1].page, 1), "now");
  EXPECT_EQ(fe.frames()[2].at_ms, 32);  // one display period after the frame on demand
  EXPECT_EQ(row(fe.frames()[2].page, 2), "later");
}

// One wait a frame, at the prompt's pace, with no steps in between to look
// for Pause or closing: they end the wait themselves (see Shutdown below).
TEST(FramePacer, WaitsOnceAFrame) {
  HeadlessFrontEnd fe;
  int waits = -1;
  fe.run([&] {
    platform::display_frame();  // frames on demand from here, as at the prompt
    const int before = fe.waits();
    for (int i = 0; i < 31; ++i) platform::limit_frame_rate(30);
    waits = fe.waits() - before;
  });
  EXPECT_EQ(waits, 30);  // the first call starts its frame at once
}

TEST(Pause, HoldsAtTheNextServicePointAndDropsTheKeyThatEndsIt) {
  HeadlessFrontEnd fe;
  fe.tap(100, HeadlessFrontEnd::named(Key::pause));
  fe.tap(200, HeadlessFrontEnd::named(Key::pause));  // a second Pause leaves it paused
  fe.tap(1000, HeadlessFrontEnd::letter('x'));       // ends the pause, dropped
  fe.tap(1200, HeadlessFrontEnd::letter('y'));
  double resumed_at = 0;
  std::string key;
  fe.run([&] {
    do platform::limit_frame_rate(30);  // runs into the pause
    while (fe.now_ms() < 150);
    resumed_at = fe.now_ms();
    key = platform::wait_key_char();
  });
  EXPECT_GE(resumed_at, 1000);
  EXPECT_LT(resumed_at, 1040);
  EXPECT_EQ(key, "y");
}

TEST(Pause, OnlyTheReleaseOfTheEndingKeyIsQueued) {
  HeadlessFrontEnd fe;
  fe.tap(100, HeadlessFrontEnd::named(Key::pause));
  fe.tap(300, HeadlessFrontEnd::letter('q'), 50);
  std::vector<int> codes;
  fe.run([&] {
    for (int i = 0; i < 20; ++i) platform::limit_frame_rate(30);
    for (int code = platform::read_key_event(); code != 0; code = platform::read_key_event()) codes.push_back(code);
    EXPECT_EQ(platform::read_key_char(), "");
  });
  EXPECT_EQ(codes, (std::vector<int>{-platform::code_pause, -113}));
}

TEST(Shutdown, StopsTheGameAtItsNextServicePointFromEveryWait) {
  struct Case {
    const char* where;
    double close_at;
    std::function<void()> wait;
    Key key = Key::other;  // pressed at 5 ms, unless other
  };
  const Case cases[] = {
      {"frame pacer", 1000,
       [] {
         for (;;) platform::limit_frame_rate(30);
       }},
      {"key wait", 1000, [] { platform::wait_key_char(); }},
      {"sleep until key", 1000, [] { platform::sleep_until_key(); }},
      {"display handshake", 10,
       [] {
         platform::print_text("shown at once", true);
         platform::sleep_until_key();
         platform::display_frame();  // the next automatic frame is due at 32 ms
       },
       Key::shift},
      {"paused", 1000,
       [] {
         for (;;) platform::limit_frame_rate(30);
       },
       Key::pause},
      {"end prompt", 1000, [] { platform::end_program(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    HeadlessFrontEnd fe;
    if (c.key != Key::other) fe.tap(5, HeadlessFrontEnd::named(c.key));
    fe.close_window(c.close_at);
    bool ran_after = false;
    const int code = fe.run([&] {
      c.wait();
      ran_after = true;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(ran_after);
    EXPECT_EQ(fe.now_ms(), c.close_at);  // every wait ends at once
  }
}

TEST(Shutdown, BreakAndAltF4EndTheProgram) {
  for (const bool use_break : {true, false}) {
    HeadlessFrontEnd fe;
    auto key = HeadlessFrontEnd::named(use_break ? Key::pause : Key::f4);
    (use_break ? key.ctrl : key.alt) = true;
    fe.tap(300, key);
    EXPECT_EQ(fe.run([] { platform::wait_key_char(); }), 0);
    EXPECT_LE(fe.now_ms(), 340);
  }
}

TEST(KeyWaits, SleepUntilKeyWakesOnAModifierAndLeavesTheKeyQueued) {
  HeadlessFrontEnd fe;
  fe.tap(100, HeadlessFrontEnd::named(Key::shift));
  fe.tap(300, HeadlessFrontEnd::letter('k'));
  double woke_at = 0, second_at = 0;
  std::string key;
  fe.run([&] {
    platform::sleep_until_key();
    woke_at = fe.now_ms();
    platform::sleep_until_key();
    second_at = fe.now_ms();
    key = platform::read_key_char();
  });
  EXPECT_EQ(woke_at, 100);
  EXPECT_EQ(second_at, 300);
  EXPECT_EQ(key, "k");
}

// Keys that give nothing to queue are presses all the same: each ends the
// wait, and the queues stay empty.
TEST(KeyWaits, SleepUntilKeyWakesOnKeysThatGiveNoCode) {
  for (const Key key : {Key::scroll_lock, Key::system, Key::keypad_5_without_num_lock, Key::other}) {
    SCOPED_TRACE(static_cast<int>(key));
    HeadlessFrontEnd fe;
    fe.tap(100, HeadlessFrontEnd::named(key));
    double woke_at = 0;
    int code = -1;
    std::string char_key = "unset";
    fe.run([&] {
      platform::sleep_until_key();
      woke_at = fe.now_ms();
      code = platform::read_key_event();
      char_key = platform::read_key_char();
    });
    EXPECT_EQ(woke_at, 100);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(char_key, "");
  }
}

TEST(KeyWaits, WaitKeyCharTakesTheOldestKeyAndIgnoresModifiersAndReleases) {
  HeadlessFrontEnd fe;
  fe.tap(100, HeadlessFrontEnd::named(Key::ctrl));
  fe.tap(200, HeadlessFrontEnd::named(Key::f1));
  double at = 0;
  std::string key;
  fe.run([&] {
    key = platform::wait_key_char();
    at = fe.now_ms();
  });
  EXPECT_EQ(key, std::string({'\0', 59}));
  EXPECT_EQ(at, 200);
}

TEST(TimeOfDay, RunsOnPastMidnightAndIgnoresJumpsOfTheLocalClock) {
  HeadlessFrontEnd fe(23.5 * 3600);  // 23:30:00
  fe.jump_local_clock(60'000, 3600);
  fe.stop_at(3 * 3600 * 1000.0);
  std::vector<double> readings;
  fe.run([&] {
    readings.push_back(platform::read_time_of_day(0.1));
    fe.sleep_ms(2 * 3600 * 1000.0 + 44);  // two hours and 44 ms later
    readings.push_back(platform::read_time_of_day(0.1));
    readings.push_back(platform::read_time_of_day(1));
  });
  ASSERT_EQ(readings.size(), 3u);
  EXPECT_DOUBLE_EQ(readings[0], 84600.0);
  EXPECT_NEAR(readings[1], 84600.0 + 7200.0, 1e-6);  // 01:30 the next day, as 91800
  EXPECT_NEAR(readings[2], 91800.0, 1e-6);
  EXPECT_THROW(platform::current(), std::logic_error);  // no game runs any more
}

TEST(EndProgram, ShowsThePromptOnRow30AndNeedsANewKey) {
  HeadlessFrontEnd fe;
  fe.tap(100, HeadlessFrontEnd::letter('a'));        // queued before: thrown away
  fe.tap(500, HeadlessFrontEnd::named(Key::shift));  // a modifier alone does not count
  fe.tap(700, HeadlessFrontEnd::named(Key::pause));  // no service point for pause here...
  fe.tap(900, HeadlessFrontEnd::letter('b'));        // ...so this only ends the pause
  fe.tap(1300, HeadlessFrontEnd::letter('c'));
  double ended_at = 0;
  fe.on_frame = [&](const platform::ShownFrame&) {};
  const int code = fe.run([&] {
    platform::print_text("the end", true);
    platform::sleep_until_key();
    platform::current().display_frame();
    platform::end_program();
  });
  ended_at = fe.now_ms();
  EXPECT_EQ(code, 0);
  EXPECT_GE(ended_at, 1300);
  EXPECT_LE(ended_at, 1400);
  const auto& page = fe.last_frame();
  EXPECT_EQ(row(page, 30), "Press any key to continue");
  EXPECT_EQ(row(page, 1), "the end");
}
