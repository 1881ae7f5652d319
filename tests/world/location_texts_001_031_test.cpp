// The stored form of the texts of locations 1 to 31, checked line by line
// against what each block must be: its title, its number of lines, its width
// and indent, the dashes it holds and the names it may capitalise.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text_form.hpp"
#include "world/location_text.hpp"

namespace {

using text_form::has_capitals_only_at_sentence_start;
using text_form::has_only_printable_bytes;
using text_form::has_single_spaces;
using text_form::has_width_and_indent;
using text_form::names_no_direction;
using text_form::prose_of;

constexpr unsigned char dash = 0x97;

// Special bytes of one block: line (from 1) -> column (from 1, indent
// included) -> byte.
using Specials = std::map<int, std::map<int, unsigned char>>;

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

struct QuotedLine {
  int number;
  int line;
  std::string_view text;
};

const QuotedLine quoted_lines[] = {
    {1, 2, "    dappled patterns on the jungle floor. The distant cry of a Scarlet Macaw"},
    {20, 5,
     "    this staircase leads-whether to sanctuary or peril\x97"
     "you cannot yet say. "},
};

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string_view words_of(std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  const auto last = line.find_last_not_of(' ');
  return first == std::string_view::npos ? std::string_view{} : line.substr(first, last - first + 1);
}

// The texts under test; the first test shows that they line up with the facts
// row for row, so the others walk both side by side.
const std::vector<world::LocationText>& texts() {
  static const auto all = world::location_texts_001_031();
  return all;
}

TEST(LocationTexts001_031, RowsMatchTheirLocations) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    SCOPED_TRACE("location " + std::to_string(facts[i].number));
    EXPECT_EQ(texts()[i].number, facts[i].number);
    EXPECT_EQ(texts()[i].title, facts[i].title);
    EXPECT_EQ(static_cast<int>(texts()[i].description_lines.size()), facts[i].lines);
  }
}

TEST(LocationTexts001_031, EveryLineHasTheFormOfItsBlock) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const auto& fact = facts[i];
    const auto& lines = texts()[i].description_lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const int line_no = static_cast<int>(k) + 1;
      SCOPED_TRACE("location " + std::to_string(fact.number) + ", line " + std::to_string(line_no));
      const auto specials = fact.specials.count(line_no) ? fact.specials.at(line_no) : std::map<int, unsigned char>{};
      EXPECT_TRUE(has_width_and_indent(lines[k], fact.width, fact.indent));
      EXPECT_TRUE(has_only_printable_bytes(lines[k], specials));
      EXPECT_TRUE(has_single_spaces(lines[k]));
    }
  }
}

TEST(LocationTexts001_031, QuotedLinesStandByteForByte) {
  for (const auto& quoted : quoted_lines) {
    SCOPED_TRACE("location " + std::to_string(quoted.number));
    const auto& lines = texts().at(quoted.number - 1).description_lines;
    ASSERT_GE(static_cast<int>(lines.size()), quoted.line);
    EXPECT_EQ(lines[quoted.line - 1], quoted.text);
  }
}

// A dash, plain or 0x97, joins two words on one line: never at a line's end
// or start, never with a space beside it. Plain hyphens occur only in the
// blocks that have one.
TEST(LocationTexts001_031, DashesJoinTwoWordsOnOneLine) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    SCOPED_TRACE("location " + std::to_string(facts[i].number));
    bool hyphen_seen = false;
    for (const auto line : texts()[i].description_lines) {
      const auto words = words_of(line);
      for (std::size_t c = 0; c < words.size(); ++c) {
        const bool hyphen = words[c] == '-';
        if (!hyphen && static_cast<unsigned char>(words[c]) != dash) continue;
        hyphen_seen = hyphen_seen || hyphen;
        const bool joins = c > 0 && c + 1 < words.size() && is_letter(words[c - 1]) && is_letter(words[c + 1]);
        EXPECT_TRUE(joins) << "dash not between two words in: [" << line << "]";
      }
    }
    EXPECT_EQ(hyphen_seen, facts[i].has_hyphen_dash);
  }
}

TEST(LocationTexts001_031, ProseNamesNoDirectionAndCapitalisesOnlyItsNames) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    SCOPED_TRACE("location " + std::to_string(facts[i].number));
    const auto prose = prose_of(texts()[i].description_lines);
    EXPECT_TRUE(names_no_direction(prose));
    EXPECT_TRUE(has_capitals_only_at_sentence_start(prose, facts[i].names));
    for (const auto& name : facts[i].names) EXPECT_NE(prose.find(name), std::string::npos) << name;
    EXPECT_EQ(prose.back(), '.') << "the block ends inside a sentence: " << prose;
  }
}

// Lines are filled: each line but the last is broken only where the next
// word would not have fitted within the width.
TEST(LocationTexts001_031, NoLineIsBrokenEarly) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const auto& lines = texts()[i].description_lines;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      SCOPED_TRACE("location " + std::to_string(facts[i].number) + ", line " + std::to_string(k + 1));
      const auto next = words_of(lines[k + 1]);
      const auto next_word = next.substr(0, next.find(' '));
      const auto used = static_cast<int>(facts[i].indent + words_of(lines[k]).size());
      EXPECT_GT(used + 1 + static_cast<int>(next_word.size()), facts[i].width)
          << "\"" << next_word << "\" would fit on: [" << lines[k] << "]";
    }
  }
}

}  // namespace
