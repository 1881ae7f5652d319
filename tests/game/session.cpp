/*
 * Turns pages into text for comparison, scripts walks as one-letter commands, and searches the
 * frames a run has recorded. The searches need the run to be over and the frames to be in order of
 * time.
 */
#include "session.hpp"

#include "world/location_table.hpp"

namespace game_test {

std::string row_of(const ScreenPage& page, int row) {
  std::string text(page.row_text(row));
  const auto last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string screen_of(const ScreenPage& page) {
  std::string out;
  for (int r = 1; r <= platform::page_rows; ++r) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d|", r);
    out += number + std::string(page.row_text(r)) + "|\n";
  }
  return out;
}

Session& Session::walk(int from, int to) {
  for (const char move : world_support::route(from, to)) command(std::string(1, move));
  return *this;
}

const ScreenPage& Session::shown_at(double ms) const {
  // Static, so that the returned reference stays valid when no frame is earlier than the time
  // asked for.
  static const ScreenPage blank{};
  const ScreenPage* page = &blank;
  for (const auto& frame : frames())
    if (frame.at_ms < ms) page = &frame.page;
  return *page;
}

const platform::ShownFrame* Session::first_with(int row, std::string_view text) const {
  for (const auto& frame : frames())
    if (row_of(frame.page, row) == text) return &frame;
  return nullptr;
}

}  // namespace game_test
