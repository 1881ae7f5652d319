#pragma once
// What the platform needs of the program's host: a clock, a way to sleep
// and to block until notified, and a window to tell about new frames.
// The SDL front end and the headless front end each provide one.
#include <condition_variable>
#include <mutex>

namespace platform {

class Host {
 public:
  virtual ~Host() = default;
  // Monotonic milliseconds since the program started.
  virtual double now_ms() = 0;
  // The local time of day, seconds since midnight; read once at start.
  virtual double local_time_of_day() = 0;
  // A plain sleep, called without the platform's lock.
  virtual void sleep_ms(double ms) = 0;
  // Blocks until `changed` is notified; called and returns with `lock` held.
  virtual void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& changed) = 0;
  // display_frame has handed over a frame to be shown now (lock not held).
  virtual void frame_handed_over() = 0;
  // Automatic display was switched on, or display_frame waits for the
  // display's next frame: display ticks are needed again (lock not held).
  virtual void display_ticks_needed() {}
  // The window's title or icon changed (lock not held).
  virtual void window_changed() = 0;
  // The game thread has stopped for good (lock not held).
  virtual void game_stopped() = 0;
};

}  // namespace platform
