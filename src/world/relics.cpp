/*
 * Lets the player pick up the three relics and win with the amulet. Taking a relic sets its flag
 * in GameState; the same flag then hides the relic's line in the location text, and the amulet's
 * flag is what handle_use asks for at the final location. A successful use passes to game_won,
 * which shows the closing screen, waits for a key and ends the program.
 */
#include "platform/operations.hpp"
#include "world/commands.hpp"
#include "world/narrative.hpp"
#include "world/state.hpp"
#include "world/text_ops.hpp"

namespace world {
namespace {

// One take command with the only location where it works, the flag it sets and the reply it
// prints.
struct TakeRow {
  std::string_view command;
  int location;
  float GameState::*flag;
  std::string_view take_message;
};

// The command texts differ from one another, so a single command can match at most one row, and
// handle_take needs no early exit.
constexpr TakeRow take_rows[] = {
    {"TAKE GOLDEN SPEAR", 15, &GameState::has_golden_spear, "-You take the Golden Spear."},
    {"TAKE GOLDEN MASK", 78, &GameState::has_golden_mask, "-You take the Golden Mask."},
    {"TAKE GOLDEN AMULET", 109, &GameState::has_golden_amulet, "-You take the Golden Amulet."},
};

void winning_screen() {
  print_line(title_line("Congratulations!", 79));
  print_empty_line();
  // Paragraph numbers start at 1, as winning_paragraph expects. The blank line is printed per
  // paragraph, so it also follows the last one and sets off the thanks.
  for (int paragraph = 1; paragraph <= 3; ++paragraph) {
    for (const auto line : winning_paragraph(paragraph)) print_line(line);
    print_empty_line();
  }
  print_line(" Thank you for playing. -The Vorthandrelmiquax-");
  print_empty_line();
  print_line(" The Brimblecastor");
  print_empty_line();
}

}  // namespace

// Acts only when command, place and flag all fit; otherwise it changes nothing and prints nothing.
// "TAKE GOLDEN MASK" at location 78 sets has_golden_mask to 1, and the same command given again
// finds the flag no longer 0 and passes without effect. The comparison is exact, so the command
// must already be in capitals and without extra spaces.
void handle_take(GameState& s) {
  for (const auto& row : take_rows) {
    if (texts_equal(s.command_text, row.command) && s.current_location == static_cast<float>(row.location) &&
        s.*row.flag == 0) {
      s.*row.flag = 1;
      print_line(row.take_message);
    }
  }
}

// Needs the amulet in hand at location 186. The spear and the mask are not asked for, so they have
// no bearing on winning.
void handle_use(const GameState& s) {
  if (command_is(s, {"USE GOLDEN AMULET", "USE AMULET"}) && s.current_location == static_cast<float>(final_location) &&
      s.has_golden_amulet == 1)
    game_won();
}

void game_won() {
  platform::set_colors(15, 0);
  platform::clear_screen();
  winning_screen();
  // Keeps the closing text on screen; without this wait the program would go on to end_program as
  // soon as the last line was printed.
  wait_for_key();
  platform::end_program();
}

}  // namespace world
