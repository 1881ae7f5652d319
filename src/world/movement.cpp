#include "world/commands.hpp"
#include "world/location_table.hpp"
#include "world/state.hpp"

namespace world {
namespace {

// One direction handler: when the command names the direction and the
// location has an exit that way, the player moves one step.
bool go(GameState& s, Direction direction, std::initializer_list<std::string_view> texts) {
  if (!command_is(s, texts)) return false;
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

bool handle_go(GameState& state) {
  return go(state, north, {"GO NORTH", "NORTH", "N"}) || go(state, east, {"GO EAST", "EAST", "E"}) ||
         go(state, south, {"GO SOUTH", "SOUTH", "S"}) || go(state, west, {"GO WEST", "WEST", "W"});
}

}  // namespace world
