#pragma once
#include <array>
#include <string_view>

#include "world/state.hpp"

namespace world {

// One row of the examine table: the command, its condition (an item held,
// or the location where the object stands) and the screen's title.
struct ExamineRow {
  std::string_view command;
  float GameState::*flag;  // the item that must be held, or nullptr
  int location;            // the location where it answers, when no flag
  std::string_view title;
};

extern const std::array<ExamineRow, 26> examine_table;

}  // namespace world
