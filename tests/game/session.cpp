#include "session.hpp"

#include <map>
#include <queue>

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

std::vector<char> route(int from, int to) {
  static const char letters[] = {'N', 'E', 'S', 'W'};
  std::map<int, std::pair<int, char>> came_from{{from, {0, 0}}};
  std::queue<int> open;
  open.push(from);
  while (!open.empty()) {
    const int at = open.front();
    open.pop();
    if (at == to) break;
    for (int d = 0; d < 4; ++d) {
      const int next = world::world_map[static_cast<std::size_t>(at - 1)].neighbour[static_cast<std::size_t>(d)];
      if (next != 0 && !came_from.count(next)) {
        came_from[next] = {at, letters[d]};
        open.push(next);
      }
    }
  }
  std::vector<char> moves;
  for (int at = to; at != from; at = came_from.at(at).first) moves.insert(moves.begin(), came_from.at(at).second);
  return moves;
}

Session& Session::walk(int from, int to) {
  for (const char move : route(from, to)) command(std::string(1, move));
  return *this;
}

const ScreenPage& Session::shown_at(double ms) const {
  static const ScreenPage blank{};
  const ScreenPage* page = &blank;
  for (const auto& frame : frames())
    if (frame.at_ms <= ms) page = &frame.page;
  return *page;
}

const platform::ShownFrame* Session::first_with(int row, std::string_view text) const {
  for (const auto& frame : frames())
    if (row_of(frame.page, row) == text) return &frame;
  return nullptr;
}

}  // namespace game_test
