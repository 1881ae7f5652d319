/*
 * Plays scripted keys, closings and clock jumps to the platform on a virtual clock that moves only
 * when the game waits or sleeps. The script is filled first, then run sorts it and starts the
 * game. From there wait and sleep_ms both go through advance_to, which delivers what is due and
 * calls the platform for a display tick every 32 ms. Pages that come back are recorded when they
 * differ from the last one.
 */
#include "platform/headless.hpp"

#include <algorithm>

namespace platform {

namespace {
constexpr double display_tick_ms = 32;
constexpr double default_idle_end_ms = 10 * 60 * 1000.0;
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

// Events may be added in any order, since run sorts them before the game starts.
void HeadlessFrontEnd::key(double at_ms, KeyInput input) { script_.push_back({at_ms, Event::key, input}); }

// The input is a copy, so the same key can be turned into its release; a release is not marked as
// a repeat.
void HeadlessFrontEnd::tap(double at_ms, KeyInput input, double hold_ms) {
  input.pressed = true;
  key(at_ms, input);
  input.pressed = false;
  input.repeat = false;
  key(at_ms + hold_ms, input);
}

// With 100 ms a character, "ab" from 0 is pressed at 0 and 100, released at 40 and 140, and 200 is
// returned. At 50 ms the hold shrinks to 25, so each key is up before the next goes down.
double HeadlessFrontEnd::type(double at_ms, std::string_view text, double every_ms) {
  for (const char c : text) {
    KeyInput in = c == '\n'   ? named(Key::enter)
                  : c == '\b' ? named(Key::backspace)
                  : c == ' '  ? named(Key::space)
                              : letter(c);
    if (c == ' ') in.character = ' ';
    tap(at_ms, in, std::min(40.0, every_ms / 2));
    at_ms += every_ms;
  }
  return at_ms;
}

void HeadlessFrontEnd::close_window(double at_ms) { script_.push_back({at_ms, Event::close, {}}); }

void HeadlessFrontEnd::jump_local_clock(double at_ms, double seconds) {
  script_.push_back({at_ms, Event::clock_jump, {}, seconds});
}

int HeadlessFrontEnd::run(const std::function<void()>& game) {
  // A stable sort keeps events of the same moment in the order they were added, so a tap held for
  // 0 ms still presses before it releases.
  std::stable_sort(script_.begin(), script_.end(), [](const Event& a, const Event& b) { return a.at_ms < b.at_ms; });
  // Infinity means that no end was set. The run then closes ten minutes after the last event: a
  // last key at 5000 gives 605000.
  if (stop_at_ms_ == std::numeric_limits<double>::infinity())
    stop_at_ms_ = (script_.empty() ? 0 : script_.back().at_ms) + default_idle_end_ms;
  return platform_.run_game(game);
}

void HeadlessFrontEnd::record(const ScreenPage& page, bool on_demand) {
  // A page equal to the last recorded one is dropped, along with its time and on_demand mark.
  if (!frames_.empty() && frames_.back().page == page) return;
  frames_.push_back({now_ms_, page, on_demand});
  if (on_frame) on_frame(frames_.back());
}

const ScreenPage& HeadlessFrontEnd::last_frame() const {
  // Static, so the reference returned before any frame exists stays valid.
  static const ScreenPage blank{};
  return frames_.empty() ? blank : frames_.back().page;
}

// Delivers, in time order, every key, display tick and end that falls due
// up to the target time; keys go before a tick of the same moment.
void HeadlessFrontEnd::advance_to(double target_ms) {
  for (;;) {
    const double event_at =
        next_event_ < script_.size() ? script_[next_event_].at_ms : std::numeric_limits<double>::infinity();
    const double tick_at = static_cast<double>(next_tick_) * display_tick_ms;
    const double next = std::min({event_at, tick_at, stop_at_ms_});
    if (next > target_ms) break;
    // An event scripted for a moment already past is delivered now; the clock never goes back.
    now_ms_ = std::max(now_ms_, next);
    if (event_at == next) {
      // Copied and stepped past before delivery, so it can't be delivered twice.
      const Event event = script_[next_event_++];
      switch (event.kind) {
        case Event::key:
          platform_.on_key(event.input);
          break;
        case Event::close:
          platform_.request_shutdown();
          break;
        case Event::clock_jump:
          clock_jump_s_ += event.seconds;
          break;
      }
    } else if (tick_at == next) {
      ++next_tick_;
      const bool requested = platform_.inspect([](auto&&, auto&&, auto&&, int flag) { return flag == -1; });
      if (auto page = platform_.display_tick()) record(*page, requested);
    } else {
      // Cleared so that the scripted end asks for shutdown once.
      stop_at_ms_ = std::numeric_limits<double>::infinity();
      platform_.request_shutdown();
    }
  }
  now_ms_ = std::max(now_ms_, target_ms);
}

void HeadlessFrontEnd::sleep_ms(double ms) { advance_to(now_ms_ + ms); }

// Jumps to the next event, tick or end instead of blocking. The lock is released first because the
// platform calls made from advance_to take it themselves.
void HeadlessFrontEnd::wait(std::unique_lock<std::mutex>& lock, std::condition_variable&) {
  const double event_at =
      next_event_ < script_.size() ? script_[next_event_].at_ms : std::numeric_limits<double>::infinity();
  const double tick_at = static_cast<double>(next_tick_) * display_tick_ms;
  const double next = std::min({event_at, tick_at, stop_at_ms_});
  lock.unlock();
  advance_to(next);
  lock.lock();
}

void HeadlessFrontEnd::frame_handed_over() {
  if (auto page = platform_.take_handed_frame()) record(*page, true);
}

}  // namespace platform
