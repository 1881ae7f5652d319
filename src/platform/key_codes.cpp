/*
 * Turns a key press or release into a code, the text it types and an action for the front end or
 * platform. key_meaning settles releases and the reserved combinations first, then leaves ordinary
 * presses to press_meaning. A press code comes from the character or the scan code; a release
 * gives the negative of its size and no text. Keys without a press code get their release code
 * from release_code.
 */
#include "platform/key_codes.hpp"

namespace platform {
namespace {

// Classic PC scan codes of the extended keys.
int scan_code(Key key) {
  switch (key) {
    case Key::insert:
      return 82;
    case Key::delete_key:
      return 83;
    case Key::home:
      return 71;
    case Key::end:
      return 79;
    case Key::page_up:
      return 73;
    case Key::page_down:
      return 81;
    case Key::up:
      return 72;
    case Key::down:
      return 80;
    case Key::left:
      return 75;
    case Key::right:
      return 77;
    case Key::f11:
      return 133;
    case Key::f12:
      return 134;
    default:
      break;
  }
  // Relies on f1 to f10 following one another in the enum: F1 gives 59, F5 63 and F10 68. F11 and
  // F12 lie outside that run and have their own cases.
  if (key >= Key::f1 && key <= Key::f10) return 59 + (static_cast<int>(key) - static_cast<int>(Key::f1));
  return 0;
}

// Up, scan code 72, gives 18432 and a text of two characters, a zero and then 72. The brace list
// keeps the leading zero, which a C string would end at.
KeyMeaning extended(int scan) { return {256 * scan, std::string{'\0', static_cast<char>(scan)}, KeyAction::none}; }

KeyMeaning character(int code) { return {code, std::string(1, static_cast<char>(code)), KeyAction::none}; }

bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// What a press gives, ignoring the keys the platform keeps for itself.
KeyMeaning press_meaning(const KeyInput& in) {
  switch (in.key) {
    case Key::backspace:
      // Ctrl+Backspace counts as Delete, code 256 * 83 = 21248.
      return in.ctrl ? extended(83) : character(8);
    case Key::enter:
      // Ctrl+Enter keeps code 13, so code readers see Enter, but its text is a line feed.
      return in.ctrl ? KeyMeaning{13, "\n", KeyAction::none} : character(13);
    case Key::tab:
      return character(9);
    case Key::escape:
      return character(27);
    case Key::space:
      return character(32);
    case Key::shift:
      return {code_shift, {}, KeyAction::none};
    case Key::ctrl:
      return {code_ctrl, {}, KeyAction::none};
    case Key::alt:
      return {code_alt, {}, KeyAction::none};
    case Key::caps_lock:
      // The sign tells the lock's new state: positive for on, negated for off.
      return {in.lock_on ? code_caps_lock : -code_caps_lock, {}, KeyAction::none};
    case Key::num_lock:
      return {in.lock_on ? code_num_lock : -code_num_lock, {}, KeyAction::none};
    case Key::scroll_lock:
    case Key::system:
    case Key::keypad_5_without_num_lock:
    case Key::other:
    case Key::pause:
      return {};
    case Key::character:
      break;
    default:
      return extended(scan_code(in.key));
  }
  const int c = in.character;
  // Characters that don't fit in one byte still report a press, but with no text.
  if (c <= 0 || c > 255) return {code_no_character, {}, KeyAction::none};
  if (c == 127) return extended(83);
  if (in.ctrl && is_letter(c)) {
    // The low five bits are the same for both cases: 'c' is 99 and 'C' is 67, and both give 3.
    // Ctrl+C then has code 99, or 67 with Shift, and the text is character 3.
    const int n = (c & 0x1F);  // 1 for A, 26 for Z
    // Ctrl+J is character 10, the line feed, and gives the same as Ctrl+Enter.
    if (n == 10) return {13, "\n", KeyAction::none};
    return {(in.shift ? 64 : 96) + n, std::string(1, static_cast<char>(n)), KeyAction::none};
  }
  return character(c);
}

// The code a release gives when the press of the same key gives none.
int release_code(Key key) {
  switch (key) {
    case Key::caps_lock:
      return code_caps_lock;
    case Key::num_lock:
      return code_num_lock;
    case Key::scroll_lock:
      return code_scroll_lock;
    case Key::pause:
      return code_pause;
    case Key::system:
      return code_system;
    default:
      return code_no_character;
  }
}

}  // namespace

KeyMeaning key_meaning(const KeyInput& in) {
  if (!in.pressed) {
    // The lock keys skip press_meaning, where the sign depends on the lock's state. Other keys use
    // the modifiers held at release: Backspace pressed with Ctrl and let go after it gives -8, not
    // -21248.
    int code = in.key == Key::caps_lock || in.key == Key::num_lock ? 0 : press_meaning(in).code;
    if (code == 0) code = release_code(in.key);
    // The sign is dropped before negating, so a release is never positive: Escape gives -27.
    return {-(code < 0 ? -code : code), {}, KeyAction::none};
  }
  if (in.key == Key::pause) {
    if (in.ctrl) return {0, {}, KeyAction::shut_down};
    // A held Pause key acts once; its repeats would otherwise switch back and forth.
    return {0, {}, in.repeat ? KeyAction::none : KeyAction::pause};
  }
  // The Alt combinations are settled before press_meaning, so pressing Alt+Enter does not also
  // give the game an Enter.
  if (in.key == Key::f4 && in.alt) return {0, {}, KeyAction::shut_down};
  if (in.key == Key::enter && in.alt) return {0, {}, in.repeat ? KeyAction::none : KeyAction::toggle_full_screen};
  // Held modifiers and lock keys report one press, while other keys repeat as new presses.
  if (in.repeat && (in.key == Key::shift || in.key == Key::ctrl || in.key == Key::alt || in.key == Key::caps_lock ||
                    in.key == Key::num_lock))
    return {};
  return press_meaning(in);
}

}  // namespace platform
