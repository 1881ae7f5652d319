#pragma once
// The SDL2 front end: the window, its event pump and the presenting of
// frames, all on the main thread; the game runs on a thread of its own and
// reaches the main thread only through the platform and a wake-up event.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/front_end.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/keyboard.hpp"
#include "platform/sdl/placement.hpp"

namespace platform::sdl {

// Which of SDL's video drivers to start, and the display it opens, as the
// environment gives them (SDL_VIDEODRIVER, DISPLAY, WAYLAND_DISPLAY; an
// empty value counts as none); `error` says why there is none to try.
struct DisplayChoice {
  std::string driver;   // empty: SDL's own choice
  std::string display;  // for messages: "display ':0'"
  std::string error;
};
DisplayChoice choose_display(const char* video_driver, const char* x_display, const char* wayland_display);

class SdlFrontEnd final : public Host {
 public:
  SdlFrontEnd();
  ~SdlFrontEnd() override;
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  // Starts SDL's video and opens the 640 x 480 window; on failure returns
  // false with the reason in `error`.
  bool open(std::string& error);

  Platform& platform() { return platform_; }

  // Runs the game on its own thread and serves the window until the game
  // has stopped; then closes the window and returns the game's exit code.
  int run(const std::function<void()>& game);

  // --- The steps of run, one at a time.
  void start_game(const std::function<void()>& game);
  // Sleeps until the next event, or until an automatic frame the platform
  // asked for falls due, and handles what came.
  void pump_once();
  // Handles every event already queued, without waiting.
  void handle_pending_events();
  // Shows the frame the platform gives for automatic display, if it differs
  // from the one on screen, and a frame handed over, if one waits.
  void display_tick();
  bool game_has_stopped() const { return game_stopped_.load(); }
  // Joins the stopped game thread; returns its exit code.
  int finish_game();
  void close();

  // Draws the page and presents it.
  void present(const ScreenPage& page);
  bool full_screen() const { return full_screen_; }
  SDL_Window* window() { return window_; }
  SDL_Renderer* renderer() { return renderer_; }

  // --- Host, for the platform.
  double now_ms() override;
  double local_time_of_day() override;
  void wait(std::unique_lock<std::mutex>& lock, std::optional<double> until_ms) override;
  void notify() override;
  void frame_wanted() override;
  void frame_handed_over() override;
  void window_changed() override;
  void game_stopped() override;

 private:
  enum class Wake : Sint32 { frame = 1, window, stopped, frame_wanted };

  void wake(Wake why);
  void handle(const SDL_Event& event);
  void handle_key_down(const SDL_KeyboardEvent& event);
  void handle_wake(Wake why);
  // Presents the page unless the window shows it already.
  void show(const ScreenPage& page);
  void apply_window_changes();
  void apply_full_screen_switches();
  void toggle_full_screen();
  void fit_to_output();
  void redraw();

  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  Platform platform_;
  bool sdl_started_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* scaled_ = nullptr;  // the page at a whole multiple, for scales between
  int scaled_multiple_ = 0;
  Placement placement_;
  // Set once by open(), before the game thread starts.
  Uint32 wake_event_ = 0;
  std::atomic<bool> game_stopped_{false};
  std::thread game_thread_;
  int exit_code_ = 0;  // written by the game thread, read after the join

  KeyTranslator keys_;
  std::vector<std::uint32_t> pixels_;
  std::optional<ScreenPage> shown_;
  std::optional<double> frame_due_ms_;   // an automatic frame the platform asked for
  std::optional<double> last_frame_ms_;  // when a frame of the platform was last shown
  int wake_fd_ = -1;                     // wakes the game thread's waits
  bool full_screen_ = false;
  int pending_switches_ = 0;  // Alt+Enter presses not carried out yet
  bool managed_ = false;      // a window manager frames the window
  int windowed_x_ = 0;
  int windowed_y_ = 0;
  std::string applied_title_;
  std::vector<std::uint32_t> applied_icon_;
};

}  // namespace platform::sdl
