// What every kind of key press and release gives to the two queues.
#include "platform/key_codes.hpp"

#include <gtest/gtest.h>

using platform::Key;
using platform::KeyAction;
using platform::KeyInput;
using platform::KeyMeaning;

namespace {

// The helpers build one KeyInput each: this one makes a plain press, and the others take such an
// input by value and return a changed copy, so they can be nested, as in released(with(in(...))).
// The tests pass the result to platform::key_meaning and check the code, the text in char_key and
// the action. A press, a release, a repeat and a lock key each follow rules of their own, and each
// gets its own cases.
KeyInput in(Key key, int character = 0) {
  KeyInput input;
  input.key = key;
  input.character = character;
  return input;
}
// All three flags are set on every call, in the order shift, ctrl, alt, so nesting a second call
// replaces the first one's flags.
KeyInput with(KeyInput input, bool shift, bool ctrl, bool alt) {
  input.shift = shift;
  input.ctrl = ctrl;
  input.alt = alt;
  return input;
}
KeyInput released(KeyInput input) {
  input.pressed = false;
  return input;
}
KeyInput repeated(KeyInput input) {
  input.repeat = true;
  return input;
}
// lock_on is the state after the press: switched on gives the lock's positive code, switched off
// the same code negated.
KeyInput lock(Key key, bool on) {
  KeyInput input = in(key);
  input.lock_on = on;
  return input;
}
// Extended keys give two bytes, a zero and the scan code. The brace list keeps the zero, where a
// plain literal would end at it. The matching key code is the scan code times 256: Delete has 83,
// and 83 * 256 = 21248.
std::string ext(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

}  // namespace

TEST(KeyCodes, PressesGiveTheirCodeAndCharKey) {
  struct Case {
    const char* what;
    KeyInput input;
    KeyMeaning meaning;
  };
  // The code and the text can differ. Ctrl with a letter keeps the letter's code but gives a
  // control character, so Ctrl+H is 104 with byte 8, and Shift turns the code into the capital's,
  // 65 for A. Ctrl+J is the exception and matches Ctrl+Enter, code 13 with a line feed. The last
  // rows give code 0 and no text, because those keys are acted on and not typed.
  const Case cases[] = {
      {"small letter", in(Key::character, 'a'), {97, "a"}},
      {"capital (Shift or Caps Lock)", with(in(Key::character, 'A'), true, false, false), {65, "A"}},
      {"Backspace", in(Key::backspace), {8, "\b"}},
      {"Shift+Backspace", with(in(Key::backspace), true, false, false), {8, "\b"}},
      {"Enter", in(Key::enter), {13, "\r"}},
      {"Shift+Enter", with(in(Key::enter), true, false, false), {13, "\r"}},
      {"Ctrl+Enter", with(in(Key::enter), false, true, false), {13, "\n"}},
      {"Ctrl+J", with(in(Key::character, 'j'), false, true, false), {13, "\n"}},
      {"space", in(Key::space, ' '), {32, " "}},
      {"Ctrl+space", with(in(Key::space, ' '), false, true, false), {32, " "}},
      {"Ctrl+H", with(in(Key::character, 'h'), false, true, false), {104, "\x08"}},
      {"Ctrl+M", with(in(Key::character, 'm'), false, true, false), {109, "\x0D"}},
      {"Ctrl+Shift+A", with(in(Key::character, 'a'), true, true, false), {65, "\x01"}},
      {"Alt+letter", with(in(Key::character, 'q'), false, false, true), {113, "q"}},
      {"digit", in(Key::character, '7'), {55, "7"}},
      {"punctuation", in(Key::character, '?'), {63, "?"}},
      {"a byte above 127", in(Key::character, 0xE1), {225, "\xE1"}},
      {"Tab", in(Key::tab), {9, "\t"}},
      {"Escape", in(Key::escape), {27, "\x1B"}},
      {"Delete", in(Key::delete_key), {21248, ext(83)}},
      {"Ctrl+Backspace is Delete", with(in(Key::backspace), false, true, false), {21248, ext(83)}},
      {"character 127 is Delete", in(Key::character, 127), {21248, ext(83)}},
      {"Insert", in(Key::insert), {20992, ext(82)}},
      {"Home", in(Key::home), {18176, ext(71)}},
      {"End", in(Key::end), {20224, ext(79)}},
      {"Page Up", in(Key::page_up), {18688, ext(73)}},
      {"Page Down", in(Key::page_down), {20736, ext(81)}},
      {"Up", in(Key::up), {18432, ext(72)}},
      {"Down", in(Key::down), {20480, ext(80)}},
      {"Left", in(Key::left), {19200, ext(75)}},
      {"Right", in(Key::right), {19712, ext(77)}},
      {"F1", in(Key::f1), {15104, ext(59)}},
      {"F10", in(Key::f10), {17408, ext(68)}},
      {"F11", in(Key::f11), {34048, ext(133)}},
      {"F12", in(Key::f12), {34304, ext(134)}},
      {"Shift alone", in(Key::shift), {platform::code_shift, ""}},
      {"Ctrl alone", in(Key::ctrl), {platform::code_ctrl, ""}},
      {"Alt alone", in(Key::alt), {platform::code_alt, ""}},
      {"a character key without a character", in(Key::character, 0), {platform::code_no_character, ""}},
      {"Caps Lock switched on", lock(Key::caps_lock, true), {platform::code_caps_lock, ""}},
      {"Caps Lock switched off", lock(Key::caps_lock, false), {-platform::code_caps_lock, ""}},
      {"Num Lock switched on", lock(Key::num_lock, true), {platform::code_num_lock, ""}},
      {"Scroll Lock", in(Key::scroll_lock), {0, ""}},
      {"a system key", in(Key::system), {0, ""}},
      {"keypad 5 without Num Lock", in(Key::keypad_5_without_num_lock), {0, ""}},
      {"Pause", in(Key::pause), {0, "", KeyAction::pause}},
      {"Ctrl+Break", with(in(Key::pause), false, true, false), {0, "", KeyAction::shut_down}},
      {"Alt+F4", with(in(Key::f4), false, false, true), {0, "", KeyAction::shut_down}},
      {"Alt+Enter", with(in(Key::enter), false, false, true), {0, "", KeyAction::toggle_full_screen}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole meaning is compared, so a row that names no action also checks that the key does
    // not pause, shut down or toggle the full screen.
    EXPECT_EQ(platform::key_meaning(c.input), c.meaning);
  }
}

TEST(KeyCodes, NoKeyButTheEditingKeysGivesTheirCodes) {
  // Every code the line editor acts on comes only from its own keys.
  for (int c = 1; c <= 255; ++c) {
    const auto code = platform::key_meaning(in(Key::character, c)).code;
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    // Letters, space, 8 and 13 are left out because they are the editor's own keys. The rest must
    // stay clear of those codes: '7' gives 55, and 127 gives 21248 as Delete.
    if (!letter && c != ' ' && c != 8 && c != 13) {
      EXPECT_FALSE((code >= 65 && code <= 90) || (code >= 97 && code <= 122) || code == 32 || code == 0) << c;
    }
    // This holds for the editing keys as well: a character press may not give 0, the code of keys
    // such as Scroll Lock that type nothing.
    EXPECT_NE(code, 0) << c;
  }
}

TEST(KeyCodes, ReleasesAreNegative) {
  // Scroll Lock and the system key give 0 when pressed, but their releases must still be below
  // zero. Pause is here because its release must not pause again.
  for (const KeyInput input : {in(Key::character, 'a'), in(Key::enter), in(Key::f1), in(Key::shift), in(Key::pause),
                               in(Key::caps_lock), in(Key::scroll_lock), in(Key::system)}) {
    const auto meaning = platform::key_meaning(released(input));
    EXPECT_LT(meaning.code, 0);
    EXPECT_EQ(meaning.char_key, "");
    EXPECT_EQ(meaning.action, KeyAction::none);
  }
  EXPECT_EQ(platform::key_meaning(released(in(Key::character, 'a'))).code, -97);
  // The press of Alt+Enter gives code 0 and toggles the full screen, while its release is that of
  // an ordinary Enter.
  EXPECT_EQ(platform::key_meaning(released(with(in(Key::enter), false, false, true))).code, -13);
}

TEST(KeyCodes, HeldKeysRepeatButModifiersDoNot) {
  // The extra parentheses are needed because the macro would take the comma inside the braces as
  // the start of another argument.
  EXPECT_EQ(platform::key_meaning(repeated(in(Key::character, 'a'))), (KeyMeaning{97, "a"}));
  EXPECT_EQ(platform::key_meaning(repeated(in(Key::up))).code, 18432);
  // A repeated modifier gives the default meaning, with no code and no text, so holding Shift adds
  // nothing after its first press.
  for (const Key key : {Key::shift, Key::ctrl, Key::alt})
    EXPECT_EQ(platform::key_meaning(repeated(in(key))), KeyMeaning{});
  // A held Pause or Alt+Enter acts once, on its first press.
  EXPECT_EQ(platform::key_meaning(repeated(in(Key::pause))), KeyMeaning{});
  EXPECT_EQ(platform::key_meaning(repeated(with(in(Key::enter), false, false, true))), KeyMeaning{});
}
