#pragma once
// Helpers of the SDL tests: a front end on SDL's offscreen driver (no X
// server), events pushed into SDL's queue, and the window read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/sdl_front_end.hpp"
#include "window_decode.hpp"

namespace sdl_test {

inline void open_offscreen(platform::sdl::SdlFrontEnd& front_end) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  ASSERT_TRUE(front_end.open(error)) << error;
}

struct Press {
  SDL_Keycode sym;
  Uint16 mod = KMOD_NONE;
  const char* text = nullptr;  // the SDL_TEXTINPUT that follows the press
  bool repeat = false;
};

inline SDL_Event key_event(Uint32 type, SDL_Keycode sym, Uint16 mod, bool repeat) {
  SDL_Event event{};
  event.type = type;
  event.key.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  event.key.keysym.mod = mod;
  return event;
}

// A press and its text go in together, as SDL queues them.
inline void push_press(const Press& press) {
  SDL_Event pair[2] = {key_event(SDL_KEYDOWN, press.sym, press.mod, press.repeat), {}};
  int count = 1;
  if (press.text) {
    pair[1].type = SDL_TEXTINPUT;
    SDL_strlcpy(pair[1].text.text, press.text, sizeof pair[1].text.text);
    count = 2;
  }
  ASSERT_EQ(SDL_PeepEvents(pair, count, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), count) << SDL_GetError();
}

inline void push_release(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event event = key_event(SDL_KEYUP, sym, mod, false);
  ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1) << SDL_GetError();
}

inline void push(Uint32 type, Uint8 window_event = 0) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_WINDOWEVENT) event.window.event = window_event;
  ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1) << SDL_GetError();
}

// What the window shows, read back from the renderer as 24-bit RGB.
inline platform::sdl::DecodedPage read_window(platform::sdl::SdlFrontEnd& front_end) {
  constexpr int pitch = platform::screen_width_pixels * 3;
  std::vector<unsigned char> rgb(static_cast<std::size_t>(pitch * platform::screen_height_pixels));
  EXPECT_EQ(SDL_RenderReadPixels(front_end.renderer(), nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), pitch), 0)
      << SDL_GetError();
  return platform::sdl::decode_page([&](int x, int y) {
    const unsigned char* p = &rgb[static_cast<std::size_t>(y * pitch + x * 3)];
    return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
  });
}

inline std::string show(const platform::sdl::DecodedPage& page) {
  std::string text;
  for (int row = 1; row <= platform::page_rows; ++row) text.append(page.row_text(row)).append("|\n");
  return text;
}

}  // namespace sdl_test
