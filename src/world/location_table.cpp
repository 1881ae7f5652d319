/*
 * Builds the location table on first use and prints the entry for the place where the player
 * stands. The table is assembled in three passes, texts first, then exits, then relic lines, and
 * each pass finds its row by location number, so the order of rows in the sources does not matter.
 * Printing reads the finished table together with the current GameState: the table holds the fixed
 * text, and the state decides which location is shown and whether its relic line still appears.
 */
#include "world/location_table.hpp"

#include <stdexcept>

#include "world/location_text.hpp"
#include "world/text_ops.hpp"

namespace world {
namespace {

// Ties a relic's line to its location and to the GameState field that records the taking. The flag
// is a pointer to member, so one table can serve any GameState: the field is only picked out when
// it is applied with state.*flag.
struct ItemLine {
  int location;
  std::string_view text;
  float GameState::*flag;
};

// The location and flag pairs must agree with take_rows in relics.cpp. If a relic moved in one
// table alone, its line would show in a place where the take command does not work.
constexpr ItemLine item_lines[] = {
    {15, "-Clutched in the skeletal hands of a dead warrior is the Golden Spear.", &GameState::has_golden_spear},
    {78, "-Resting on the face of a fallen Priest is that of the Golden Mask.", &GameState::has_golden_mask},
    {109, "-Floating in the air before you as if a gift from the Gods is the Golden Amulet.",
     &GameState::has_golden_amulet},
};

std::vector<LocationRow> build_table() {
  // One element more than there are locations, 187 in all, so that a location number is its own
  // index and 186 is still in range.
  std::vector<LocationRow> table(location_count + 1);
  // The list holds function pointers, and each region's function is called once, when the loop
  // reaches it.
  for (auto region : {location_texts_001_031, location_texts_032_064, location_texts_065_093, location_texts_094_124,
                      location_texts_125_155, location_texts_156_186}) {
    // The reference is not const because the description lines are moved out of the row below. The
    // temporary vector lives until the inner loop ends.
    for (auto& text : region()) {
      // This check comes before the number is used as an index. An exception here leaves the
      // static in location_table uninitialised, so a later call would run the build again.
      if (text.number < 1 || text.number > location_count) throw std::logic_error("location number out of range");
      auto& row = table[static_cast<std::size_t>(text.number)];
      // Title and rule share one width so that they frame the text evenly: location 10 gets 80
      // columns, location 11 gets 79.
      const int width = text.number <= 10 ? 80 : 79;
      row.number = text.number;
      row.title = std::string(text.title);
      row.location_title = title_line(text.title, width);
      // Moving hands over the vector, but its elements are views. The characters they point to
      // must outlive the table, as string literals do.
      row.description_lines = std::move(text.description_lines);
      row.bottom_rule = rule_line(width);
    }
  }
  // This pass also sets the number, so a location without a text row still gets its number and
  // exits; its title, description and rule then stay empty.
  for (const auto& exits : world_map) {
    auto& row = table[static_cast<std::size_t>(exits.number)];
    row.number = exits.number;
    row.exit_text = exits.exit_text;
    row.neighbour = exits.neighbour;
  }
  // Rows not named here keep a null item_flag, which is how location_text_block tells that there
  // is no relic.
  for (const auto& item : item_lines) {
    auto& row = table[static_cast<std::size_t>(item.location)];
    row.item_line = item.text;
    row.item_flag = item.flag;
  }
  return table;
}

// Prints title, description, rule and then the relic line, which therefore stands below the rule.
void location_text_block(const GameState& state, const LocationRow& row) {
  print_line(row.location_title);
  for (const auto line : row.description_lines) print_line(line);
  print_line(row.bottom_rule);
  // The null test must come first, since applying a null member pointer is undefined. At location
  // 15 the spear's line shows while has_golden_spear is 0 and is gone once handle_take has set it
  // to 1.
  if (row.item_flag && state.*row.item_flag == 0) print_line(row.item_line);
}

}  // namespace

// The static local is built on the first call and shared afterwards, so the returned reference
// stays valid for callers that keep it.
const std::vector<LocationRow>& location_table() {
  static const std::vector<LocationRow> table = build_table();
  return table;
}

void describe_location(const GameState& state) {
  const auto& table = location_table();
  // Whole numbers from 1 to 186 are exact in a float, so the equality test is reliable and at most
  // one location matches. A value outside that range, or with a fraction, prints nothing.
  for (int n = 1; n <= location_count; ++n)
    if (state.current_location == static_cast<float>(n)) location_text_block(state, table[static_cast<std::size_t>(n)]);
}

}  // namespace world
