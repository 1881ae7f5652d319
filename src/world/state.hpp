#pragma once
// The game's state: one set of variables, owned by game_main, which makes
// it anew at start-up and hands it to the turn loop and the handlers.
#include <array>
#include <string>

namespace world {

constexpr int location_count = 186;
constexpr int start_location = 131;
constexpr int final_location = 186;

struct GameState {
  float current_location = 0;
  float has_lantern = 0;
  float has_sword = 0;
  float has_golden_spear = 0;
  float has_golden_mask = 0;
  float has_golden_amulet = 0;
  float torch_minutes = 0;
  float torch_seconds = 0;
  float torch_total_seconds = 0;
  double torch_deadline = 0;
  std::array<std::string, location_count + 1> exit_texts{};  // entries 1 to 186
  std::string command_text;
};

// The state as the start-up leaves it before the prologue: the player at
// the start location with the lantern and the sword, the torch's two hours
// and every location's exit text.
GameState start_state();

}  // namespace world
