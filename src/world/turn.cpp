// One turn: the main screen, the prompt and the chain of command handlers.
#include "input/read_command.hpp"
#include "platform/operations.hpp"
#include "world/commands.hpp"
#include "world/location_table.hpp"
#include "world/state.hpp"
#include "world/text_ops.hpp"

namespace world {
namespace {

// The box is 30 columns wide after 12 spaces: a corner, 28 dashes and a corner. The middle line
// must fill the same 28 columns between its sides: 5 spaces, 17 letters and 6 spaces.
const std::string title_box_edge = text_of_spaces(12) + "+" + std::string(28, '-') + "+";
const std::string title_box_middle =
    text_of_spaces(12) + "\xA6" + text_of_spaces(5) + "VORTHANDRELMIQUAX" + text_of_spaces(6) + "\xA6";
constexpr std::string_view hint_line = "If you are stuck just type HELP.";

void farewell_screen() {
  print_line(rule_line(79));
  print_line(text_of_spaces(79));
  print_line(padded_text(" Thank you for playing -Vorthandrelmiquax-. Until next time, the evil shall", 79));
  print_line(padded_text(" return.", 79));
  print_line(text_of_spaces(79));
  print_line(rule_line(79));
}

}  // namespace

bool command_is(const GameState& state, std::initializer_list<std::string_view> texts) {
  for (const auto text : texts)
    if (texts_equal(state.command_text, text)) return true;
  return false;
}

void main_screen_header(const GameState& state) {
  // The loop bounds are screen rows: 1 to 5 stay empty, the box takes 6 to 8, and 9 to 11 are
  // empty again.
  for (int row = 1; row <= 5; ++row) print_empty_line();
  print_line(title_box_edge);
  print_line(title_box_middle);
  print_line(title_box_edge);
  for (int row = 9; row <= 11; ++row) print_empty_line();
  compass(state);
  print_empty_line();
  print_line(hint_line);
  print_empty_line();
}

// The loop has no exit of its own: the program ends from inside a turn, as in handle_quit.
void main_loop(GameState& state) {
  for (;;) {
    platform::clear_screen();
    main_screen_header(state);
    describe_location(state);
    command_prompt(state);
  }
}

void command_prompt(GameState& state) {
  platform::print_text("> ", false);
  state.command_text = input::read_command(state.torch_deadline);
  // This comes before the chain because the handlers compare command_text as it stands: "  quit "
  // has become "QUIT" by then.
  normalise_command(state);
  command_chain(state);
  // end_of_command: back to main_loop for the next turn.
}

void normalise_command(GameState& state) {
  auto& text = state.command_text;
  text = trim_left_text(trim_right_text(upper_case_text(text)));
}

void command_chain(GameState& state) {
  handle_quit(state);
  handle_help(state);
  handle_inventory(state);
  // A true result ends the turn here. The other handlers report nothing back, so each must leave a
  // command that is not its own alone.
  if (handle_go(state)) return;
  handle_examine(state);
  handle_take(state);
  handle_use(state);
}

void handle_quit(const GameState& state) {
  if (!command_is(state, {"END", "QUIT", "EXIT", "Q"})) return;
  // Clearing first puts the farewell at the top of the page instead of below the turn's text.
  platform::clear_screen();
  farewell_screen();
  platform::end_program();
}

}  // namespace world
