#pragma once
// What the platform needs of the program's host: a clock, a way for the
// game thread to block until woken, and a window to tell about frames.
// The SDL front end and the headless front end each provide one.
#include <mutex>
#include <optional>

namespace platform {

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
  // next automatic frame: call Platform::display_tick once, at once for the
  // program's first frame and otherwise no sooner than one display period
  // after the last frame shown (lock not held).
  virtual void frame_wanted() = 0;
  // display_frame has handed over a frame to be shown now (lock not held).
  virtual void frame_handed_over() = 0;
  // The window's title or icon changed (lock not held).
  virtual void window_changed() = 0;
  // The game thread has stopped for good (lock not held).
  virtual void game_stopped() = 0;
};

// The display period of automatic display: about 30 frames a second.
constexpr double display_period_ms = 32;

}  // namespace platform
