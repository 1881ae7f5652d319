/*
 * Makes the state a new game begins with, copying each location's exit text out of the shared
 * table into the state's own strings. The first call may therefore also build the location table.
 */
#include "world/state.hpp"

#include "world/location_table.hpp"

namespace world {

// torch_deadline and command_text are not set here and keep their defaults, 0 and empty.
GameState start_state() {
  GameState s;
  s.current_location = static_cast<float>(start_location);
  s.has_lantern = 1;
  s.has_sword = 1;
  s.has_golden_spear = 0;
  s.has_golden_mask = 0;
  s.has_golden_amulet = 0;
  s.torch_minutes = 120;
  s.torch_seconds = 0;
  // Must follow the two assignments above, from which it is derived: 0 + 120 * 60 = 7200 seconds.
  s.torch_total_seconds = s.torch_seconds + s.torch_minutes * 60;
  const auto& table = location_table();
  // Starts at 1 because the location number is the index in both arrays; entry 0 stays empty.
  for (int k = 1; k <= location_count; ++k)
    s.exit_texts[static_cast<std::size_t>(k)] = std::string(table[static_cast<std::size_t>(k)].exit_text);
  return s;
}

}  // namespace world
