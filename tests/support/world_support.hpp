#pragma once
// What the game's tests share about the world: shortest routes over the
// map, and a game state set up at a location with chosen relics.
#include <vector>

#include "world/state.hpp"

namespace world_support {

// The moves of a shortest route between two locations, as the letters
// N, E, S and W; throws std::logic_error when there is none.
std::vector<char> route(int from, int to);

struct Relics {
  float spear = 0, mask = 0, amulet = 0;
};

// The state as the start-up leaves it, the player at `location` holding
// the given relics.
world::GameState set_up(int location, Relics relics = {});

}  // namespace world_support
