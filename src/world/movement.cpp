#include "world/commands.hpp"
#include "world/location_table.hpp"
#include "world/state.hpp"

namespace world {
namespace {

// One direction handler: when the command names the direction and the
// location has an exit that way, the player moves one step.
bool go(Direction direction, std::initializer_list<std::string_view> texts) {
  if (!command_is(texts)) return false;
  auto& s = state();
  for (const auto& row : world_map) {
    const int to = row.neighbour[direction];
    if (to != 0 && s.current_location == static_cast<float>(row.number)) {
      s.current_location = static_cast<float>(to);
      return true;  // one step per command: no later move line may match
    }
  }
  return false;
}

}  // namespace

bool handle_go() {
  return go(north, {"GO NORTH", "NORTH", "N"}) || go(east, {"GO EAST", "EAST", "E"}) ||
         go(south, {"GO SOUTH", "SOUTH", "S"}) || go(west, {"GO WEST", "WEST", "W"});
}

}  // namespace world
