// Form of the texts of locations 65 to 93: the cemetery with its garden,
// gate, graves and ghosts, and the first two rooms of the sanctuary.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text_form.hpp"
#include "world/location_text.hpp"

namespace {

using namespace text_form;
using world::LocationText;

struct Facts {
  int number;
  std::string_view title;
  int lines;
  int width;
  int indent;
  std::set<int> full;                // lines whose words end exactly at the width
  std::vector<std::string> compass;  // direction phrases the prose may use
};

const std::vector<Facts> facts = {
    {65, "The Cursed Garden", 5, 75, 4, {}, {}},
    {66, "The Iron Gate", 4, 75, 4, {}, {}},
    {67, "The Overgrown Path", 3, 75, 4, {}, {}},
    {68, "The Watcher's Tree", 3, 75, 4, {}, {}},
    {69, "The Forgotten Crossroads", 2, 76, 4, {2}, {"southern path"}},
    {70, "The Obelisk of Sorrows", 2, 75, 4, {}, {}},
    {71, "The Keeper's Shack", 3, 75, 4, {}, {}},
    {72, "The Mausoleum of Whispered Names", 4, 75, 4, {}, {}},
    {73, "The Hollow Grave", 3, 75, 4, {}, {}},
    {74, "The Weeping Statue", 3, 75, 4, {}, {}},
    {75, "The Foggy Pond", 3, 75, 4, {2}, {}},
    {76, "The Broken Angel", 2, 76, 4, {1}, {}},
    {77, "The Cracked Tomb", 3, 75, 4, {1, 2}, {}},
    {78, "The Cross of Shadows", 2, 75, 4, {1}, {}},
    {79, "The Fallen Archway", 3, 75, 4, {}, {}},
    {80, "The Silent Chapel", 3, 75, 4, {2}, {}},
    {81, "The Crypt of Forgotten Memories", 2, 75, 4, {}, {}},
    {82, "The Shadowed Garden", 3, 75, 4, {}, {}},
    {83, "The Towering Headstones", 2, 75, 4, {}, {}},
    {84, "The Widow's Wail", 2, 75, 4, {}, {}},
    {85, "The Lantern of Lost Souls", 3, 75, 4, {}, {}},
    {86, "The Catacombs Entrance", 2, 75, 4, {}, {}},
    {87, "The Lonely Path", 3, 75, 4, {}, {}},
    {88, "The Mourners' Circle", 2, 72, 1, {}, {}},
    {89, "The Shattered Mirror", 2, 75, 4, {1}, {}},
    {90, "The Haunting Willow", 3, 75, 4, {}, {}},
    {91, "The Grave of the Unknown", 3, 75, 4, {2}, {}},
    {92, "The Bloodstone Altar", 4, 75, 4, {}, {}},
    {93, "The Hall of Echoing Chants", 4, 75, 4, {}, {}},
};

const std::vector<QuotedLine> quoted = {
    {69, 2, "    briars obscure the trails. A faint whisper rises from the southern path."},
    {88, 1, " A ring of worn stone benches surrounds a patch of barren earth. Old    "},
};

// The objects an examine command answers here, in the words of the command.
struct Examinable {
  int number;
  std::string_view command;
};

const std::vector<Examinable> examinables = {
    {70, "EXAMINE OBELISK"}, {72, "EXAMINE GHOST"},         {76, "EXAMINE TOMBSTONES"},
    {85, "EXAMINE GHOST"},   {89, "EXAMINE GHOSTLY FACES"}, {93, "EXAMINE STATUES OF GODS"},
};

const std::vector<LocationText>& texts() {
  static const std::vector<LocationText> rows = world::location_texts_065_093();
  return rows;
}

const LocationText& text_of(int number) { return text_form::text_of(texts(), number); }

TEST(LocationTexts065_093, RowsInOrderWithTheirTitlesAndLineCounts) { EXPECT_TRUE(has_rows_of(texts(), facts)); }

TEST(LocationTexts065_093, EveryLineHasItsWidthIndentAndPadding) {
  for (const auto& f : facts) {
    const auto& lines = text_of(f.number).description_lines;
    for (int k = 1; k <= static_cast<int>(lines.size()); ++k) {
      SCOPED_TRACE(where(f.number, k));
      const auto line = lines[k - 1];
      // No line of this range runs past its block's width.
      EXPECT_TRUE(has_width_and_indent(line, f.width, f.indent));
      // Only the listed lines have words up to the last column; every
      // other line ends in at least one space.
      EXPECT_EQ(!line.empty() && line.back() != ' ', f.full.count(k) == 1) << "[" << line << "]";
      // Words are not split at the line end.
      EXPECT_FALSE(line.ends_with('-') || words_of(line).ends_with('-')) << "[" << line << "]";
      // A line ending in padding is filled: the next word, with its space,
      // would not have fitted and still left a trailing space.
      if (k < static_cast<int>(lines.size()) && !line.empty() && line.back() == ' ') {
        EXPECT_TRUE(is_not_broken_early(line, lines[k], f.indent, f.width - 1));
      }
    }
  }
}

TEST(LocationTexts065_093, OnlyPrintableBytesAndSingleSpaces) {
  for (const auto& f : facts) {
    const auto& row = text_of(f.number);
    SCOPED_TRACE(where(f.number));
    EXPECT_TRUE(has_only_printable_bytes(row.title));
    for (const auto line : row.description_lines) {
      EXPECT_TRUE(has_only_printable_bytes(line));
      EXPECT_TRUE(has_single_spaces(line));
    }
  }
}

TEST(LocationTexts065_093, QuotedLinesStandByteForByte) {
  for (const auto& q : quoted) EXPECT_TRUE(stands_as_quoted(texts(), q));
}

TEST(LocationTexts065_093, ProseNamesNoDirectionAndCapitalisesOnlySentenceStarts) {
  for (const auto& f : facts) {
    SCOPED_TRACE(where(f.number));
    EXPECT_TRUE(has_plain_prose(prose_of(text_of(f.number).description_lines), {}, f.compass));
  }
}

TEST(LocationTexts065_093, TheWaysThatTheProseNames) {
  // The crossroads names the path its one named move takes; the catacombs'
  // stairway is the only other way a description speaks of.
  EXPECT_TRUE(names_phrase(prose_of(text_of(69).description_lines), "southern path"));
  const auto catacombs = prose_of(text_of(86).description_lines);
  EXPECT_TRUE(names_phrase(catacombs, "stairway"));
  EXPECT_TRUE(names_phrase(catacombs, "down"));
  EXPECT_TRUE(names_phrase(catacombs, "catacombs"));
}

TEST(LocationTexts065_093, ExaminableObjectsStandInTheirCommandsWords) {
  for (const auto& e : examinables) {
    SCOPED_TRACE(where(e.number) + " " + std::string(e.command));
    EXPECT_TRUE(names_phrase(prose_of(text_of(e.number).description_lines), object_of(e.command)));
  }
}

}  // namespace
