#pragma once
// What a key press or release means to the platform: the code for
// key_event_queue, the entry for key_char_queue, or an action the platform
// keeps for itself. Pure; the front end describes each key in these terms.
#include <string>

namespace platform {

enum class Key {
  character,  // a key that gives a character; see KeyInput::character
  backspace,
  enter,  // Enter and the keypad's Enter
  tab,
  escape,
  space,
  insert,
  delete_key,
  home,
  end,
  page_up,
  page_down,
  up,
  down,
  left,
  right,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  shift,
  ctrl,
  alt,
  caps_lock,
  num_lock,
  scroll_lock,
  pause,   // Ctrl+Pause is Break
  system,  // the system's own keys (e.g. the logo and menu keys)
  keypad_5_without_num_lock,
  other,  // any other key without a character
};

struct KeyInput {
  Key key = Key::other;
  // For Key::character: the code page 437 byte that the keyboard layout
  // gives for the key with Shift and Caps Lock applied, ignoring Ctrl and
  // Alt (for a letter, its small or capital form); 0 if it has none there.
  int character = 0;
  bool pressed = true;
  bool repeat = false;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // For Key::caps_lock and Key::num_lock presses: the lock's state after
  // the press.
  bool lock_on = false;
};

enum class KeyAction { none, pause, shut_down, toggle_full_screen };

struct KeyMeaning {
  int code = 0;          // for key_event_queue; 0: nothing is queued
  std::string char_key;  // for key_char_queue; empty: nothing is queued
  KeyAction action = KeyAction::none;
  friend bool operator==(const KeyMeaning&, const KeyMeaning&) = default;
};

// The code of a release is the negative of the code the same key gives on
// its press; keys whose press gives no code release with a code of their
// own so that every release is seen.
KeyMeaning key_meaning(const KeyInput& input);

// The codes of the keys that give one above 100000.
constexpr int code_shift = 100304;
constexpr int code_ctrl = 100306;
constexpr int code_alt = 100308;
constexpr int code_caps_lock = 100301;
constexpr int code_num_lock = 100300;
constexpr int code_scroll_lock = 100302;
constexpr int code_no_character = 100000;
constexpr int code_pause = 100019;
constexpr int code_system = 100311;

}  // namespace platform
