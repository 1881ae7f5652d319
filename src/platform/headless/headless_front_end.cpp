/*
 * Runs the game against a virtual clock, with automatic frames delivered only when the platform
 * has asked for them. frame_wanted sets the one pending frame time, next_due picks the earliest of
 * script event, frame and end, and advance_to delivers them while moving the clock. wait and
 * sleep_ms are what drive advance_to, so time stands still while the game computes. Frames shown
 * either way set last_frame_ms_, which spaces the next automatic one.
 */
#include "platform/headless/headless_front_end.hpp"

#include <algorithm>

namespace platform {

namespace {
constexpr double default_idle_end_ms = 10 * 60 * 1000.0;
// Stands for something not due, so that it loses every comparison in std::min.
constexpr double never = std::numeric_limits<double>::infinity();
}  // namespace

HeadlessFrontEnd::HeadlessFrontEnd(double time_of_day) : time_of_day_(time_of_day), platform_(*this) {}

KeyInput HeadlessFrontEnd::letter(char c) {
  KeyInput in;
  in.key = Key::character;
  in.character = static_cast<unsigned char>(c);
  return in;
}

KeyInput HeadlessFrontEnd::named(Key key) {
  KeyInput in;
  in.key = key;
  return in;
}

void HeadlessFrontEnd::key(double at_ms, KeyInput input) { script_.push_back({at_ms, Event::Kind::key, input}); }

void HeadlessFrontEnd::tap(double at_ms, KeyInput input, double hold_ms) {
  input.pressed = true;
  key(at_ms, input);
  input.pressed = false;
  input.repeat = false;
  key(at_ms + hold_ms, input);
}

double HeadlessFrontEnd::type(double at_ms, std::string_view text, double every_ms) {
  for (const char c : text) {
    KeyInput in = c == '\n'   ? named(Key::enter)
                  : c == '\b' ? named(Key::backspace)
                  : c == ' '  ? named(Key::space)
                              : letter(c);
    if (c == ' ') in.character = ' ';
    // Half the interval caps the hold, so fast typing doesn't overlap: every 60 ms holds a key for
    // 30.
    tap(at_ms, in, std::min(40.0, every_ms / 2));
    at_ms += every_ms;
  }
  return at_ms;
}

void HeadlessFrontEnd::close_window(double at_ms) { script_.push_back({at_ms, Event::Kind::close, {}}); }

void HeadlessFrontEnd::jump_local_clock(double at_ms, double seconds) {
  script_.push_back({at_ms, Event::Kind::clock_jump, {}, seconds});
}

int HeadlessFrontEnd::run(const std::function<void()>& game) {
  // Delivery walks the script by index and needs it in time order; events of equal time keep the
  // order in which they were added.
  std::stable_sort(script_.begin(), script_.end(), [](const Event& a, const Event& b) { return a.at_ms < b.at_ms; });
  if (stop_at_ms_ == std::numeric_limits<double>::infinity())
    stop_at_ms_ = (script_.empty() ? 0 : script_.back().at_ms) + default_idle_end_ms;
  return platform_.run_game(game);
}

void HeadlessFrontEnd::record(const ScreenPage& page, bool on_demand) {
  // Compares with the last recorded page only, so a page that returns after a different one is
  // recorded again.
  if (!frames_.empty() && frames_.back().page == page) return;
  frames_.push_back({now_ms_, page, on_demand});
  if (on_frame) on_frame(frames_.back());
}

const ScreenPage& HeadlessFrontEnd::last_frame() const {
  static const ScreenPage blank{};
  return frames_.empty() ? blank : frames_.back().page;
}

// The earliest moment at which something happens, or infinity when the script is used up, no frame
// is pending and the end has passed.
double HeadlessFrontEnd::next_due() const {
  const double event_at = next_event_ < script_.size() ? script_[next_event_].at_ms : never;
  return std::min({event_at, frame_due_ms_.value_or(never), stop_at_ms_});
}

// Delivers, in time order, every key, automatic frame and end that falls
// due up to the target time; keys go before a frame of the same moment.
void HeadlessFrontEnd::advance_to(double target_ms) {
  for (;;) {
    const double event_at = next_event_ < script_.size() ? script_[next_event_].at_ms : never;
    const double frame_at = frame_due_ms_.value_or(never);
    const double next = next_due();
    // The second test matters when the target is infinite too: nothing is due then, yet the event
    // time would equal next and the script would be read past its end.
    if (next > target_ms || next == never) break;
    now_ms_ = std::max(now_ms_, next);
    if (event_at == next) {
      const Event event = script_[next_event_++];
      switch (event.kind) {
        case Event::Kind::key:
          platform_.on_key(event.input);
          break;
        case Event::Kind::close:
          platform_.request_shutdown();
          break;
        case Event::Kind::clock_jump:
          clock_jump_s_ += event.seconds;
          break;
      }
    } else if (frame_at == next) {
      // Cleared before display_tick, because frame_wanted ignores requests while a frame is
      // pending and one made during the tick would be lost.
      frame_due_ms_.reset();
      // Set even if display_tick gives no page, so the spacing counts from the tick itself.
      last_frame_ms_ = now_ms_;
      ++automatic_frames_;
      if (auto frame = platform_.display_tick()) record(frame->page, frame->ends_display_frame);
    } else {
      stop_at_ms_ = never;
      platform_.request_shutdown();
    }
  }
  now_ms_ = std::max(now_ms_, target_ms);
}

void HeadlessFrontEnd::sleep_ms(double ms) { advance_to(now_ms_ + ms); }

void HeadlessFrontEnd::wait(std::unique_lock<std::mutex>& lock, std::optional<double> until_ms) {
  // Without a time limit the wait ends at the next due item. With a key due at 500 and a limit of
  // 300 it ends at 300, and the key stays for later. A limit already past leaves the clock where
  // it is.
  const double next = std::min(next_due(), until_ms.value_or(never));
  ++waits_;
  // The platform calls in advance_to take this lock, so holding it here would block the only
  // thread there is.
  lock.unlock();
  advance_to(next);
  lock.lock();
}

// Further requests join the frame already pending. After a frame at 100, a request at 110 is due
// at 132 and one at 200 is due at once.
void HeadlessFrontEnd::frame_wanted() {
  if (frame_due_ms_) return;
  frame_due_ms_ = automatic_frame_due(last_frame_ms_, now_ms_);
}

void HeadlessFrontEnd::frame_handed_over() {
  if (auto page = platform_.take_handed_frame()) {
    // A handed-over frame also delays the next automatic request, but a frame already pending
    // keeps its time.
    last_frame_ms_ = now_ms_;
    record(*page, true);
  }
}

}  // namespace platform
