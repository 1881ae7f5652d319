#pragma once
// The world as one table: each location's texts, exits and relic line.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "world/state.hpp"

namespace world {

enum Direction { north = 0, east = 1, south = 2, west = 3 };

struct LocationRow {
  int number = 0;
  std::string title;
  std::string location_title;  // the title line: 80 wide for 1 to 10, 79 from 11
  std::vector<std::string_view> description_lines;
  std::string bottom_rule;
  std::string_view exit_text;
  std::array<int, 4> neighbour{};  // by Direction; 0 where there is no exit
  std::string_view item_line;      // empty but at the three relic locations
  float GameState::*item_flag = nullptr;
};

// Rows 1 to 186 at indices 1 to 186 (index 0 unused).
const std::vector<LocationRow>& location_table();

// The exits of every location: {number, {north, east, south, west}, exit text}.
struct MapRow {
  int number;
  std::array<int, 4> neighbour;
  std::string_view exit_text;
};
extern const std::array<MapRow, location_count> world_map;

}  // namespace world
