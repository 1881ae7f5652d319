// The stored form of the texts of locations 32 to 64: titles, line counts,
// widths and indents, the dash bytes, the quoted lines, the capitals, the
// absence of direction words and the objects that examine commands answer.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text_form.hpp"
#include "world/location_text.hpp"

using namespace text_form;

namespace {

constexpr int kWidth = 75;
constexpr int kIndent = 4;

struct BlockFacts {
  int number;
  std::string_view title;
  int lines;
};

const BlockFacts kBlocks[] = {
    {32, "The Empty Market", 4},
    {33, "The Ravaged Walls", 4},
    {34, "The Slope of Lost Waters", 4},
    {35, "The Temple's Depths", 4},
    {36, "The Fountain of Flickering Flames", 4},
    {37, "The Wailing Archway", 4},
    {38, "The Fogbound Remnants", 3},
    {39, "The Drums of the Lost", 3},
    {40, "The Path of Whispered Steps", 3},
    {41, "The Murmuring Veil", 4},
    {42, "The Eyes in the Fog", 3},
    {43, "The Screaming Grounds", 3},
    {44, "The Overgrown Garden of Ruin", 3},
    {45, "The Forgotten Stairway", 3},
    {46, "The Path of Encroaching Shadows", 3},
    {47, "The Lost Dreamer", 4},
    {48, "The Haunting of the Children's Shrine", 4},
    {49, "The Awakening of the Serpent", 3},
    {50, "The Forsaken Pathway", 5},
    {51, "The Whispering Grove", 5},
    {52, "The Hollow Tavern", 6},
    {53, "The Chapel of Lost Faith", 5},
    {54, "The Butcher's Remains", 5},
    {55, "The Abandoned Smithy", 5},
    {56, "The Mournful Square", 5},
    {57, "The Weaver's Lament", 5},
    {58, "The Healer's Hovel", 6},
    {59, "The Silent Inn", 5},
    {60, "The Forgotten Stables", 5},
    {61, "The Wailing Bridge", 5},
    {62, "The Murmuring Well", 5},
    {63, "The Scribe's Cell", 5},
    {64, "The Watcher's Tower", 5},
};

// Where a line, counted from 1, departs from the width and indent of the rest.
struct LineForm {
  int number;
  int line;
  int width;
  int indent;
};
// The single exception: form_of(46, 3) gives width 74 and indent 3, while form_of(46, 2) falls
// back to 75 and 4.
const LineForm kOtherForms[] = {{46, 3, 74, 3}};

// The dash byte 0x97 at 1-based columns of a line.
struct Dashes {
  int number;
  int line;
  std::vector<int> columns;
};
// Read by two tests: one passes these columns on as the places of the special byte, the other
// looks at the characters on both sides.
const Dashes kDashes[] = {{33, 3, {28, 37}}, {41, 3, {39, 47}}};

// The trailing blanks belong to the stored line, so an editor that strips or adds spaces inside
// these strings breaks the comparison.
const QuotedLine kQuoted[] = {
    {46, 3, "   approaching night.                                                     "},
    {59, 3, "    and a dust-covered guest ledger sits open on the counter, listing names"},
};

// The objects that examine or read commands answer, in their commands' words,
// and the line of the description that names them.
struct Examinable {
  int number;
  int line;
  std::string_view phrase;
};
const Examinable kExaminable[] = {
    {47, 1, "woman"},
    {49, 2, "serpent"},
    {58, 2, "dried herbs"},
    {59, 3, "ledger"},
};

// The blocks that join two words with a plain hyphen used as a dash.
const int kHyphenDashes[] = {51, 55, 60, 61};

// Built on the first call and kept until the program ends, so references and views into the rows
// outlast the call that returned them.
const std::vector<world::LocationText>& texts() {
  static const auto all = world::location_texts_032_064();
  return all;
}

// The qualifier is needed: plain lookup would stop at this one-argument function and not reach the
// one in text_form that takes the rows.
const world::LocationText& text_of(int number) { return text_form::text_of(texts(), number); }

std::string_view line_of(int number, int line) { return text_of(number).description_lines.at(line - 1); }

LineForm form_of(int number, int line) {
  for (const auto& form : kOtherForms)
    if (form.number == number && form.line == line) return form;
  return {number, line, kWidth, kIndent};
}

// Maps column to expected byte: (33, 3) gives 0x97 at 28 and 37, and a line without dashes gives
// an empty map.
std::map<int, unsigned char> specials_of(int number, int line) {
  std::map<int, unsigned char> specials;
  for (const auto& dashes : kDashes)
    if (dashes.number == number && dashes.line == line)
      for (const int column : dashes.columns) specials[column] = 0x97;
  return specials;
}

}  // namespace

TEST(LocationTexts032_064, RowsFollowTheTableInOrder) {
  int described = 0;
  for (const auto& block : kBlocks) described += block.lines;
  // Locations 32 to 49 add up to 63 lines and 50 to 64 to 77. The assertion stops the test here,
  // so a slip in the table is not reported as a fault of the texts.
  ASSERT_EQ(described, 140);  // the facts table agrees with the region's total

  const auto rows = world::location_texts_032_064();
  EXPECT_TRUE(has_rows_of(rows, kBlocks));
  for (const auto& row : rows) EXPECT_TRUE(has_only_printable_bytes(row.title)) << where(row.number);
}

TEST(LocationTexts032_064, EveryLineHasItsWidthIndentAndBytes) {
  for (const auto& block : kBlocks) {
    const auto& lines = text_of(block.number).description_lines;
    // k counts from 1 because form_of and specials_of look it up in tables that do; only the index
    // into `lines` takes one off.
    for (int k = 1; k <= static_cast<int>(lines.size()); ++k) {
      SCOPED_TRACE(where(block.number, k));
      const auto line = lines[k - 1];
      const auto form = form_of(block.number, k);
      EXPECT_TRUE(has_width_and_indent(line, form.width, form.indent));
      EXPECT_TRUE(has_only_printable_bytes(line, specials_of(block.number, k)));
      EXPECT_TRUE(has_single_spaces(line));
    }
  }
}

TEST(LocationTexts032_064, DashBytesStandBetweenWords) {
  for (const auto& dashes : kDashes) {
    const auto line = line_of(dashes.number, dashes.line);
    for (const int column : dashes.columns) {
      SCOPED_TRACE(where(dashes.number, dashes.line) + ", column " + std::to_string(column));
      // Column 28 is index 27, so its neighbours are indexes 26 and 28. The line must be longer
      // than the column number for the right-hand one to exist, hence an assertion that ends the
      // test before the reads below.
      ASSERT_GT(static_cast<int>(line.size()), column);
      EXPECT_TRUE(is_letter(line[column - 2])) << "[" << line << "]";
      EXPECT_TRUE(is_letter(line[column])) << "[" << line << "]";
    }
  }
}

TEST(LocationTexts032_064, HyphenJoinsWordsWhereADashIsPlain) {
  for (const int number : kHyphenDashes) {
    const auto prose = prose_of(text_of(number).description_lines);
    bool joined = false;
    // Starts at 1 and stops one short of the end so that both neighbours exist. Written as i + 1 <
    // size, the test also holds for empty prose, where size - 1 would wrap around.
    for (std::size_t i = 1; i + 1 < prose.size(); ++i)
      if (prose[i] == '-' && is_letter(prose[i - 1]) && is_letter(prose[i + 1])) joined = true;
    EXPECT_TRUE(joined) << "no hyphen between two words at " << number << ": " << prose;
  }
}

TEST(LocationTexts032_064, QuotedLinesStandByteForByte) {
  for (const auto& quoted : kQuoted) EXPECT_TRUE(stands_as_quoted(texts(), quoted));
}

TEST(LocationTexts032_064, ProseNamesNoDirectionAndCapitalisesOnlySentences) {
  for (const auto& block : kBlocks) {
    SCOPED_TRACE(where(block.number));
    const auto prose = prose_of(text_of(block.number).description_lines);
    // No list of names is passed, unlike for a block whose prose carries a proper name; a new name
    // in these texts would have to be given here.
    EXPECT_TRUE(has_plain_prose(prose));
    EXPECT_TRUE(ends_a_sentence(prose));
  }
}

TEST(LocationTexts032_064, ExaminableObjectsAreNamedOnTheirLine) {
  for (const auto& object : kExaminable) {
    SCOPED_TRACE(where(object.number, object.line) + ", " + std::string(object.phrase));
    // Only the one line is searched, not the whole description, so a phrase split across two lines
    // is not found.
    EXPECT_TRUE(names_phrase(prose_of({line_of(object.number, object.line)}), object.phrase));
  }
}
