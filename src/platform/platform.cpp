#include "platform/platform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/game_thread.hpp"

namespace platform {

Platform::Platform(Host& host) : host_(host), time_of_day_at_start_(host.local_time_of_day()) {}

int Platform::run_game(const std::function<void()>& game) {
  int exit_code = 0;
  {
    const GameThread on_this_thread(*this);
    try {
      game();
    } catch (const ProgramStop& stop) {
      exit_code = stop.exit_code;
    }
  }
  host_.game_stopped();
  return exit_code;
}

void Platform::notify() { host_.notify(); }

void Platform::wait_for(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done,
                        std::optional<double> until_ms) {
  while (!done()) {
    if (until_ms && host_.now_ms() >= *until_ms) return;
    // The game thread is about to block: whatever it drew is complete, so
    // this is when automatic display shows a page that changed.
    if (auto_display_ != AutoDisplay::off && !frame_wanted_ && (!last_given_ || *last_given_ != screen_.page(0)) &&
        want_frame(lock))
      continue;
    host_.wait(lock, until_ms);
  }
}

bool Platform::want_frame(std::unique_lock<std::mutex>& lock) {
  if (frame_wanted_) return false;
  frame_wanted_ = true;
  lock.unlock();
  host_.frame_wanted();
  lock.lock();
  return true;
}

// The one way automatic display comes back on; the page is shown when the
// game thread next waits.
void Platform::switch_auto_display_on() { auto_display_ = AutoDisplay::on; }

// Pause holds the game thread here until the key that ends it; once
// shutdown has begun the game thread stops here for good.
void Platform::service(std::unique_lock<std::mutex>& lock) {
  if (paused_) wait_for(lock, [this] { return !paused_ || shutting_down_; });
  if (shutting_down_) throw ProgramStop{0};
}

void Platform::statement_check() {
  serviced([](auto&) {});
}

void Platform::set_window_title(std::string_view title) {
  serviced([&](auto&) { title_ = std::string(title); });
  host_.window_changed();
}

void Platform::set_window_icon(const WindowIcon& icon) {
  serviced([&](auto&) { icon_ = icon; });
  host_.window_changed();
}

void Platform::set_screen_mode(int mode) {
  serviced([&](auto&) { screen_.set_screen_mode(mode); });
}

void Platform::set_colors(int foreground, int background) {
  serviced([&](auto&) { screen_.set_colors(foreground, background); });
}

void Platform::clear_screen() {
  serviced([&](auto&) { screen_.clear_screen(); });
}

void Platform::move_cursor(int row, int column) {
  serviced([&](auto&) { screen_.move_cursor(row, column); });
}

int Platform::get_cursor_row() {
  return serviced([&](auto&) { return screen_.get_cursor_row(); });
}

int Platform::get_cursor_column() {
  return serviced([&](auto&) { return screen_.get_cursor_column(); });
}

int Platform::get_screen_width() {
  return serviced([&](auto&) { return screen_width_pixels; });
}

void Platform::fit_text_on_line(std::string_view text) {
  serviced([&](auto&) { screen_.fit_text_on_line(text); });
}

void Platform::print_text(std::string_view text, bool line_end) {
  serviced([&](auto&) { screen_.print_text(text, line_end); });
}

void Platform::copy_page(int source, int destination) {
  serviced([&](auto&) { screen_.copy_page(source, destination); });
}

void Platform::display_frame() {
  const bool handed = serviced([&](auto& lock) {
    if (auto_display_ != AutoDisplay::off) {
      // Wait for the display's next frame, which turns automatic display off.
      auto_display_ = AutoDisplay::awaiting_frame;
      want_frame(lock);
      wait_for(lock, [this] { return auto_display_ == AutoDisplay::off || shutting_down_; });
      if (shutting_down_) throw ProgramStop{0};
      return false;
    }
    // The window shows this page already: nothing to hand over.
    if (last_given_ && *last_given_ == screen_.page(0)) return false;
    handed_frame_ = screen_.page(0);
    last_given_ = handed_frame_;
    return true;
  });
  if (handed) host_.frame_handed_over();
}

void Platform::enable_auto_display() {
  serviced([&](auto&) { switch_auto_display_on(); });
}

std::string Platform::read_key_char() {
  return serviced([&](auto&) { return chars_.pop(); });
}

int Platform::read_key_event() {
  return serviced([&](auto&) { return events_.pop(); });
}

void Platform::sleep_until_key() {
  serviced([&](auto& lock) {
    const auto presses_before = presses_;
    wait_for(lock, [&] { return presses_ != presses_before || shutting_down_; });
    service(lock);
  });
}

std::string Platform::wait_key_char() {
  return serviced([&](auto& lock) {
    wait_for(lock, [this] { return (!chars_.empty() && !paused_) || shutting_down_; });
    service(lock);
    return chars_.pop();
  });
}

double Platform::read_time_of_day(double accuracy) {
  return serviced([&](auto&) {
    // The time of day runs on from the start of the program, past midnight,
    // on the monotonic clock: a jump of the local clock does not move it.
    const double elapsed_ms = std::round(host_.now_ms());
    return round_to_accuracy(time_of_day_at_start_ + elapsed_ms / 1000.0, accuracy);
  });
}

// One wait a frame, which Pause and closing end at once.
void Platform::limit_frame_rate(int rate) {
  serviced([&](auto& lock) {
    const auto until = pacer_.begin(host_.now_ms(), rate);
    if (!until) return;
    while (host_.now_ms() < *until) {
      wait_for(
          lock, [this] { return paused_ || shutting_down_; }, *until);
      service(lock);
    }
    pacer_.finish(host_.now_ms(), rate);
  });
}

void Platform::end_program() {
  serviced([&](auto& lock) {
    screen_.set_text_region(page_rows, page_rows);
    screen_.print_text("", true);
    screen_.print_text("Press any key to continue", false);
    chars_.clear();
    switch_auto_display_on();
    // Pause is not serviced here: only shutdown and a new key end the wait.
    wait_for(lock, [this] { return shutting_down_ || !chars_.empty(); });
  });
  throw ProgramStop{0};
}

KeyAction Platform::on_key(const KeyInput& input) {
  const KeyMeaning meaning = key_meaning(input);
  std::lock_guard lock(mutex_);
  if (!input.pressed) {
    events_.push(meaning.code);
    return KeyAction::none;
  }
  switch (meaning.action) {
    case KeyAction::shut_down:
      shutting_down_ = true;
      notify();
      return KeyAction::none;
    case KeyAction::toggle_full_screen:
      return KeyAction::toggle_full_screen;
    default:
      break;
  }
  if (paused_) {
    // The key that ends a pause reaches neither queue; Pause itself and
    // the repeats of a held key leave the game paused.
    if (input.key != Key::pause && !input.repeat) {
      paused_ = false;
      notify();
    }
    return KeyAction::none;
  }
  if (meaning.action == KeyAction::pause) {
    paused_ = true;
    notify();  // the frame pacer's wait ends, and the game is held at once
    return KeyAction::none;
  }
  const bool queued = meaning.code != 0 || !meaning.char_key.empty();
  if (queued) {
    events_.push(meaning.code);
    chars_.push(meaning.char_key);
  }
  // Every new press counts for sleep_until_key, also one of a key that gives
  // nothing to queue; a held key's repeats count only where they queue.
  if (queued || !input.repeat) {
    ++presses_;
    notify();
  }
  return KeyAction::none;
}

void Platform::request_shutdown() {
  std::lock_guard lock(mutex_);
  shutting_down_ = true;
  notify();
}

std::optional<AutoFrame> Platform::display_tick() {
  std::lock_guard lock(mutex_);
  frame_wanted_ = false;
  if (auto_display_ == AutoDisplay::off) return std::nullopt;
  const bool ends_display_frame = auto_display_ == AutoDisplay::awaiting_frame;
  if (ends_display_frame) {
    auto_display_ = AutoDisplay::off;
    notify();
  }
  last_given_ = screen_.page(0);
  return AutoFrame{*last_given_, ends_display_frame};
}

std::optional<ScreenPage> Platform::take_handed_frame() {
  std::lock_guard lock(mutex_);
  auto frame = std::move(handed_frame_);
  handed_frame_.reset();
  return frame;
}

std::string Platform::window_title() {
  std::lock_guard lock(mutex_);
  return title_;
}

WindowIcon Platform::window_icon() {
  std::lock_guard lock(mutex_);
  return icon_;
}

bool Platform::shutting_down() {
  std::lock_guard lock(mutex_);
  return shutting_down_;
}

bool Platform::paused() {
  std::lock_guard lock(mutex_);
  return paused_;
}

}  // namespace platform
