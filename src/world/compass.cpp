/*
 * Draws the compass as three lines of text around a plus sign, showing a direction's letter only
 * when the exit text of the current location contains that direction's word. Every part of the
 * drawing goes through one helper, which calls fit_text_on_line before print_text and says whether
 * the line ends there. The parts must be printed in order from left to right and top to bottom,
 * since each one continues where the last stopped.
 */
#include "platform/operations.hpp"
#include "world/commands.hpp"
#include "world/state.hpp"
#include "world/text_ops.hpp"

namespace world {
namespace {

void piece(std::string_view text, bool line_end) {
  platform::fit_text_on_line(text);
  platform::print_text(text, line_end);
}

bool exit_names(const GameState& state, std::string_view word) {
  // The location is used directly as the index, without a range check, so it must be zero or more
  // and inside exit_texts.
  const auto& exit_text = state.exit_texts[static_cast<std::size_t>(state.current_location)];
  return find_text(exit_text, word) > 0;
}

}  // namespace

void compass(const GameState& state) {
  static const std::string indent = text_of_spaces(38);
  piece(indent, false);
  // With no exit north the text is empty, but the call is still needed because it ends the first
  // line; the south piece does the same for the third.
  piece(exit_names(state, "NORTH") ? "N" : "", true);
  piece("][][][][][][][][][][][][][][][][][] ", false);
  // West and east fall back to a space, not to an empty text, so the plus sign and the right-hand
  // bar keep their columns whichever exits exist.
  piece(exit_names(state, "WEST") ? "W" : " ", false);
  piece(" + ", false);
  piece(exit_names(state, "EAST") ? "E" : " ", false);
  piece(" ][][][][][][][][][][][][][][][][][][][", true);
  piece(indent, false);
  piece(exit_names(state, "SOUTH") ? "S" : "", true);
}

}  // namespace world
