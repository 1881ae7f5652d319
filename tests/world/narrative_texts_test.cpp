// The stored form of the prologue's and the winning screen's paragraphs and
// of the examine descriptions: every line checked for width, indent,
// padding, bytes, spacing and capitals, the special bytes at their places.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text_form.hpp"
#include "world/narrative.hpp"

using namespace text_form;

namespace {

// Both bytes are unsigned so that they compare equal to a text byte cast to unsigned char. A plain
// char holding 0x97 can be negative and would then differ from the constant.
constexpr unsigned char dash = 0x97;
constexpr unsigned char sharp_s = 0xE1;

// Line and column count from 1 and the column includes the indent, so {3, 36, dash} means index 35
// of lines[2].
struct SpecialByte {
  int line;
  int column;
  unsigned char byte;
};

// The checks every stored line of prose must pass. `specials` are the only
// bytes outside printable ASCII allowed, each at its line and column: a dash
// stands between two words, a sharp s inside one, after a letter.
void expect_prose_lines(const std::string& what, std::span<const std::string_view> lines, int width,
                        const std::vector<SpecialByte>& specials, const std::vector<std::string>& names) {
  // prose_of takes a vector, so the views are collected here; the text itself is not copied.
  std::vector<std::string_view> all(lines.begin(), lines.end());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    SCOPED_TRACE(what + ", line " + std::to_string(number));
    const auto line = lines[i];
    // Keyed by column, so the order of the specials does not matter, and a second entry for the
    // same place replaces the first.
    std::map<int, unsigned char> at;
    for (const auto& special : specials)
      if (special.line == number) at[special.column] = special.byte;
    EXPECT_TRUE(has_width_and_indent(line, width, 1));
    EXPECT_TRUE(has_only_printable_bytes(line, at));
    EXPECT_TRUE(has_single_spaces(line));
    for (const auto& [column, byte] : at) {
      // Column 1 has no byte before it and the last column none after it. Skipping them keeps both
      // lookups below inside the line.
      if (column < 2 || column >= static_cast<int>(line.size())) continue;  // reported above
      // With a column counted from 1, line[column - 2] is the byte before it and line[column] the
      // byte after it: for column 36 these are indexes 34 and 36. The sharp s needs a letter only
      // before it, because it may end a word.
      const bool placed = is_letter(line[column - 2]) && (byte != dash || is_letter(line[column]));
      EXPECT_TRUE(placed) << "byte " << int(byte) << " at column " << column << " out of its word: [" << line << "]";
    }
    // A line is broken only where the next word would not have fitted.
    if (i + 1 < lines.size()) {
      // The room is the full width with the indent of 1 counted in, so a word that would have
      // ended exactly in the last column counts as fitting.
      EXPECT_TRUE(is_not_broken_early(line, lines[i + 1], 1, width));
    }
  }
  // Capitals are judged on the joined prose, because a sentence may run across a line break and a
  // line may well start in the middle of one.
  EXPECT_TRUE(has_capitals_only_at_sentence_start(prose_of(all), names)) << what;
}

// The expected shape of one paragraph, which is counted from 1 within its screen.
struct ParagraphForm {
  const char* screen;
  int paragraph;
  int width;
  int lines;
  std::vector<SpecialByte> specials;  // the sharp s positions are checked apart
};

// A screen other than "prologue" selects the winning text. The string_view makes the comparison go
// by characters, not by pointer.
std::span<const std::string_view> paragraph_of(const ParagraphForm& form) {
  return std::string_view(form.screen) == "prologue" ? world::prologue_paragraph(form.paragraph)
                                                     : world::winning_paragraph(form.paragraph);
}

// Where a paragraph holds the sharp s, how often, and the word it ends or
// stands in.
struct SharpS {
  int count = 0;
  std::vector<SpecialByte> at;
  std::string word;
};

// Counts and places are gathered for all hits, but the word is overwritten at each one, so it is
// the word of the last hit and stays empty when there is none.
SharpS sharp_s_of(std::span<const std::string_view> lines) {
  SharpS found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto line = lines[i];
    for (std::size_t k = 0; k < line.size(); ++k) {
      if (static_cast<unsigned char>(line[k]) != sharp_s) continue;
      ++found.count;
      found.at.push_back({static_cast<int>(i) + 1, static_cast<int>(k) + 1, sharp_s});
      // Without a space before the hit, rfind gives npos, and npos + 1 wraps to 0, the start of
      // the line.
      auto begin = line.rfind(' ', k) + 1;
      // Stopping at punctuation lets the same word compare equal whether a comma or a space
      // follows it. If nothing follows, end is npos and substr cuts the length off at the end of
      // the line.
      auto end = line.find_first_of(" ,.;:!?'", k);
      found.word = std::string(line.substr(begin, end - begin));
    }
  }
  return found;
}

// The check lowers just the capitals inside a match, so the beginning of a name is enough as long
// as it covers them.
const std::vector<std::string> story_names = {"Vorthandrelmiquax", "Schwarzflie"};

}  // namespace

TEST(StoryTexts, ParagraphsHaveTheirForm) {
  const std::vector<ParagraphForm> forms = {
      {"prologue", 1, 79, 5, {}},
      {"prologue", 2, 79, 5, {}},
      {"prologue", 3, 79, 3, {}},
      {"winning", 1, 78, 9, {}},
      {"winning", 2, 78, 8, {{3, 36, dash}}},
      {"winning", 3, 78, 1, {}},
  };
  for (const auto& form : forms) {
    const std::string what = std::string(form.screen) + " paragraph " + std::to_string(form.paragraph);
    const auto lines = paragraph_of(form);
    // A wrong count ends the whole test here, so the forms after it are not checked in that run.
    ASSERT_EQ(static_cast<int>(lines.size()), form.lines) << what;
    auto specials = form.specials;
    const auto sharp = sharp_s_of(lines);
    // These places come from the text itself, so the byte check accepts them wherever they are.
    // What remains tested is that a letter stands before each sharp s.
    specials.insert(specials.end(), sharp.at.begin(), sharp.at.end());
    expect_prose_lines(what, lines, form.width, specials, story_names);
  }
}

TEST(StoryTexts, JungleNameHoldsSharpSInFirstAndThirdPrologueParagraph) {
  const auto first = sharp_s_of(world::prologue_paragraph(1));
  const auto second = sharp_s_of(world::prologue_paragraph(2));
  const auto third = sharp_s_of(world::prologue_paragraph(3));
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, 0);
  EXPECT_EQ(third.count, 1);
  // The counts of 1 above matter here: two paragraphs without the byte would both give an empty
  // word and compare equal.
  EXPECT_EQ(first.word, third.word) << "the jungle is named the same both times";
  for (int paragraph = 1; paragraph <= 3; ++paragraph)
    EXPECT_EQ(sharp_s_of(world::winning_paragraph(paragraph)).count, 0) << "winning paragraph " << paragraph;
}

TEST(StoryTexts, OutOfRangeIsEmpty) {
  // Paragraphs run from 1 to 3, so 0 and 4 are the nearest numbers outside on either side.
  for (const int paragraph : {-1, 0, 4}) {
    EXPECT_TRUE(world::prologue_paragraph(paragraph).empty()) << paragraph;
    EXPECT_TRUE(world::winning_paragraph(paragraph).empty()) << paragraph;
  }
}

namespace {

// The command serves only to label failures; the text is looked up by the entry's position.
// Minimum and maximum are equal except in row 11, which may have 4 to 10 lines.
struct ExamineForm {
  const char* command;
  int min_lines;
  int max_lines;
  std::vector<SpecialByte> dashes;
  std::vector<std::string> names;
};

// The rows of the examine table in order.
const std::vector<ExamineForm>& examine_forms() {
  // Entry i describes row i + 1, so an entry inserted or moved here shifts the expectations of the
  // rows after it. The list is built once, on the first call.
  static const std::vector<ExamineForm> forms = {
      {"EXAMINE LANTERN", 6, 6, {}, {}},
      {"EXAMINE SWORD", 7, 7, {}, {}},
      {"EXAMINE GOLDEN SPEAR", 7, 7, {{5, 35, dash}}, {}},
      {"EXAMINE GOLDEN MASK", 7, 7, {{4, 26, dash}}, {}},
      {"EXAMINE GOLDEN AMULET", 7, 7, {{3, 36, dash}}, {}},
      {"EXAMINE DRIED HERBS", 6, 6, {}, {}},
      {"EXAMINE LEDGER", 7, 7, {{3, 30, dash}}, {}},
      {"READ LEDGER", 4, 4, {}, {}},
      {"EXAMINE OBELISK", 8, 8, {}, {}},
      {"EXAMINE TOMBSTONES", 9, 9, {}, {}},
      {"EXAMINE GHOSTLY FACES", 4, 10, {}, {}},
      {"EXAMINE STATUES OF GODS", 9, 9, {}, {}},
      {"EXAMINE BEAST HEADED GOD", 8, 8, {{4, 13, dash}}, {}},
      {"EXAMINE SERPENT GOD", 9, 9, {}, {"Serpent God"}},
      {"EXAMINE SHRIVELED OFFERING", 9, 9, {}, {}},
      {"EXAMINE ANCIENT STATUE", 9, 9, {}, {}},
      {"EXAMINE ALTAR", 9, 9, {{3, 46, dash}}, {}},
      {"EXAMINE STONE ALTAR", 10, 10, {{8, 47, dash}}, {}},
      {"EXAMINE WOMAN", 5, 5, {}, {"Althea"}},
      {"EXAMINE SERPENT", 7, 7, {}, {}},
      {"EXAMINE GHOST at the mausoleum", 5, 5, {}, {"Lady Mournhaven"}},
      {"EXAMINE GHOST at the broken lantern", 6, 6, {}, {"Black Hollow"}},
      {"EXAMINE BLIND FIGURES", 6, 6, {}, {"Seer"}},
      {"EXAMINE HUMANOIDS at the hallway", 6, 6, {}, {"Bryn", "Stoneborn Warrior"}},
      {"EXAMINE HUMANOIDS at the moon chamber", 7, 7, {}, {"Nyra", "Shadowed Scholar"}},
      {"EXAMINE BLIND BEINGS", 7, 7, {}, {"Veiled Watchers"}},
  };
  return forms;
}

}  // namespace

TEST(ExamineTexts, EveryRowHasItsForm) {
  const auto& forms = examine_forms();
  ASSERT_EQ(forms.size(), 26u);
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const auto& form = forms[i];
    const std::string what = "row " + std::to_string(i + 1) + " " + form.command;
    const auto lines = world::examine_description(static_cast<int>(i) + 1);
    const int count = static_cast<int>(lines.size());
    ASSERT_GE(count, form.min_lines) << what;
    ASSERT_LE(count, form.max_lines) << what;
    expect_prose_lines(what, lines, 79, form.dashes, form.names);
  }
}

TEST(ExamineTexts, SwordThirdLineAsQuoted) {
  // Row 2 is the sword, and index 2 its third line. The quoted line fills all 79 columns, so it
  // carries no padding.
  const auto sword = world::examine_description(2);
  ASSERT_GE(sword.size(), 3u);
  EXPECT_EQ(sword[2], " dulled to a gray that seems to absorb the flickering lantern light rather than");
}

// Starting b at a + 1 compares each pair once, 26 * 25 / 2 = 325 in all. Two empty rows would be
// equal and fail as well.
TEST(ExamineTexts, RowsAreDistinct) {
  // Rows that share a command text (the two ghosts, the two humanoids) and
  // the ledger's two screens each describe something of their own.
  for (int a = 1; a <= 26; ++a)
    for (int b = a + 1; b <= 26; ++b)
      EXPECT_FALSE(std::ranges::equal(world::examine_description(a), world::examine_description(b)))
          << "rows " << a << " and " << b;
}

TEST(ExamineTexts, OutOfRangeIsEmpty) {
  for (const int row : {-1, 0, 27}) EXPECT_TRUE(world::examine_description(row).empty()) << row;
}
