#pragma once
// SDL key events as the platform sees them (platform::KeyInput).
#include <SDL.h>

#include <unordered_map>

#include "platform/key_codes.hpp"

namespace platform::sdl {

// The code page 437 byte that draws a Unicode character; 0 if none does.
unsigned char cp437_from_unicode(char32_t c);

// The first character of a UTF-8 text; 0 if it is empty or malformed.
char32_t first_character(const char* utf8);

// Turns KEYDOWN and KEYUP events into key inputs. A release is described
// as its key was at the press, so that it gives the negative of the press
// code even when Shift or Num Lock changed while the key was held.
class KeyTranslator {
 public:
  // `text`: the SDL_TEXTINPUT text that came right after the KEYDOWN, or null.
  KeyInput press(const SDL_KeyboardEvent& event, const char* text);
  KeyInput release(const SDL_KeyboardEvent& event);

 private:
  std::unordered_map<int, KeyInput> held_;  // by scancode
};

}  // namespace platform::sdl
