#pragma once
// The headless front end: a virtual clock on the game's own thread. Every
// wait jumps straight to the next thing that happens (a scripted key, an
// automatic frame the platform asked for, the end of a timed wait, the
// scripted end); frames that change what the window would show are
// recorded with their time.
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/front_end.hpp"
#include "platform/platform.hpp"

namespace platform {

struct ShownFrame {
  double at_ms;
  ScreenPage page;
  // Shown by display_frame, rather than by automatic display.
  bool on_demand = false;
};

class HeadlessFrontEnd final : public Host {
 public:
  // `time_of_day` is the local time of day, in seconds, when the run starts.
  explicit HeadlessFrontEnd(double time_of_day = 12 * 3600.0);

  Platform& platform() { return platform_; }

  // Script, in virtual milliseconds since the start.
  void key(double at_ms, KeyInput input);
  void tap(double at_ms, KeyInput input, double hold_ms = 40);  // press, then release
  // Types each character of the text (letters, digits, spaces, '\n' for
  // Enter, '\b' for Backspace) as a tap, one every `every_ms`; returns the
  // time after the last one.
  double type(double at_ms, std::string_view text, double every_ms = 100);
  void close_window(double at_ms);
  // The local clock jumps by `seconds` at the given time.
  void jump_local_clock(double at_ms, double seconds);
  // The window closes by itself at this time, ending any run.
  void stop_at(double at_ms) { stop_at_ms_ = at_ms; }

  // Runs the game; returns its exit code.
  int run(const std::function<void()>& game);

  // Lets virtual time pass, delivering what falls due meanwhile.
  void sleep_ms(double ms);

  double now_ms() override { return now_ms_; }
  double local_time_of_day() override { return time_of_day_ + clock_jump_s_; }
  void wait(std::unique_lock<std::mutex>& lock, std::optional<double> until_ms) override;
  void notify() override {}
  void frame_wanted() override;
  void frame_handed_over() override;
  void window_changed() override {}
  void game_stopped() override { stopped_ = true; }

  const std::vector<ShownFrame>& frames() const { return frames_; }
  const ScreenPage& last_frame() const;
  // Called for every recorded frame.
  std::function<void(const ShownFrame&)> on_frame;
  bool stopped() const { return stopped_; }
  // How often the game thread blocked, and how many automatic frames the
  // platform asked for: what a real window would be woken for.
  int waits() const { return waits_; }
  int automatic_frames_taken() const { return automatic_frames_; }

  static KeyInput letter(char c);
  static KeyInput named(Key key);

 private:
  struct Event {
    double at_ms;
    enum class Kind { key, close, clock_jump } kind;
    KeyInput input;
    double seconds = 0;
  };
  double next_due() const;
  void advance_to(double target_ms);
  void record(const ScreenPage& page, bool on_demand);

  double time_of_day_;
  double clock_jump_s_ = 0;
  Platform platform_;
  double now_ms_ = 0;
  std::optional<double> frame_due_ms_;   // an automatic frame the platform asked for
  std::optional<double> last_frame_ms_;  // when the last frame was taken
  double stop_at_ms_ = std::numeric_limits<double>::infinity();
  std::vector<Event> script_;
  std::size_t next_event_ = 0;
  std::vector<ShownFrame> frames_;
  bool stopped_ = false;
  int waits_ = 0;
  int automatic_frames_ = 0;
};

}  // namespace platform
