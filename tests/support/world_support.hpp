#pragma once
// What the game's tests share about the world: shortest routes over the
// map, and a game state set up at a location with chosen relics.
#include <map>
#include <utility>
#include <vector>

#include "world/state.hpp"

namespace world_support {

// The moves of a shortest route between two locations, as the letters
// N, E, S and W; throws std::logic_error when there is none.
std::vector<char> route(int from, int to);

// The moves of a shortest route from `from` to every location it reaches.
// With `closed`, two neighbours, the connection between them is not taken.
std::map<int, int> distances_from(int from, std::pair<int, int> closed = {0, 0});

struct Relics {
  float spear = 0, mask = 0, amulet = 0;
};

// The state as the start-up leaves it, the player at `location` holding
// the given relics.
world::GameState set_up(int location, Relics relics = {});

}  // namespace world_support
