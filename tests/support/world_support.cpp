/*
 * Finds shortest routes over the world map by breadth-first search and prepares game states for
 * tests. Both searches read the neighbours of location n at index n - 1 of the map and skip a
 * neighbour of 0. A location is recorded when first met, which is by a shortest way, and is not
 * queued again.
 */
#include "world_support.hpp"

#include <map>
#include <queue>
#include <stdexcept>
#include <string>

#include "world/commands.hpp"
#include "world/location_table.hpp"
#include "world/state.hpp"

namespace world_support {

std::vector<char> route(int from, int to) {
  static const char letters[] = {'N', 'E', 'S', 'W'};
  std::map<int, std::pair<int, char>> came_from{{from, {0, 0}}};
  std::queue<int> open;
  open.push(from);
  while (!open.empty()) {
    const int at = open.front();
    open.pop();
    if (at == to) break;
    for (std::size_t d = 0; d < 4; ++d) {
      const int next = world::world_map[static_cast<std::size_t>(at - 1)].neighbour[d];
      if (next != 0 && !came_from.count(next)) {
        came_from[next] = {at, letters[d]};
        open.push(next);
      }
    }
  }
  if (!came_from.count(to)) throw std::logic_error("no route to location " + std::to_string(to));
  std::vector<char> moves;
  // Walks back from the goal and inserts at the front, so the moves end up in walking order. With
  // `from` equal to `to` the result is empty.
  for (int at = to; at != from; at = came_from.at(at).first) moves.insert(moves.begin(), came_from.at(at).second);
  return moves;
}

std::map<int, int> distances_from(int from, std::pair<int, int> closed) {
  // The connection is closed in both directions. The default pair of zeros closes nothing, since a
  // neighbour of 0 is skipped before this is asked.
  const auto is_closed = [&](int a, int b) {
    return (a == closed.first && b == closed.second) || (a == closed.second && b == closed.first);
  };
  std::map<int, int> distance{{from, 0}};
  std::queue<int> open;
  open.push(from);
  while (!open.empty()) {
    const int at = open.front();
    open.pop();
    for (const int next : world::world_map[static_cast<std::size_t>(at - 1)].neighbour) {
      if (next == 0 || distance.count(next) || is_closed(at, next)) continue;
      distance[next] = distance[at] + 1;
      open.push(next);
    }
  }
  return distance;
}

world::GameState set_up(int location, Relics relics) {
  auto s = world::start_state();
  s.current_location = static_cast<float>(location);
  s.has_golden_spear = relics.spear;
  s.has_golden_mask = relics.mask;
  s.has_golden_amulet = relics.amulet;
  return s;
}

}  // namespace world_support
