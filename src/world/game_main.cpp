// The game: its start-up, the prologue, the lighting of the torch, then
// the turns.
#include "input/read_command.hpp"
#include "platform/operations.hpp"
#include "world/commands.hpp"
#include "world/game.hpp"
#include "world/icon.hpp"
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
void start_up(GameState& state) {
  state = GameState{};
  platform::set_window_title(std::string("Vorthandrelmiquax") + " - " + "v" + VORTH_VERSION);
  platform::set_screen_mode(12);
  platform::set_colors(15, 0);
  platform::clear_screen();
  platform::set_window_icon(program_icon());
  state = start_state();
}

}  // namespace

void game_main() {
  GameState state;
  game_main(state);
}

void game_main(GameState& state) {
  start_up(state);
  prologue_screen();
  wait_for_key();
  wait_for_key();
  state.torch_deadline = platform::read_time_of_day(0.1) + static_cast<double>(state.torch_total_seconds);
  main_loop(state);
}

}  // namespace world
