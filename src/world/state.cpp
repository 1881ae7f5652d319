#include "world/state.hpp"

namespace world {

GameState& state() {
  static GameState game_state;
  return game_state;
}

}  // namespace world
