// The world map as data: its moves, its shape and its exit texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "world/location_table.hpp"
#include "world/text_ops.hpp"
#include "world_support.hpp"

namespace {

using world::location_count;
using world::world_map;
using world_support::distances_from;
using world_support::route;

// A word's index is its direction number. The neighbour arrays, opposite() and the grid steps
// below share this order, so changing it in one place breaks the others.
constexpr std::array<const char*, 4> direction_words = {"NORTH", "EAST", "SOUTH", "WEST"};

// Opposite directions lie two apart in that order, and the remainder wraps the upper half: west is
// 3, and (3 + 2) % 4 = 1 is east.
int opposite(int direction) { return (direction + 2) % 4; }

// Locations count from 1 and rows from 0. A result of 0 means no exit that way, so callers must
// rule it out before passing the result back in as a location.
int neighbour(int location, int direction) {
  return world_map[static_cast<std::size_t>(location - 1)].neighbour[static_cast<std::size_t>(direction)];
}

using Connection = std::pair<int, int>;  // smaller number first

// Sorting the pair makes both directions of travel one key: (7, 3) and (3, 7) both give {3, 7}.
Connection connection(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

// A two-way link is met once from each end, and the set keeps it once, so the size counts links
// rather than moves.
std::set<Connection> all_connections() {
  std::set<Connection> connections;
  for (int a = 1; a <= location_count; ++a)
    for (int d = 0; d < 4; ++d)
      if (const int b = neighbour(a, d)) connections.insert(connection(a, b));
  return connections;
}

// Each row lists a ring in walking order, and its last location joins its first: 20 leads back to
// 3.
const std::vector<std::vector<int>> loops = {
    {3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
    {44, 46, 47, 48, 49, 50, 51, 52},
    {56, 58, 59, 60, 61, 62, 63, 64},
    {133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146},
    {148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159},
};

}  // namespace

TEST(WorldMap, RowsAreTheLocationsInOrderAndTheTableHoldsTheSameExits) {
  const auto& table = world::location_table();
  // The table is indexed by the location number itself, so it has one row more than the map, at
  // index 0. The size is asserted first because the loop indexes up to location_count.
  ASSERT_EQ(table.size(), static_cast<std::size_t>(location_count + 1));
  for (int k = 1; k <= location_count; ++k) {
    const auto& row = world_map[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(row.number, k);
    EXPECT_EQ(table[static_cast<std::size_t>(k)].number, k);
    EXPECT_EQ(table[static_cast<std::size_t>(k)].neighbour, row.neighbour) << k;
    EXPECT_EQ(table[static_cast<std::size_t>(k)].exit_text, row.exit_text) << k;
  }
}

TEST(WorldMap, EveryConnectionIsTwoWayAndNoLocationIsItsOwnNeighbour) {
  for (int a = 1; a <= location_count; ++a)
    for (int d = 0; d < 4; ++d) {
      const int b = neighbour(a, d);
      if (b == 0) continue;
      // The range is asserted, not just expected, because b becomes an index into the map a few
      // lines down.
      ASSERT_GE(b, 1) << a;
      ASSERT_LE(b, location_count) << a;
      EXPECT_NE(b, a) << direction_words[static_cast<std::size_t>(d)];
      EXPECT_EQ(neighbour(b, opposite(d)), a) << a << " " << direction_words[static_cast<std::size_t>(d)] << " " << b;
    }
}

TEST(WorldMap, TheStartTheEndAndTheAmuletsDeadEnd) {
  using A = std::array<int, 4>;
  // Exits read north, east, south, west: 131 leads east to 130 and south to 132. The outer
  // parentheses keep the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ(world_map[131 - 1].neighbour, (A{0, 130, 132, 0}));
  EXPECT_EQ(world_map[186 - 1].neighbour, (A{185, 0, 0, 0}));
  EXPECT_EQ(world_map[109 - 1].neighbour, (A{0, 0, 106, 0}));
}

TEST(WorldMap, EveryLocationIsReachedAndTheShortestRoutes) {
  const auto from_start = distances_from(world::start_location);
  EXPECT_EQ(from_start.size(), static_cast<std::size_t>(location_count));
  // A route is a string with one letter for each move, so its size is the number of moves.
  EXPECT_EQ(route(world::start_location, 186).size(), 35u);
  EXPECT_EQ(route(world::start_location, 109).size(), 34u);
  EXPECT_EQ(route(109, 186).size(), 63u);
  std::vector<int> farthest;
  int most = 0;
  for (const auto& [location, moves] : from_start) {
    // A new maximum drops the locations gathered so far. The next test then adds this one, and
    // later ties join it.
    if (moves > most) {
      most = moves;
      farthest.clear();
    }
    if (moves == most) farthest.push_back(location);
  }
  EXPECT_EQ(most, 50);
  EXPECT_EQ(farthest, std::vector<int>{1});
}

TEST(WorldMap, FiveLoopsThatShareNoLocationAndNoOtherLoop) {
  std::set<int> on_a_loop;
  std::set<Connection> loop_connections;
  for (const auto& loop : loops) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const int a = loop[i];
      const int b = loop[(i + 1) % loop.size()];
      // The insert also fails if a number is repeated within one row.
      EXPECT_TRUE(on_a_loop.insert(a).second) << a << " is on two loops";
      bool linked = false;
      for (int d = 0; d < 4; ++d) linked = linked || neighbour(a, d) == b;
      EXPECT_TRUE(linked) << a << " - " << b;
      loop_connections.insert(connection(a, b));
    }
  }
  // 190 connections, 186 locations, one piece: 190 - 186 + 1 = 5 independent
  // loops. Five loops without a common location are independent, so there is
  // no other; and directly: a connection on no loop splits the map in two.
  const auto connections = all_connections();
  // The formula holds only for a map in one piece, which the reachability test above establishes.
  EXPECT_EQ(static_cast<int>(connections.size()) - location_count + 1, static_cast<int>(loops.size()));
  for (const auto& c : connections) {
    // The search starts at one end with this connection left out. Reaching the other end anyway
    // means there is a way round, so the connection lies on a loop.
    const bool still_one_piece = distances_from(c.first, c).count(c.second) > 0;
    EXPECT_EQ(still_one_piece, loop_connections.count(c) > 0) << c.first << " - " << c.second;
  }
}

// Each location's cell is where its route from the start leads; every move
// of the map then leads to the cell beside, and no two locations share one.
TEST(WorldMap, EveryLocationHasACellOfItsOwnOnTheGrid) {
  using Cell = std::pair<int, int>;
  // The first coordinate grows eastward and the second northward.
  constexpr std::array<Cell, 4> steps = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  const auto step = [&](Cell at, std::size_t direction) {
    return Cell{at.first + steps[direction].first, at.second + steps[direction].second};
  };
  std::map<int, Cell> cell;
  for (int k = 1; k <= location_count; ++k) {
    Cell at{0, 0};
    // A letter's place in "NESW" is its direction number: 'S' gives 2, hence the step {0, -1}.
    for (const char move : route(world::start_location, k))
      at = step(at, static_cast<std::size_t>(std::string_view("NESW").find(move)));
    cell[k] = at;
  }
  for (int a = 1; a <= location_count; ++a)
    for (std::size_t d = 0; d < 4; ++d)
      if (const int b = neighbour(a, static_cast<int>(d))) {
        // The moves that close a loop are the hard case: both ends got their cells by separate
        // routes, which must still come out side by side.
        EXPECT_EQ(cell.at(b), step(cell.at(a), d)) << a << " " << direction_words[d] << " " << b;
      }
  std::map<Cell, int> taken;
  for (const auto& [location, at] : cell) {
    // On a clash emplace keeps the earlier entry and returns it, so the message can name both
    // locations.
    const auto [other, fresh] = taken.emplace(at, location);
    EXPECT_TRUE(fresh) << location << " shares a cell with " << other->second;
  }
}

// The comparison works both ways: a direction named without a move fails, and so does a move left
// unnamed. For 131 the text must hold EAST and SOUTH but neither NORTH nor WEST.
TEST(WorldMap, TheExitTextNamesExactlyTheDirectionsWithAMove) {
  for (int k = 1; k <= location_count; ++k) {
    const auto text = world_map[static_cast<std::size_t>(k - 1)].exit_text;
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ(world::find_text(text, direction_words[static_cast<std::size_t>(d)]) > 0, neighbour(k, d) != 0)
          << k << " \"" << text << "\" " << direction_words[static_cast<std::size_t>(d)];
  }
}
