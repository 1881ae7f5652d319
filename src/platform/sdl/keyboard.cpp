/*
 * Translates SDL keyboard events into the platform's KeyInput. A press comes with the text it
 * produced, if any: describe first looks the keysym up among the named keys, and otherwise derives
 * a code page 437 byte from the text or, without text, from the keysym. KeyTranslator remembers
 * each press by scancode, so that the release reports the same key and character. Presses and
 * releases therefore have to go through the same KeyTranslator, in the order they happen.
 */
#include "platform/sdl/keyboard.hpp"

#include <array>
#include <optional>

namespace platform::sdl {
namespace {

// Unicode of the code page's bytes 128 to 255.
constexpr std::array<char32_t, 128> upper_half = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Keys that are no character key, whatever the layout.
std::optional<Key> named_key(SDL_Keycode sym, bool num_lock) {
  // Backspace, Tab, Enter, Escape, Space and Delete have keysyms without the scancode bit, so
  // describe would take them for character keys if they were not caught here first.
  switch (sym) {
    case SDLK_BACKSPACE:
      return Key::backspace;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return Key::enter;
    case SDLK_TAB:
      return Key::tab;
    case SDLK_ESCAPE:
      return Key::escape;
    case SDLK_SPACE:
      return Key::space;
    case SDLK_INSERT:
      return Key::insert;
    case SDLK_DELETE:
      return Key::delete_key;
    case SDLK_HOME:
      return Key::home;
    case SDLK_END:
      return Key::end;
    case SDLK_PAGEUP:
      return Key::page_up;
    case SDLK_PAGEDOWN:
      return Key::page_down;
    case SDLK_UP:
      return Key::up;
    case SDLK_DOWN:
      return Key::down;
    case SDLK_LEFT:
      return Key::left;
    case SDLK_RIGHT:
      return Key::right;
    case SDLK_F1:
      return Key::f1;
    case SDLK_F2:
      return Key::f2;
    case SDLK_F3:
      return Key::f3;
    case SDLK_F4:
      return Key::f4;
    case SDLK_F5:
      return Key::f5;
    case SDLK_F6:
      return Key::f6;
    case SDLK_F7:
      return Key::f7;
    case SDLK_F8:
      return Key::f8;
    case SDLK_F9:
      return Key::f9;
    case SDLK_F10:
      return Key::f10;
    case SDLK_F11:
      return Key::f11;
    case SDLK_F12:
      return Key::f12;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return Key::shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return Key::ctrl;
    case SDLK_LALT:
    case SDLK_RALT:
      return Key::alt;
    case SDLK_CAPSLOCK:
      return Key::caps_lock;
    case SDLK_NUMLOCKCLEAR:
      return Key::num_lock;
    case SDLK_SCROLLLOCK:
      return Key::scroll_lock;
    case SDLK_PAUSE:
      return Key::pause;
    case SDLK_LGUI:
    case SDLK_RGUI:
    case SDLK_APPLICATION:
    case SDLK_MENU:
      return Key::system;
    default:
      break;
  }
  // With Num Lock on, the keypad digits and period are left unnamed, and describe makes them
  // character keys.
  if (num_lock) return std::nullopt;
  // With Num Lock off the keypad is a second set of navigation keys; SDL
  // still reports them as keypad digits.
  switch (sym) {
    case SDLK_KP_0:
      return Key::insert;
    case SDLK_KP_1:
      return Key::end;
    case SDLK_KP_2:
      return Key::down;
    case SDLK_KP_3:
      return Key::page_down;
    case SDLK_KP_4:
      return Key::left;
    case SDLK_KP_5:
      return Key::keypad_5_without_num_lock;
    case SDLK_KP_6:
      return Key::right;
    case SDLK_KP_7:
      return Key::home;
    case SDLK_KP_8:
      return Key::up;
    case SDLK_KP_9:
      return Key::page_up;
    case SDLK_KP_PERIOD:
      return Key::delete_key;
    default:
      return std::nullopt;
  }
}

// The character a keypad key stands for, for when no text came with it.
char keypad_character(SDL_Keycode sym) {
  // The 0 for other keys also serves describe as the sign that a key is no keypad character.
  switch (sym) {
    case SDLK_KP_0:
      return '0';
    case SDLK_KP_1:
      return '1';
    case SDLK_KP_2:
      return '2';
    case SDLK_KP_3:
      return '3';
    case SDLK_KP_4:
      return '4';
    case SDLK_KP_5:
      return '5';
    case SDLK_KP_6:
      return '6';
    case SDLK_KP_7:
      return '7';
    case SDLK_KP_8:
      return '8';
    case SDLK_KP_9:
      return '9';
    case SDLK_KP_PERIOD:
      return '.';
    case SDLK_KP_COMMA:
      return ',';
    case SDLK_KP_DIVIDE:
      return '/';
    case SDLK_KP_MULTIPLY:
      return '*';
    case SDLK_KP_MINUS:
      return '-';
    case SDLK_KP_PLUS:
      return '+';
    case SDLK_KP_EQUALS:
      return '=';
    default:
      return 0;
  }
}

// Keysyms without the scancode bit are the character the key is labelled
// with in the layout (letters in their small form).
bool is_unicode_sym(SDL_Keycode sym) { return (sym & SDLK_SCANCODE_MASK) == 0; }

// The character of a character key. The layout's own text wins; with Ctrl
// held none comes, and the keysym stands in, Shift and Caps Lock applied
// to letters.
int key_character(const SDL_Keysym& keysym, const char* text) {
  // Only the first character of the text counts. One that code page 437 lacks gives 0, with no
  // second try through the keysym.
  if (text && *text) return cp437_from_unicode(first_character(text));
  const SDL_Keycode sym = keysym.sym;
  // Shift and Caps Lock cancel each other out: both together give the small letter.
  const bool capital = ((keysym.mod & KMOD_SHIFT) != 0) != ((keysym.mod & KMOD_CAPS) != 0);
  // With capital set, 'q' (113) becomes 113 - 97 + 65 = 81, 'Q'.
  if (sym >= 'a' && sym <= 'z') return capital ? sym - 'a' + 'A' : sym;
  // Without Ctrl or Alt, a key other than a to z that brought no text gets no character from its
  // keysym. With Ctrl held, keysym 0xE9 gives byte 130.
  if ((keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0 && is_unicode_sym(sym) && sym >= 32 && sym != 127)
    return cp437_from_unicode(static_cast<char32_t>(sym));
  // Keypad keysyms carry the scancode bit, so they fail the test above and end up here, as does a
  // key without a character, which gets 0.
  return keypad_character(sym);
}

KeyInput describe(const SDL_KeyboardEvent& event, const char* text) {
  const SDL_Keysym& keysym = event.keysym;
  KeyInput in;
  in.pressed = event.type == SDL_KEYDOWN;
  in.repeat = event.repeat != 0;
  in.shift = (keysym.mod & KMOD_SHIFT) != 0;
  in.ctrl = (keysym.mod & KMOD_CTRL) != 0;
  in.alt = (keysym.mod & KMOD_ALT) != 0;
  // The named keys go first, so Space is Key::space even when it comes with text.
  if (const auto named = named_key(keysym.sym, (keysym.mod & KMOD_NUM) != 0)) {
    in.key = *named;
    if (in.key == Key::space) in.character = ' ';
    if (in.key == Key::caps_lock) in.lock_on = (keysym.mod & KMOD_CAPS) != 0;
    if (in.key == Key::num_lock) in.lock_on = (keysym.mod & KMOD_NUM) != 0;
  } else if ((text && *text) || is_unicode_sym(keysym.sym) || keypad_character(keysym.sym) != 0) {
    // The key counts as a character key even if its character turns out to be 0; a key that passes
    // none of the three tests keeps Key::other.
    in.key = Key::character;
    in.character = key_character(keysym, text);
  }
  return in;
}

}  // namespace

// Bytes 32 to 126 are the same in both sets; the rest are searched for in upper_half, where 0x00FC
// at index 1 gives 129. Control characters, 127 and characters not in the table give 0.
unsigned char cp437_from_unicode(char32_t c) {
  if (c >= 32 && c < 127) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < upper_half.size(); ++i)
    if (upper_half[i] == c) return static_cast<unsigned char>(128 + i);
  return 0;
}

// Decodes the first UTF-8 character; null, empty or malformed text gives 0. The high bits of the
// first byte tell the length, its low bits start the value, and each following byte adds six bits.
char32_t first_character(const char* utf8) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8);
  if (!s || s[0] == 0) return 0;
  if (s[0] < 0x80) return s[0];
  int length = 0;
  char32_t c = 0;
  if ((s[0] & 0xE0) == 0xC0) {
    length = 2;
    c = s[0] & 0x1Fu;
  } else if ((s[0] & 0xF0) == 0xE0) {
    length = 3;
    c = s[0] & 0x0Fu;
  } else if ((s[0] & 0xF8) == 0xF0) {
    length = 4;
    c = s[0] & 0x07u;
  } else {
    // A continuation byte cannot start a character, nor can 0xF8 and above.
    return 0;
  }
  for (int i = 1; i < length; ++i) {
    // The terminating zero fails this test too, so a sequence cut short is never read past its
    // end.
    if ((s[i] & 0xC0) != 0x80) return 0;
    // For the bytes C3 A9, c starts as 3 and becomes 3 * 64 + 41 = 233, or 0xE9.
    c = c << 6 | (s[i] & 0x3Fu);
  }
  return c;
}

// A repeat overwrites the entry of its key, so held_ has the latest description. The scancode
// names the physical key, which stays the same when modifiers or the layout change while it is
// down.
KeyInput KeyTranslator::press(const SDL_KeyboardEvent& event, const char* text) {
  KeyInput in = describe(event, text);
  held_[event.keysym.scancode] = in;
  return in;
}

// No text comes with a release, so describe alone could miss the character: a '!' typed with Shift
// would come out as 0. The remembered press supplies it, also when Shift was let go first.
KeyInput KeyTranslator::release(const SDL_KeyboardEvent& event) {
  KeyInput in = describe(event, nullptr);
  const auto held = held_.find(event.keysym.scancode);
  if (held != held_.end()) {
    // Only key and character come from the press; the modifier flags are those at the release. A
    // release without a remembered press keeps what describe found.
    in.key = held->second.key;
    in.character = held->second.character;
    held_.erase(held);
  }
  return in;
}

}  // namespace platform::sdl
