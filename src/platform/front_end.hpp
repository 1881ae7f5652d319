#pragma once
// The boundary between the platform and a front end (the SDL window, or the
// headless one of the tests), both ways, in one place:
//   Host           what a front end gives the platform: a clock, a way for
//                  the game thread to block until woken, and a window to tell
//                  about frames;
//   FrontEndPort   what a front end may call on the platform: keys, closing,
//                  the frames to show, the window's title and icon.
// Every Host call but notify() is made without the platform's lock; every
// FrontEndPort call takes it for itself and never blocks on the game.
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_codes.hpp"
#include "platform/text_page.hpp"

namespace platform {

// The display period of automatic display: about 30 frames a second.
constexpr double display_period_ms = 32;

// When a front end that was asked for an automatic frame at `now_ms` shows
// it: at once for the program's first frame, otherwise no sooner than one
// display period after the last frame it showed.
inline double automatic_frame_due(std::optional<double> last_frame_ms, double now_ms) {
  return last_frame_ms ? std::max(now_ms, *last_frame_ms + display_period_ms) : now_ms;
}

class Host {
 public:
  virtual ~Host() = default;
  // Monotonic milliseconds since the program started.
  virtual double now_ms() = 0;
  // The local time of day, seconds since midnight; read once at start.
  virtual double local_time_of_day() = 0;
  // Blocks the game thread until notify() or, with `until_ms`, until the
  // clock reaches it; may return early. Called and returns with `lock`
  // held, and releases it while blocked. A timeout must be relative to the
  // moment of the call: waits until an absolute time hang when the clock
  // is faked.
  virtual void wait(std::unique_lock<std::mutex>& lock, std::optional<double> until_ms) = 0;
  // Ends the game thread's wait, or the next one if none runs now. Called
  // with the platform's lock held.
  virtual void notify() = 0;
  // Automatic display has a page to show, or display_frame waits for the
  // next automatic frame: call FrontEndPort::display_tick once, at once for
  // the program's first frame and otherwise no sooner than one display
  // period after the last frame shown.
  virtual void frame_wanted() = 0;
  // display_frame has handed over a frame to be shown now: take it with
  // FrontEndPort::take_handed_frame.
  virtual void frame_handed_over() = 0;
  // The window's title or icon changed.
  virtual void window_changed() = 0;
  // The game thread has stopped for good.
  virtual void game_stopped() = 0;
};

// A frame of automatic display.
struct AutoFrame {
  ScreenPage page;
  // This frame ends the wait of display_frame.
  bool ends_display_frame = false;
};

struct WindowIcon {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;  // row by row, 32 bits a pixel
};

class FrontEndPort {
 public:
  // A key pressed or released; returns the action the front end must carry
  // out itself (the full-screen switch), if any.
  virtual KeyAction on_key(const KeyInput& input) = 0;
  // The window closed (close box, Alt+F4 from the window manager, a signal).
  virtual void request_shutdown() = 0;
  // The frame automatic display shows now, after the front end was told
  // that one is wanted; nothing while automatic display is off.
  virtual std::optional<AutoFrame> display_tick() = 0;
  // The frame display_frame handed over, if one waits.
  virtual std::optional<ScreenPage> take_handed_frame() = 0;
  virtual std::string window_title() = 0;
  virtual WindowIcon window_icon() = 0;
  virtual bool shutting_down() = 0;
  virtual bool paused() = 0;

 protected:
  ~FrontEndPort() = default;
};

}  // namespace platform
