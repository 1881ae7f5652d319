/*
 * Shows the help and inventory screens, each handler first testing the typed command against its
 * accepted words and returning without output when none fits. Both then clear the screen, print
 * fixed lines, ask for a key and wait for one. The help text is a ready-made box, while the
 * inventory picks its lines by the item flags in the game state. Neither handler changes that
 * state.
 */
#include <array>
#include <string>

#include "platform/operations.hpp"
#include "world/commands.hpp"
#include "world/state.hpp"
#include "world/text_ops.hpp"

namespace world {
namespace {

// A line of the help box: backslashes in columns 1 and 79, the text padded
// between them.
std::string box_line(std::string_view text) { return padded_text("\\" + std::string(text), 78) + "\\"; }

// The strings are built once, at program start. A text may have at most 77 characters to fit
// between the backslashes: with the left one it makes 78, and the right one lands in column 79.
// The Examine line uses all 77, so it has no room to grow.
const std::array<std::string, 13> help_box = {
    box_line(""),
    box_line(" Vorthandrelmiquax - Basic Controls"),
    box_line(""),
    box_line(" North, South, East, or West - Move in available location"),
    box_line(" Examine - Item or Object    - Allows the player to examine an item or object"),
    box_line(" Use - Item                  - Use and item"),
    box_line(" Take - Item                 - Take or move an Item"),
    box_line(" Talk                        - Talk to another character"),
    box_line(" inventory                   - View your inventory"),
    box_line(" Help                        - Brings up this screen"),
    box_line(" End                         - End's game"),
    box_line(""),
    box_line(" *Everything from items, characters, and objects have a capital letter.*"),
};

// Pairs an item's flag with its inventory text. The flag is a pointer to a member, so the table
// names a field without needing a GameState and can be constant; the handler applies it to the
// state it is given.
struct InventoryLine {
  float GameState::*flag;
  std::string_view text;
};

// Lines are printed in this order. An item missing from this table never shows in the inventory,
// even when its flag is set.
constexpr InventoryLine inventory_lines[] = {
    {&GameState::has_lantern, "-An old dented tin lantern to vanquish the darkness."},
    {&GameState::has_sword, "-Crafted out of only the finest steel in the region."},
    {&GameState::has_golden_spear, "-The Golden Spear of Truth."},
    {&GameState::has_golden_mask, "-The Golden Mask of Valor"},
    {&GameState::has_golden_amulet, "-The Golden Amulet of Justice."},
};

}  // namespace

void handle_help(const GameState& state) {
  // The whole command must equal one of the words, so a longer command that merely starts with H
  // does not open the help.
  if (!command_is(state, {"HELP", "H"})) return;
  platform::clear_screen();
  print_empty_line();
  // The rules above and below use the same width of 79 as the box lines, so the frame closes
  // evenly at the right edge.
  print_line(rule_line(79));
  for (const auto& line : help_box) print_line(line);
  print_line(rule_line(79));
  print_empty_line();
  print_line("PRESS ANY KEY...");
  platform::sleep_until_key();
  discard_pending_keys();
  wait_for_key();
}

void handle_inventory(const GameState& state) {
  if (!command_is(state, {"INVENTORY", "INV", "ITEMS", "I"})) return;
  platform::clear_screen();
  print_line("INVENTORY...");
  print_empty_line();
  // Only items whose flag is exactly 1 are listed. With nothing held, the screen shows just the
  // heading and the key prompt, with no line saying that it is empty.
  for (const auto& item : inventory_lines)
    if (state.*item.flag == 1) print_line(item.text);
  print_empty_line();
  print_line("PRESS ANY KEY...");
  // Keys typed before this point are dropped first, so that the wait is for a key pressed after
  // the list is on the screen.
  discard_pending_keys();
  wait_for_key();
}

}  // namespace world
