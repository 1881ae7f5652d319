/*
 * Answers the examine commands by looking up the typed command in a fixed table, whose rows hold
 * either an item flag or a location as their condition. When a row matches and its condition
 * holds, the screen is cleared, the row's title and description are printed, and the game waits
 * for a key. The description is found by the row's position in the table, so the table and the
 * description list must stay in the same order. A command that fits no row, or whose condition
 * fails, prints nothing here.
 */
#include "world/examine.hpp"

#include "platform/operations.hpp"
#include "world/commands.hpp"
#include "world/narrative.hpp"
#include "world/text_ops.hpp"

namespace world {

// Rows with a flag answer wherever the player is, and their location 0 is not read; rows with
// nullptr answer only at their location. A command may appear twice if the locations differ, as
// EXAMINE GHOST does for 72 and 85. Inserting or moving a row shifts the number passed to
// examine_description for the rows after it.
const std::array<ExamineRow, 26> examine_table = {{
    {"EXAMINE LANTERN", &GameState::has_lantern, 0, "Lantern"},
    {"EXAMINE SWORD", &GameState::has_sword, 0, "Sword"},
    {"EXAMINE GOLDEN SPEAR", &GameState::has_golden_spear, 0, "Golden Spear"},
    {"EXAMINE GOLDEN MASK", &GameState::has_golden_mask, 0, "Golden Mask"},
    {"EXAMINE GOLDEN AMULET", &GameState::has_golden_amulet, 0, "Golden Amulet"},
    {"EXAMINE DRIED HERBS", nullptr, 58, "Dried Herbs"},
    {"EXAMINE LEDGER", nullptr, 59, "Ledger"},
    {"READ LEDGER", nullptr, 59, "Ledger"},
    {"EXAMINE OBELISK", nullptr, 70, "Obelisk"},
    {"EXAMINE TOMBSTONES", nullptr, 76, "Tombstones"},
    {"EXAMINE GHOSTLY FACES", nullptr, 89, "Ghostly Faces"},
    {"EXAMINE STATUES OF GODS", nullptr, 93, "Statues Of Gods"},
    {"EXAMINE BEAST HEADED GOD", nullptr, 95, "Beast Headed God"},
    {"EXAMINE SERPENT GOD", nullptr, 96, "Serpent God"},
    {"EXAMINE SHRIVELED OFFERING", nullptr, 105, "Shriveled Offering"},
    {"EXAMINE ANCIENT STATUE", nullptr, 115, "Ancient Statue"},
    {"EXAMINE ALTAR", nullptr, 117, "Altar"},
    {"EXAMINE STONE ALTAR", nullptr, 151, "Stone Alter"},
    {"EXAMINE WOMAN", nullptr, 47, "Althea"},
    {"EXAMINE SERPENT", nullptr, 49, "Serpent of Gloom"},
    {"EXAMINE GHOST", nullptr, 72, "Ghost of Lady Mournhaven"},
    {"EXAMINE GHOST", nullptr, 85, "Ghost of Black Hollow"},
    {"EXAMINE BLIND FIGURES", nullptr, 142, "Blind Figures"},
    {"EXAMINE HUMANOIDS", nullptr, 152, "Bryn, the Stoneborn Warrior"},
    {"EXAMINE HUMANOIDS", nullptr, 159, "Nyra, the Shadowed Scholar"},
    {"EXAMINE BLIND BEINGS", nullptr, 162, "Veiled Watchers"},
}};

void handle_examine(const GameState& s) {
  // The search goes on after a row whose condition fails, which is what lets a repeated command
  // reach its second row: EXAMINE GHOST at location 85 fails on row 21 and answers on row 22. Rows
  // sharing a command have different locations, so at most one screen is shown for a command.
  for (std::size_t i = 0; i < examine_table.size(); ++i) {
    const auto& row = examine_table[i];
    if (!texts_equal(s.command_text, row.command)) continue;
    // An item counts as held only when its flag is exactly 1. The table's whole-number location is
    // turned into a float for an exact comparison with the current location.
    const bool holds = row.flag ? s.*row.flag == 1 : s.current_location == static_cast<float>(row.location);
    if (!holds) continue;
    platform::clear_screen();
    print_line(title_line(row.title, 79));
    // Descriptions are numbered from 1 while the table index starts at 0, so index 0, the lantern,
    // asks for description 1.
    for (const auto line : examine_description(static_cast<int>(i) + 1)) print_line(line);
    // Pending keys are dropped before the wait, so that a key typed earlier does not dismiss the
    // screen before it is read.
    discard_pending_keys();
    wait_for_key();
  }
}

}  // namespace world
