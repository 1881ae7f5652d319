// One turn: the main screen, the prompt and the chain of command handlers.
#include "input/read_command.hpp"
#include "platform/operations.hpp"
#include "world/commands.hpp"
#include "world/location_table.hpp"
#include "world/state.hpp"
#include "world/text_ops.hpp"

namespace world {
namespace {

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

bool command_is(std::initializer_list<std::string_view> texts) {
  for (const auto text : texts)
    if (texts_equal(state().command_text, text)) return true;
  return false;
}

void main_screen_header() {
  for (int row = 1; row <= 5; ++row) print_empty_line();
  print_line(title_box_edge);
  print_line(title_box_middle);
  print_line(title_box_edge);
  for (int row = 9; row <= 11; ++row) print_empty_line();
  compass();
  print_empty_line();
  print_line(hint_line);
  print_empty_line();
}

void main_loop() {
  for (;;) {
    platform::clear_screen();
    main_screen_header();
    describe_location();
    command_prompt();
  }
}

void command_prompt() {
  platform::print_text("> ", false);
  state().command_text = input::read_command();
  normalise_command();
  command_chain();
  // end_of_command: back to main_loop for the next turn.
}

void normalise_command() {
  auto& text = state().command_text;
  text = trim_left_text(trim_right_text(upper_case_text(text)));
}

void command_chain() {
  handle_quit();
  handle_help();
  handle_inventory();
  if (handle_go()) return;
  handle_examine();
  handle_take();
  handle_use();
}

void handle_quit() {
  if (!command_is({"END", "QUIT", "EXIT", "Q"})) return;
  platform::clear_screen();
  farewell_screen();
  platform::end_program();
}

}  // namespace world
