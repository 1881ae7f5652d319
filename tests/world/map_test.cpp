// The world map as data: its moves, its shape and its exit texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/location_table.hpp"
#include "world/text_ops.hpp"

namespace {

using world::location_count;
using world::world_map;

constexpr std::array<const char*, 4> direction_words = {"NORTH", "EAST", "SOUTH", "WEST"};

int opposite(int direction) { return (direction + 2) % 4; }

int neighbour(int location, int direction) {
  return world_map[static_cast<std::size_t>(location - 1)].neighbour[static_cast<std::size_t>(direction)];
}

int exit_count(int location) {
  int count = 0;
  for (int d = 0; d < 4; ++d) count += neighbour(location, d) != 0;
  return count;
}

using Connection = std::pair<int, int>;  // smaller number first

Connection connection(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

// Moves from `from` to every location it reaches, leaving out one connection.
std::map<int, int> distances_from(int from, Connection left_out = {0, 0}) {
  std::map<int, int> distance{{from, 0}};
  std::queue<int> open;
  open.push(from);
  while (!open.empty()) {
    const int at = open.front();
    open.pop();
    for (int d = 0; d < 4; ++d) {
      const int next = neighbour(at, d);
      if (next == 0 || distance.count(next) || connection(at, next) == left_out) continue;
      distance[next] = distance[at] + 1;
      open.push(next);
    }
  }
  return distance;
}

std::set<Connection> all_connections() {
  std::set<Connection> connections;
  for (int a = 1; a <= location_count; ++a)
    for (int d = 0; d < 4; ++d)
      if (const int b = neighbour(a, d)) connections.insert(connection(a, b));
  return connections;
}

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
  ASSERT_EQ(table.size(), static_cast<std::size_t>(location_count + 1));
  for (int k = 1; k <= location_count; ++k) {
    const auto& row = world_map[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(row.number, k);
    EXPECT_EQ(table[static_cast<std::size_t>(k)].number, k);
    EXPECT_EQ(table[static_cast<std::size_t>(k)].neighbour, row.neighbour) << k;
    EXPECT_EQ(table[static_cast<std::size_t>(k)].exit_text, row.exit_text) << k;
  }
}

TEST(WorldMap, MovesByDirection) {
  std::array<int, 4> moves{};
  for (int k = 1; k <= location_count; ++k)
    for (int d = 0; d < 4; ++d) moves[static_cast<std::size_t>(d)] += neighbour(k, d) != 0;
  EXPECT_EQ(moves, (std::array<int, 4>{101, 89, 101, 89}));
}

TEST(WorldMap, EveryConnectionIsTwoWayAndNoLocationIsItsOwnNeighbour) {
  for (int a = 1; a <= location_count; ++a)
    for (int d = 0; d < 4; ++d) {
      const int b = neighbour(a, d);
      if (b == 0) continue;
      ASSERT_GE(b, 1) << a;
      ASSERT_LE(b, location_count) << a;
      EXPECT_NE(b, a) << direction_words[static_cast<std::size_t>(d)];
      EXPECT_EQ(neighbour(b, opposite(d)), a) << a << " " << direction_words[static_cast<std::size_t>(d)] << " " << b;
    }
  EXPECT_EQ(all_connections().size(), 190u);
}

TEST(WorldMap, ExitCounts) {
  std::map<int, std::vector<int>> by_count;
  for (int k = 1; k <= location_count; ++k) by_count[exit_count(k)].push_back(k);
  EXPECT_EQ(by_count[0].size(), 0u);
  EXPECT_EQ(by_count[1], (std::vector<int>{1,   6,   22,  31,  45,  57,  74,  88,  99,  100,
                                           103, 104, 107, 108, 109, 122, 126, 172, 180, 186}));
  EXPECT_EQ(by_count[2].size(), 143u);
  EXPECT_EQ(by_count[3],
            (std::vector<int>{3, 4, 13, 20, 24, 42, 54, 73, 76, 87, 114, 121, 125, 133, 139, 148, 166, 179}));
  EXPECT_EQ(by_count[4], (std::vector<int>{44, 56, 98, 102, 106}));
  EXPECT_EQ(by_count.rbegin()->first, 4);
}

TEST(WorldMap, TheStartTheEndAndTheAmuletsDeadEnd) {
  using A = std::array<int, 4>;
  EXPECT_EQ(world_map[131 - 1].neighbour, (A{0, 130, 132, 0}));
  EXPECT_EQ(world_map[186 - 1].neighbour, (A{185, 0, 0, 0}));
  EXPECT_EQ(world_map[109 - 1].neighbour, (A{0, 0, 106, 0}));
}

TEST(WorldMap, EveryLocationIsReachedAndTheShortestRoutes) {
  const auto from_start = distances_from(world::start_location);
  EXPECT_EQ(from_start.size(), static_cast<std::size_t>(location_count));
  EXPECT_EQ(from_start.at(186), 35);
  EXPECT_EQ(from_start.at(109), 34);
  EXPECT_EQ(distances_from(109).at(186), 63);
  std::vector<int> farthest;
  int most = 0;
  for (const auto& [location, moves] : from_start) {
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
  EXPECT_EQ(static_cast<int>(connections.size()) - location_count + 1, static_cast<int>(loops.size()));
  for (const auto& c : connections) {
    const bool still_one_piece = distances_from(c.first, c).count(c.second) > 0;
    EXPECT_EQ(still_one_piece, loop_connections.count(c) > 0) << c.first << " - " << c.second;
  }
}

TEST(WorldMap, EveryLocationHasACellOfItsOwnOnTheGrid) {
  constexpr std::array<int, 4> dx = {0, 1, 0, -1};
  constexpr std::array<int, 4> dy = {1, 0, -1, 0};
  std::map<int, std::pair<int, int>> cell{{world::start_location, {0, 0}}};
  std::queue<int> open;
  open.push(world::start_location);
  while (!open.empty()) {
    const int at = open.front();
    open.pop();
    const auto [x, y] = cell.at(at);
    for (std::size_t d = 0; d < 4; ++d) {
      const int next = neighbour(at, static_cast<int>(d));
      if (next == 0) continue;
      const std::pair<int, int> there{x + dx[d], y + dy[d]};
      if (cell.emplace(next, there).second)
        open.push(next);
      else
        EXPECT_EQ(cell.at(next), there) << at << " " << direction_words[d] << " " << next;
    }
  }
  ASSERT_EQ(cell.size(), static_cast<std::size_t>(location_count));
  std::map<std::pair<int, int>, int> taken;
  int left = 0, right = 0, bottom = 0, top = 0;
  for (const auto& [location, at] : cell) {
    const auto [other, fresh] = taken.emplace(at, location);
    EXPECT_TRUE(fresh) << location << " shares a cell with " << other->second;
    left = std::min(left, at.first);
    right = std::max(right, at.first);
    bottom = std::min(bottom, at.second);
    top = std::max(top, at.second);
  }
  EXPECT_EQ(left, -2);
  EXPECT_EQ(right, 27);
  EXPECT_EQ(bottom, -10);
  EXPECT_EQ(top, 20);
}

TEST(WorldMap, TheExitTextNamesExactlyTheDirectionsWithAMove) {
  for (int k = 1; k <= location_count; ++k) {
    const auto text = world_map[static_cast<std::size_t>(k - 1)].exit_text;
    for (int d = 0; d < 4; ++d)
      EXPECT_EQ(world::find_text(text, direction_words[static_cast<std::size_t>(d)]) > 0, neighbour(k, d) != 0)
          << k << " \"" << text << "\" " << direction_words[static_cast<std::size_t>(d)];
  }
}
