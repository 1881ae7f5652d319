#pragma once
// A whole game on the headless front end: keys scripted at virtual times,
// the frames the window would show read back as rows of text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_front_end.hpp"
#include "world/game.hpp"
#include "world/state.hpp"
#include "world_support.hpp"

namespace game_test {

using platform::HeadlessFrontEnd;
using platform::Key;
using platform::KeyInput;
using platform::ScreenPage;

// The text of a row, without its trailing spaces.
std::string row_of(const ScreenPage& page, int row);
// Every row, numbered, for failure messages.
std::string screen_of(const ScreenPage& page);

using world_support::route;

class Session {
 public:
  explicit Session(double time_of_day = 12 * 3600.0) : fe_(time_of_day) {}

  HeadlessFrontEnd& fe() { return fe_; }
  double now() const { return t_; }

  // Scripts keys from the current script time on.
  Session& type(std::string_view text, double every_ms = 100) {
    t_ = fe_.type(t_, text, every_ms);
    return *this;
  }
  // One command and Enter, then a pause for the turn.
  Session& command(std::string_view text) {
    type(std::string(text) + "\n");
    t_ += 100;
    return *this;
  }
  Session& tap(KeyInput key, double hold_ms = 40) {
    fe_.tap(t_, key, hold_ms);
    t_ += 100;
    return *this;
  }
  Session& wait(double ms) {
    t_ += ms;
    return *this;
  }
  // Leaves the prologue with two keys.
  Session& start() { return type("\n\n").wait(100); }
  // Walks a shortest route from one location to another.
  Session& walk(int from, int to);
  Session& close_window() {
    fe_.close_window(t_);
    return *this;
  }

  // Runs the game to its end, or until the window closes `idle_ms` after the
  // last scripted key.
  int run(double idle_ms = 2000) {
    fe_.stop_at(t_ + idle_ms);
    exit_code_ = fe_.run([this] { world::game_main(state_); });
    return exit_code_;
  }

  const std::vector<platform::ShownFrame>& frames() const { return fe_.frames(); }
  const ScreenPage& last() const { return fe_.last_frame(); }
  // The page the window showed at a time, before what was scripted for
  // that moment took effect.
  const ScreenPage& shown_at(double ms) const;
  // The first frame shown whose row holds the text (trailing spaces
  // ignored), or nullptr.
  const platform::ShownFrame* first_with(int row, std::string_view text) const;
  std::string row(int r) const { return row_of(last(), r); }
  // The game's state as the run left it.
  const world::GameState& state() const { return state_; }

 private:
  HeadlessFrontEnd fe_;
  world::GameState state_;
  double t_ = 0;
  int exit_code_ = -1;
};

}  // namespace game_test
