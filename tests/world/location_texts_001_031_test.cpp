// The stored form of the texts of locations 1 to 31, checked line by line
// against what each block must be: its title, its number of lines, its width
// and indent, the dashes it holds and the names it may capitalise.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text_form.hpp"
#include "world/location_text.hpp"

namespace {

using namespace text_form;

constexpr unsigned char dash = 0x97;

struct Facts {
  int number;
  std::string_view title;
  int lines;
  int width;
  int indent;
  Specials specials;
  bool has_hyphen_dash;            // a plain hyphen stands between two words
  std::vector<std::string> names;  // capitalised names the prose carries
};

// No object of these locations can be examined, so no block has to name one.
const std::vector<Facts> facts = {
    {1, "Jungle Threshold", 5, 76, 4, {}, false, {"Scarlet Macaw"}},
    {2, "Enshrouded Walls", 5, 76, 4, {}, false, {}},
    {3, "Echoing Chamber", 4, 76, 4, {}, false, {}},
    {4, "The Watchful Walls", 5, 76, 4, {}, false, {}},
    {5, "Dust-laden Hall", 4, 76, 4, {}, false, {}},
    {6, "Vast Abyss", 4, 76, 4, {}, false, {}},
    {7, "Chamber of Bones", 4, 76, 4, {}, false, {}},
    {8, "Warrior's Vigil", 5, 76, 4, {}, false, {}},
    {9, "Treacherous Passage", 4, 76, 4, {}, false, {}},
    {10, "Murky Alcove", 4, 76, 4, {}, false, {}},
    {11, "The Watchful Lair", 6, 75, 4, {}, true, {}},
    {12, "The Hearth of Shadows", 6, 75, 4, {}, true, {}},
    {13, "The Abyssal Threshold", 6, 75, 4, {}, false, {"Vorthandrelmiquax"}},
    {14, "The Echoing Corridor", 6, 75, 4, {}, true, {}},
    {15, "The Mural of Conflict", 6, 75, 4, {}, false, {}},
    {16, "The Pillared Jungle", 5, 75, 4, {}, false, {}},
    {17, "The Abandoned Camp", 6, 75, 4, {{3, {{17, dash}}}}, false, {}},
    {18, "The Bones of Memory", 6, 75, 4, {}, false, {}},
    {19, "The Craftsman's Passage", 5, 75, 4, {}, false, {}},
    {20, "The Twisting Stair", 5, 75, 4, {{5, {{55, dash}}}}, true, {}},
    {21, "The Cliffside Lookout", 5, 75, 4, {}, false, {}},
    {22, "The Edge of the Forgotten", 6, 75, 4, {{4, {{30, dash}}}}, false, {"Vorthandrelmiquax"}},
    {23, "The Walkway of Shadows", 4, 75, 4, {}, false, {}},
    {24, "The Trembling Path", 3, 75, 4, {}, true, {}},
    {25, "The Gallery of Conquests", 4, 75, 4, {}, false, {}},
    {26, "The Pacing Phantom", 4, 75, 4, {}, false, {}},
    {27, "The Lost Dens", 4, 75, 4, {}, false, {}},
    {28, "The Hall of the Fallen Deity", 4, 75, 4, {}, false, {}},
    {29, "The Sanctuary of the Statues", 4, 75, 4, {}, false, {}},
    {30, "The Hall of Dancing Curtains", 4, 75, 4, {}, false, {}},
    {31, "The Crypt of the Forsaken", 4, 75, 4, {}, false, {}},
};

const QuotedLine quoted_lines[] = {
    {1, 2, "    dappled patterns on the jungle floor. The distant cry of a Scarlet Macaw"},
    {20, 5,
     "    this staircase leads-whether to sanctuary or peril\x97"
     "you cannot yet say. "},
};

// The texts under test; the first test shows that they line up with the facts
// row for row, so the others walk both side by side.
const std::vector<world::LocationText>& texts() {
  static const auto all = world::location_texts_001_031();
  return all;
}

TEST(LocationTexts001_031, RowsMatchTheirLocations) { EXPECT_TRUE(has_rows_of(texts(), facts)); }

TEST(LocationTexts001_031, EveryLineHasTheFormOfItsBlock) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const auto& fact = facts[i];
    const auto& lines = texts()[i].description_lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const int line_no = static_cast<int>(k) + 1;
      SCOPED_TRACE(where(fact.number, line_no));
      EXPECT_TRUE(has_width_and_indent(lines[k], fact.width, fact.indent));
      EXPECT_TRUE(has_only_printable_bytes(lines[k], specials_of(fact.specials, line_no)));
      EXPECT_TRUE(has_single_spaces(lines[k]));
    }
  }
}

TEST(LocationTexts001_031, QuotedLinesStandByteForByte) {
  for (const auto& quoted : quoted_lines) EXPECT_TRUE(stands_as_quoted(texts(), quoted));
}

// A dash, plain or 0x97, joins two words on one line: never at a line's end
// or start, never with a space beside it. Plain hyphens occur only in the
// blocks that have one.
TEST(LocationTexts001_031, DashesJoinTwoWordsOnOneLine) {
  const std::string dashes = {'-', static_cast<char>(dash)};
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i)
    EXPECT_TRUE(has_dashes_between_letters(texts()[i].description_lines, dashes, facts[i].has_hyphen_dash))
        << where(facts[i].number);
}

TEST(LocationTexts001_031, ProseNamesNoDirectionAndCapitalisesOnlyItsNames) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    SCOPED_TRACE(where(facts[i].number));
    const auto prose = prose_of(texts()[i].description_lines);
    EXPECT_TRUE(has_plain_prose(prose, facts[i].names));
    for (const auto& name : facts[i].names) EXPECT_NE(prose.find(name), std::string::npos) << name;
    EXPECT_TRUE(ends_a_sentence(prose));
  }
}

// Lines are filled: each line but the last is broken only where the next
// word would not have fitted within the width.
TEST(LocationTexts001_031, NoLineIsBrokenEarly) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const auto& lines = texts()[i].description_lines;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      SCOPED_TRACE(where(facts[i].number, static_cast<int>(k) + 1));
      EXPECT_TRUE(is_not_broken_early(lines[k], lines[k + 1], facts[i].indent, facts[i].width));
    }
  }
}

}  // namespace
