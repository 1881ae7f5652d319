// The timed command reader as the player sees it: the echo, the line
// editor's keys, the torch at row 2, and the game-over ending.
#include "input/read_command.hpp"

#include <algorithm>

#include "platform/operations.hpp"
#include "session.hpp"
#include "world/commands.hpp"
#include "world/state.hpp"

using namespace game_test;

namespace {

// The echo after "> " on the prompt row of location 131.
std::string echo(const ScreenPage& page) { return row_of(page, 23); }

KeyInput with_shift(KeyInput key) {
  key.shift = true;
  return key;
}
KeyInput with_ctrl(KeyInput key) {
  key.ctrl = true;
  return key;
}

}  // namespace

TEST(ReadCommand, TypingIsEchoedOneFrameLaterInCapitals) {
  Session s;
  s.start();
  const double at = s.now();
  s.type("go").wait(1000).close_window();
  s.run();
  // The letter's press comes at `at`; the next frame takes it, the one after shows it.
  const auto* g = s.first_with(23, "> G");
  ASSERT_NE(g, nullptr) << screen_of(s.last());
  EXPECT_GT(g->at_ms, at + 33);
  EXPECT_LT(g->at_ms, at + 70);
  EXPECT_EQ(echo(s.last()), "> GO");
}

TEST(ReadCommand, TheLineEditorsKeys) {
  struct Case {
    const char* what;
    std::vector<KeyInput> keys;
    const char* echoed;
  };
  const auto L = [](char c) { return HeadlessFrontEnd::letter(c); };
  const auto K = [](Key k) { return HeadlessFrontEnd::named(k); };
  KeyInput space = K(Key::space);
  space.character = ' ';
  const Case cases[] = {
      {"backspace on an empty line", {K(Key::backspace), L('a')}, "> A"},
      {"backspace removes one character", {L('a'), L('b'), K(Key::backspace)}, "> A"},
      {"backspace removes a space", {L('a'), space, K(Key::backspace), L('b')}, "> AB"},
      {"spaces stay", {space, L('a'), space, space}, ">  A"},
      {"shift and caps give the same capital", {with_shift(L('A')), L('a')}, "> AA"},
      {"digits, punctuation and others change nothing",
       {L('1'), L('?'), K(Key::tab), K(Key::escape), K(Key::up), K(Key::f1), K(Key::delete_key), L('x')},
       "> X"},
      {"ctrl with a letter types it", {with_ctrl(L('h')), with_ctrl(L('m'))}, "> HM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    s.start();
    for (const auto& key : c.keys) s.tap(key);
    s.wait(500).close_window();
    s.run();
    EXPECT_EQ(echo(s.last()), c.echoed) << screen_of(s.last());
  }
}

TEST(ReadCommand, EveryCodeTakesAFrame) {
  // A capital with Shift: Shift press, letter press, letter release, Shift
  // release, four frames; the letter shows in the frame after its press.
  Session s;
  s.start();
  const double at = s.now();
  auto shift = HeadlessFrontEnd::named(Key::shift);
  s.fe().key(at, shift);
  s.fe().key(at + 1, with_shift(HeadlessFrontEnd::letter('A')));
  auto a_up = with_shift(HeadlessFrontEnd::letter('A'));
  a_up.pressed = false;
  s.fe().key(at + 2, a_up);
  shift.pressed = false;
  s.fe().key(at + 3, shift);
  s.fe().key(at + 4, HeadlessFrontEnd::letter('b'));
  s.wait(1000).close_window();
  s.run();
  const auto* a = s.first_with(23, "> A");
  const auto* ab = s.first_with(23, "> AB");
  ASSERT_TRUE(a && ab);
  // 'b' is the fifth code, the letter the second: three frames apart.
  EXPECT_NEAR(ab->at_ms - a->at_ms, 3 * 1000.0 / 30, 1.5);
}

TEST(ReadCommand, AHeldLetterRepeats) {
  Session s;
  s.start();
  const double at = s.now();
  auto key = HeadlessFrontEnd::letter('z');
  s.fe().key(at, key);
  key.repeat = true;
  for (int i = 1; i <= 3; ++i) s.fe().key(at + 500 + 33.0 * i, key);
  key.pressed = false;
  key.repeat = false;
  s.fe().key(at + 700, key);
  s.wait(1200).close_window();
  s.run();
  EXPECT_EQ(echo(s.last()), "> ZZZZ");
}

TEST(ReadCommand, LongLines) {
  for (const int length : {78, 79, 160, 161}) {
    SCOPED_TRACE(length);
    Session s;
    s.start().type(std::string(static_cast<std::size_t>(length), 'w'), 70).wait(1000).close_window();
    s.run();
    const auto& page = s.last();
    if (length == 78) {
      EXPECT_EQ(row_of(page, 23), "> " + std::string(78, 'W'));
      EXPECT_EQ(row_of(page, 24), "");
    } else {
      EXPECT_EQ(row_of(page, 23), ">");
      EXPECT_EQ(row_of(page, 24), std::string(static_cast<std::size_t>(std::min(length, 80)), 'W'));
      const int rows = (length + 79) / 80;
      EXPECT_EQ(row_of(page, 23 + rows).size(), static_cast<std::size_t>(length - 80 * (rows - 1)));
      EXPECT_EQ(row_of(page, 24 + rows), "");
    }
  }
}

TEST(ReadCommand, BackspaceBackTo78BringsTheEchoBackAfterThePrompt) {
  Session s;
  s.start().type(std::string(79, 'q'), 70).type("\b").wait(500).close_window();
  s.run();
  EXPECT_EQ(row_of(s.last(), 23), "> " + std::string(78, 'Q'));
  EXPECT_EQ(row_of(s.last(), 24), "");
}

TEST(ReadCommand, TheReturnStateAndTheCharQueue) {
  Session s;
  s.type("abcdefghijklmnopqrst\n").wait(300).close_window();
  std::string result;
  int cursor_row = 0, cursor_column = 0;
  auto display = platform::AutoDisplay::awaiting_frame;
  std::vector<std::string> keys;
  s.fe().stop_at(s.now() + 1000);
  s.fe().run([&] {
    const double torch_deadline = platform::read_time_of_day(0.1) + 7200;
    platform::move_cursor(23, 1);
    platform::print_text("> ", false);
    result = input::read_command(torch_deadline);
    cursor_row = platform::get_cursor_row();
    cursor_column = platform::get_cursor_column();
    display = platform::current().inspect([](auto&&, auto&&, auto&&, auto mode) { return mode; });
    for (auto key = platform::read_key_char(); !key.empty(); key = platform::read_key_char()) keys.push_back(key);
  });
  EXPECT_EQ(result, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(cursor_row, 3);
  EXPECT_EQ(cursor_column, 1);
  EXPECT_EQ(display, platform::AutoDisplay::on);
  ASSERT_EQ(keys.size(), 15u);
  EXPECT_EQ(keys.front(), "a");
  EXPECT_EQ(keys.back(), "o");
}

TEST(ReadCommand, KeysTypedBeforeThePromptOrAfterEnterNeverReachALine) {
  Session s;
  s.start();
  // "n", Enter, then "xyz" typed fast, all queued behind Enter while the
  // line editor works through its one code a frame.
  s.type("i\nxyz", 5).wait(300).type("\n").wait(300).type("q").wait(500).close_window();
  s.run();
  // The inventory opened (the keys after Enter never closed it: they were
  // discarded), then "\n" left it, and the next line holds only "Q".
  EXPECT_EQ(echo(s.last()), "> Q") << screen_of(s.last());
}

TEST(ReadCommand, EnterAsTheFirstKeyReturnsAnEmptyLine) {
  Session s;
  s.start().type("\n").wait(300).type("n").wait(300).close_window();
  s.run();
  EXPECT_EQ(s.state().current_location, 131);
  EXPECT_EQ(echo(s.last()), "> N");
}

TEST(ReadCommand, APromptOnRow29ShiftsThePageByOneRowEveryFrame) {
  Session s;
  s.start().walk(131, 186).wait(4000);
  const double settled = s.now();
  s.type(std::string(79, 'k'), 70).wait(500).type("\b").wait(500).close_window();
  s.run();
  const auto& idle = s.shown_at(settled);
  EXPECT_EQ(s.state().current_location, 186);
  EXPECT_EQ(row_of(idle, 28), ">") << screen_of(idle);
  EXPECT_EQ(row_of(idle, 29), "");
  EXPECT_EQ(row_of(idle, 3), "            +----------------------------+");  // title box moved up by one more
  EXPECT_EQ(std::string(idle.row_text(2)).substr(0, 34), std::string(31, ' ') + " [ ");
  // 79 characters: two rows more; torch_display over the title box's middle line.
  const auto& wide = s.shown_at(s.now() - 600);
  EXPECT_EQ(row_of(wide, 27), ">") << screen_of(wide);
  EXPECT_EQ(row_of(wide, 28), std::string(79, 'K'));
  EXPECT_EQ(std::string(wide.row_text(2)).substr(12, 1), "+");
  EXPECT_EQ(std::string(wide.row_text(2)).substr(31, 3), " [ ");
  // Back to 78: one row again.
  EXPECT_EQ(row_of(s.last(), 28), "> " + std::string(78, 'K'));
}
