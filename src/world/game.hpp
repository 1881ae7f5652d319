#pragma once

namespace world {

// The game: start-up, prologue, then one turn after another until the
// program ends through the platform. Never returns normally.
void game_main();

}  // namespace world
