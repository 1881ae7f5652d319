#pragma once
// The text-screen platform: the page, the keyboard queues, the clock, the
// pacer, automatic display, pause and shutdown. The game thread calls the
// operations; the front end feeds keys and takes frames. One mutex guards
// everything both sides touch; waits are untimed and woken by notification.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/front_end.hpp"
#include "platform/key_codes.hpp"
#include "platform/key_queues.hpp"
#include "platform/text_page.hpp"

namespace platform {

// Stops the game thread for good. Not a std::exception, so that nothing in
// the game catches it; only the top of the game thread does.
struct ProgramStop {
  int exit_code;
};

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

class Platform {
 public:
  explicit Platform(Host& host);

  // Runs the game on the calling thread until it stops; returns the exit code.
  int run_game(const std::function<void()>& game);

  // --- Operations of the game thread. Each is a service point.
  void statement_check();
  void set_window_title(std::string_view title);
  void set_window_icon();
  void set_screen_mode(int mode);
  void set_colors(int foreground, int background);
  void clear_screen();
  void move_cursor(int row, int column);
  int get_cursor_row();
  int get_cursor_column();
  int get_screen_width();
  void fit_text_on_line(std::string_view text);
  void print_text(std::string_view text, bool line_end);
  void copy_page(int source, int destination);
  void display_frame();
  void enable_auto_display();
  std::string read_key_char();
  int read_key_event();
  void sleep_until_key();
  // Blocks until key_char_queue holds a key, then takes it.
  std::string wait_key_char();
  double read_time_of_day(double accuracy);
  void limit_frame_rate(int rate);
  [[noreturn]] void end_program();

  // --- The front end's side.
  // A key pressed or released; returns the action the front end must carry
  // out itself (the full-screen switch), if any.
  KeyAction on_key(const KeyInput& input);
  // The window closed (close box, Alt+F4 from the window manager, a signal).
  void request_shutdown();
  // The frame automatic display shows now, after the front end was told
  // that one is wanted; nothing while automatic display is off.
  std::optional<AutoFrame> display_tick();
  // The frame display_frame handed over, if one waits.
  std::optional<ScreenPage> take_handed_frame();
  std::string window_title();
  WindowIcon window_icon();
  bool shutting_down();
  bool paused();

  // --- For tests: a look at the state under the lock.
  template <typename F>
  auto inspect(F&& f) {
    std::lock_guard lock(mutex_);
    return f(screen_, events_, chars_, auto_display_);
  }

 private:
  void service(std::unique_lock<std::mutex>& lock);
  // Blocks the game thread until `done`, or until the clock reaches
  // `until_ms`; tells the front end first when automatic display has a
  // page it has not shown.
  void wait_for(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done,
                std::optional<double> until_ms = std::nullopt);
  // Asks the front end for an automatic frame; false if one was asked for
  // already. Unlocks while it tells the front end.
  bool want_frame(std::unique_lock<std::mutex>& lock);
  void switch_auto_display_on();
  void notify();

  Host& host_;
  std::mutex mutex_;
  TextScreen screen_;
  KeyEventQueue events_;
  KeyCharQueue chars_;
  FramePacer pacer_;
  double time_of_day_at_start_;
  int auto_display_ = 1;  // 1 on, 0 off, -1 while display_frame waits for a frame
  std::optional<ScreenPage> handed_frame_;
  std::optional<ScreenPage> last_given_;  // the last frame given to the front end
  bool frame_wanted_ = false;             // the front end was told, and has not taken it yet
  bool paused_ = false;
  bool shutting_down_ = false;
  std::uint64_t presses_ = 0;  // key presses that reached a queue
  std::string title_;
  WindowIcon icon_;
};

// The program's icon: an amulet hanging before a torch, 50 x 50.
WindowIcon program_icon();

}  // namespace platform
