#pragma once

namespace world {

struct GameState;

// The game: start-up, prologue, then one turn after another until the
// program ends through the platform. Never returns normally.
void game_main();
// The same on a state the caller keeps, which the start-up makes anew: for
// tests, which look at it afterwards.
void game_main(GameState& state);

}  // namespace world
