#include "platform/platform.hpp"

#include <algorithm>
#include <cmath>

#include "platform/operations.hpp"

namespace platform {

Platform::Platform(Host& host) : host_(host), time_of_day_at_start_(host.local_time_of_day()) {}

int Platform::run_game(const std::function<void()>& game) {
  int exit_code = 0;
  set_current(this);
  try {
    game();
  } catch (const ProgramStop& stop) {
    exit_code = stop.exit_code;
  }
  set_current(nullptr);
  host_.game_stopped();
  return exit_code;
}

void Platform::wait_for(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done) {
  while (!done()) host_.wait(lock, changed_);
}

// Pause holds the game thread here until the key that ends it; once
// shutdown has begun the game thread stops here for good.
void Platform::service(std::unique_lock<std::mutex>& lock) {
  if (paused_) wait_for(lock, [this] { return !paused_ || shutting_down_; });
  if (shutting_down_) throw ProgramStop{0};
}

void Platform::statement_check() {
  std::unique_lock lock(mutex_);
  service(lock);
}

void Platform::set_window_title(std::string_view title) {
  {
    std::unique_lock lock(mutex_);
    service(lock);
    title_ = std::string(title);
  }
  host_.window_changed();
}

void Platform::set_window_icon() {
  WindowIcon icon = program_icon();
  {
    std::unique_lock lock(mutex_);
    service(lock);
    icon_ = std::move(icon);
  }
  host_.window_changed();
}

void Platform::set_screen_mode(int mode) {
  std::unique_lock lock(mutex_);
  service(lock);
  screen_.set_screen_mode(mode);
}

void Platform::set_colors(int foreground, int background) {
  std::unique_lock lock(mutex_);
  service(lock);
  screen_.set_colors(foreground, background);
}

void Platform::clear_screen() {
  std::unique_lock lock(mutex_);
  service(lock);
  screen_.clear_screen();
}

void Platform::move_cursor(int row, int column) {
  std::unique_lock lock(mutex_);
  service(lock);
  screen_.move_cursor(row, column);
}

int Platform::get_cursor_row() {
  std::unique_lock lock(mutex_);
  service(lock);
  return screen_.get_cursor_row();
}

int Platform::get_cursor_column() {
  std::unique_lock lock(mutex_);
  service(lock);
  return screen_.get_cursor_column();
}

int Platform::get_screen_width() {
  std::unique_lock lock(mutex_);
  service(lock);
  return screen_width_pixels;
}

void Platform::fit_text_on_line(std::string_view text) {
  std::unique_lock lock(mutex_);
  service(lock);
  screen_.fit_text_on_line(text);
}

void Platform::print_text(std::string_view text, bool line_end) {
  std::unique_lock lock(mutex_);
  service(lock);
  screen_.print_text(text, line_end);
}

void Platform::copy_page(int source, int destination) {
  std::unique_lock lock(mutex_);
  service(lock);
  screen_.copy_page(source, destination);
}

void Platform::display_frame() {
  std::unique_lock lock(mutex_);
  service(lock);
  if (auto_display_ != 0) {
    // Wait for the display's next frame, which turns automatic display off.
    auto_display_ = -1;
    lock.unlock();
    host_.display_ticks_needed();
    lock.lock();
    wait_for(lock, [this] { return auto_display_ == 0 || shutting_down_; });
    if (shutting_down_) throw ProgramStop{0};
    return;
  }
  // The window shows this page already: nothing to hand over.
  if (last_given_ && *last_given_ == screen_.page(0)) return;
  handed_frame_ = screen_.page(0);
  last_given_ = handed_frame_;
  lock.unlock();
  host_.frame_handed_over();
}

void Platform::enable_auto_display() {
  std::unique_lock lock(mutex_);
  service(lock);
  const bool was_off = auto_display_ == 0;
  auto_display_ = 1;
  lock.unlock();
  if (was_off) host_.display_ticks_needed();
}

std::string Platform::read_key_char() {
  std::unique_lock lock(mutex_);
  service(lock);
  return chars_.pop();
}

int Platform::read_key_event() {
  std::unique_lock lock(mutex_);
  service(lock);
  return events_.pop();
}

void Platform::sleep_until_key() {
  std::unique_lock lock(mutex_);
  service(lock);
  const auto presses_before = presses_;
  wait_for(lock, [&] { return presses_ != presses_before || shutting_down_; });
  service(lock);
}

std::string Platform::wait_key_char() {
  std::unique_lock lock(mutex_);
  service(lock);
  wait_for(lock, [this] { return (!chars_.empty() && !paused_) || shutting_down_; });
  service(lock);
  return chars_.pop();
}

double Platform::read_time_of_day(double accuracy) {
  std::unique_lock lock(mutex_);
  service(lock);
  // The time of day runs on from the start of the program, past midnight,
  // on the monotonic clock: a jump of the local clock does not move it.
  const double elapsed_ms = std::round(host_.now_ms());
  return round_to_accuracy(time_of_day_at_start_ + elapsed_ms / 1000.0, accuracy);
}

void Platform::limit_frame_rate(int rate) {
  statement_check();
  const auto until = pacer_.begin(host_.now_ms(), rate);
  if (!until) return;
  for (double now = host_.now_ms(); now < *until; now = host_.now_ms()) {
    host_.sleep_ms(std::min(9.0, *until - now));
    statement_check();
  }
  pacer_.finish(host_.now_ms(), rate);
}

void Platform::end_program() {
  {
    std::unique_lock lock(mutex_);
    service(lock);
    screen_.set_text_region(page_rows, page_rows);
    screen_.print_text("", true);
    screen_.print_text("Press any key to continue", false);
    chars_.clear();
    auto_display_ = 1;
  }
  // Pause is not serviced here: only shutdown and a new key end the wait.
  for (;;) {
    host_.sleep_ms(100);
    std::unique_lock lock(mutex_);
    if (shutting_down_ || !chars_.pop().empty()) break;
  }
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
      changed_.notify_all();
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
      changed_.notify_all();
    }
    return KeyAction::none;
  }
  if (meaning.action == KeyAction::pause) {
    paused_ = true;
    return KeyAction::none;
  }
  if (meaning.code == 0 && meaning.char_key.empty()) return KeyAction::none;
  events_.push(meaning.code);
  chars_.push(meaning.char_key);
  ++presses_;
  changed_.notify_all();
  return KeyAction::none;
}

void Platform::request_shutdown() {
  std::lock_guard lock(mutex_);
  shutting_down_ = true;
  changed_.notify_all();
}

std::optional<ScreenPage> Platform::display_tick() {
  std::lock_guard lock(mutex_);
  if (auto_display_ == 0) return std::nullopt;
  if (auto_display_ == -1) {
    auto_display_ = 0;
    changed_.notify_all();
  }
  last_given_ = screen_.page(0);
  return last_given_;
}

bool Platform::needs_display_ticks() {
  std::lock_guard lock(mutex_);
  return auto_display_ != 0 || shutting_down_;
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
