#pragma once
// The text-screen platform: the page, the keyboard queues, the clock, the
// pacer, automatic display, pause and shutdown. The game thread calls the
// operations; the front end feeds keys and takes frames through
// FrontEndPort. One mutex guards everything both sides touch; the game
// thread's waits go through the Host, woken by notification.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/front_end.hpp"
#include "platform/key_codes.hpp"
#include "platform/key_queues.hpp"
#include "platform/operation_list.hpp"
#include "platform/text_page.hpp"

namespace platform {

// Stops the game thread for good. Not a std::exception, so that nothing in
// the game catches it; only the top of the game thread does.
struct ProgramStop {
  int exit_code;
};

// Who shows page 0: automatic display (about 30 times a second), only
// display_frame, or automatic display's next frame, which display_frame
// waits for and which then leaves it off.
enum class AutoDisplay { on, off, awaiting_frame };

class Platform final : public FrontEndPort {
 public:
  explicit Platform(Host& host);

  // Runs the game on the calling thread until it stops; returns the exit code.
  int run_game(const std::function<void()>& game);

  // --- Operations of the game thread (operation_list.hpp). Each is a
  // service point: Pause holds the game there, and shutdown stops it.
#define VORTH_DECLARE(result, name, parameters, arguments) result name parameters;
  VORTH_PLATFORM_OPERATIONS(VORTH_DECLARE)
#undef VORTH_DECLARE
  [[noreturn]] void end_program();

  // --- The front end's side (front_end.hpp).
  KeyAction on_key(const KeyInput& input) override;
  void request_shutdown() override;
  std::optional<AutoFrame> display_tick() override;
  std::optional<ScreenPage> take_handed_frame() override;
  std::string window_title() override;
  WindowIcon window_icon() override;
  bool shutting_down() override;
  bool paused() override;

  // --- For tests: a look at the state under the lock.
  template <typename F>
  auto inspect(F&& f) {
    std::lock_guard lock(mutex_);
    return f(screen_, events_, chars_, auto_display_);
  }

 private:
  // Takes the lock and serves Pause and shutdown, then acts: the shape of
  // every operation of the game thread.
  template <typename Act>
  decltype(auto) serviced(Act&& act) {
    std::unique_lock lock(mutex_);
    service(lock);
    return act(lock);
  }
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
  AutoDisplay auto_display_ = AutoDisplay::on;
  std::optional<ScreenPage> handed_frame_;
  std::optional<ScreenPage> last_given_;  // the last frame given to the front end
  bool frame_wanted_ = false;             // the front end was told, and has not taken it yet
  bool paused_ = false;
  bool shutting_down_ = false;
  std::uint64_t presses_ = 0;  // new key presses, for sleep_until_key
  std::string title_;
  WindowIcon icon_;
};

}  // namespace platform
