// The game: its start-up, the prologue, the lighting of the torch, then
// the turns.
#include "input/read_command.hpp"
#include "platform/operations.hpp"
#include "world/commands.hpp"
#include "world/game.hpp"
#include "world/location_table.hpp"
#include "world/narrative.hpp"
#include "world/state.hpp"
#include "world/text_ops.hpp"

namespace world {
namespace {

void print_paragraph(int paragraph) {
  for (const auto line : prologue_paragraph(paragraph)) print_line(line);
}

void prologue_screen() {
  for (int row = 1; row <= 4; ++row) print_empty_line();
  print_line(title_line("Prologue", 79));
  print_empty_line();
  print_paragraph(1);
  print_empty_line();
  print_paragraph(2);
  print_empty_line();
  print_paragraph(3);
  print_empty_line();
  print_line(padded_text(" Press 'Enter' to Begin Your Descent into the Vorthandrelmiquax.", 79));
}

// The state made anew and set for the start of play, the window named and
// the screen set up, as the game does before its prologue.
void start_up() {
  auto& s = state();
  s = GameState{};
  platform::set_window_title(std::string("Vorthandrelmiquax") + " - " + "v1.0");
  s.current_location = static_cast<float>(start_location);
  platform::set_screen_mode(12);
  platform::set_colors(15, 0);
  platform::clear_screen();
  platform::set_window_icon();
  s.has_lantern = 1;
  s.has_sword = 1;
  s.has_golden_spear = 0;
  s.has_golden_mask = 0;
  s.has_golden_amulet = 0;
  s.torch_minutes = 120;
  s.torch_seconds = 0;
  s.torch_total_seconds = s.torch_seconds + s.torch_minutes * 60;
  const auto& table = location_table();
  for (int k = 1; k <= location_count; ++k)
    s.exit_texts[static_cast<std::size_t>(k)] = std::string(table[static_cast<std::size_t>(k)].exit_text);
}

}  // namespace

void game_main() {
  start_up();
  prologue_screen();
  wait_for_key();
  wait_for_key();
  auto& s = state();
  s.torch_deadline = platform::read_time_of_day(0.1) + static_cast<double>(s.torch_total_seconds);
  main_loop();
}

void game_main_state_for_tests() { start_up(); }

}  // namespace world
