// Form of the texts of locations 156 to 186: the dark chambers of the blind
// ones, the torch-lit halls of gold and the rift at the very end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text_form.hpp"
#include "world/location_text.hpp"

namespace {

using namespace text_form;
using world::LocationText;

// The tests walk these rows and look each text up by number, so a location without a row here gets
// none of the per-line checks.
struct Facts {
  int number;
  std::string_view title;
  int lines;
  // Full stored length of a line, indent and trailing padding included; it holds for the lines
  // that have no entry in longer.
  int width;
  int indent;
  // Keys count lines from 1. In block 156, {2, 77} lets the second line be 77 long while the
  // others must be 75.
  std::map<int, int> longer;  // line -> its own length, past the width
  // Written in lower case because the prose is lowered before the search; an empty group leaves
  // the block out of that check.
  std::string_view group;     // the blind ones who haunt the place
};

// A width above 75 must be reached by the words of at least one line, padding not counted; the
// rift's hall is the exception. Raising a width here therefore needs a text line that really ends
// there.
const std::vector<Facts> facts = {
    {156, "The Ebon Labyrinth", 3, 75, 4, {{2, 77}}, "blind creatures"},
    {157, "The Lamenting Void", 3, 75, 4, {}, "blind figures"},
    {158, "The Shadowed Steppes", 3, 75, 4, {}, "blind beings"},
    {159, "The Heart of the Moon Chamber", 4, 78, 4, {}, "blind humanoids"},
    {160, "The Hall of Gilded Echoes", 3, 77, 4, {}, "blind figures"},
    {161, "The Chamber of Blazing Shadows", 4, 76, 4, {}, "blind monsters"},
    {162, "The Luminous Walkway", 3, 77, 4, {}, "blind beings"},
    {163, "The Flame-Kissed Hall", 3, 75, 4, {}, "blind creatures"},
    {164, "The Gilded Labyrinth", 3, 75, 4, {}, "blind figures"},
    {165, "The Dazzling Nexus", 3, 75, 4, {}, "blind humanoids"},
    {166, "The Blinding Passage", 3, 77, 4, {}, "blind creatures"},
    {167, "The Chamber of Burning Eyes", 3, 76, 4, {}, "blind beings"},
    {168, "The Torchlit Conclave", 4, 75, 4, {}, "blind creatures"},
    {169, "The Golden Reflection Hall", 3, 75, 4, {{2, 76}}, "blind figures"},
    {170, "The Chamber of Glimmering Embers", 3, 75, 4, {{1, 76}}, "blind humanoids"},
    {171, "The Room of Silent Flames", 3, 75, 4, {}, "blind creatures"},
    {172, "The Hall of Endless Light", 4, 75, 4, {}, "blind monsters"},
    {173, "The Gilded Antechamber", 4, 75, 4, {}, "blind creature"},
    {174, "The Sunlit Vault", 4, 75, 4, {}, "blind creatures"},
    {175, "The Chamber of Flickering Gold", 4, 75, 4, {}, "blind creatures"},
    {176, "The Blazing Alcove", 4, 75, 4, {}, "blind monsters"},
    {177, "The Ember's Edge", 3, 75, 4, {}, "blind figures"},
    {178, "The Room of Golden Cries", 4, 75, 4, {}, "blind beings"},
    {179, "The Chamber of Smoldering Shadows", 3, 75, 4, {}, "blind creatures"},
    {180, "The Sunfire Corridor", 3, 76, 4, {}, "blind creatures"},
    {181, "The Glimmering Hold", 4, 75, 4, {}, "blind beings"},
    {182, "The Room of Radiant Chains", 3, 76, 4, {}, "blind monsters"},
    {183, "The Golden Web", 3, 75, 4, {{1, 76}}, "blind creatures"},
    {184, "The Chamber of Seared Dreams", 3, 75, 4, {}, "blind figures"},
    {185, "The Eternal Flame Hall", 4, 75, 4, {}, "blind creatures"},
    {186, "The Eternal Flame Hall", 11, 79, 3, {}, ""},
};

// The rift's hall: every line is padded to 79, its words 67 to 75 long,
// except the last, whose words are 46 long.
constexpr int rift_hall = 186;
constexpr int rift_shortest = 67;
// With the indent of 3 the longest words end at column 78, one short of the padded width of 79.
constexpr int rift_longest = 75;
constexpr int rift_last = 46;

const std::vector<QuotedLine> quoted = {
    {159, 2, "    every faint glimmer of light. Blind humanoids gather around, their empty  "},
    {162, 2, "    each torch casting radiant reflections. Blind beings shuffle along, hands"},
};

// The groups an examine command answers here, in the words of the command,
// and the line that names them after a sentence-opening "Blind".
struct Examinable {
  int number;
  std::string_view command;
  // Counted from 1, as in the other tables.
  int line;
};

const std::vector<Examinable> examinables = {
    {159, "EXAMINE HUMANOIDS", 2},
    {162, "EXAMINE BLIND BEINGS", 2},
};

// The rows are built once, on the first call from a test, and the returned reference stays valid
// for the rest of the run.
const std::vector<LocationText>& texts() {
  static const std::vector<LocationText> rows = world::location_texts_156_186();
  return rows;
}

// The text_form:: qualifier is needed: inside this namespace the plain name finds this
// one-argument function, which hides the helper.
const LocationText& text_of(int number) { return text_form::text_of(texts(), number); }

// Titles and line counts are compared only here. The other loops run over however many lines a
// block has, so a missing line need not fail there.
TEST(LocationTexts156_186, RowsInOrderWithTheirTitlesAndLineCounts) { EXPECT_TRUE(has_rows_of(texts(), facts)); }

TEST(LocationTexts156_186, EveryLineHasItsWidthIndentAndPadding) {
  for (const auto& f : facts) {
    const auto& lines = text_of(f.number).description_lines;
    // The rift's hall breaks its lines before the words pass 75 characters,
    // though its lines are padded on to 79.
    const int limit = f.number == rift_hall ? f.indent + rift_longest : f.width;
    // k counts from 1 to match the keys of longer, which makes lines[k - 1] the current line and
    // lines[k] the next one.
    for (int k = 1; k <= static_cast<int>(lines.size()); ++k) {
      SCOPED_TRACE(where(f.number, k));
      const auto line = lines[k - 1];
      if (const auto it = f.longer.find(k); it != f.longer.end()) {
        EXPECT_TRUE(has_own_length(line, f.width, f.indent, it->second));
      } else {
        EXPECT_TRUE(has_width_and_indent(line, f.width, f.indent));
      }
      // A line is filled: the next line's first word would not have fitted
      // after its words.
      if (k < static_cast<int>(lines.size()) && line.back() == ' ') {
        // A line without trailing space has no room left and is skipped. For the rift's hall the
        // limit is 3 + 75 = 78; using 79 would allow words of 76 and could report its proper
        // breaks as early.
        EXPECT_TRUE(is_not_broken_early(line, lines[k], f.indent, limit));
      }
    }
  }
}

// Complements the width check, which padding alone could satisfy: a block declared too wide would
// pass there but fail here.
TEST(LocationTexts156_186, WiderBlocksAreAsWideAsTheirLongestWords) {
  for (const auto& f : facts) {
    if (f.width <= 75 || f.number == rift_hall) continue;
    SCOPED_TRACE(where(f.number));
    // The index of the last non-space plus one is the length without padding, indent included. A
    // line of spaces only gives 0, since npos + 1 wraps around.
    int longest = 0;
    for (const auto line : text_of(f.number).description_lines)
      longest = std::max(longest, static_cast<int>(line.find_last_not_of(' ') + 1));
    EXPECT_EQ(longest, f.width);
  }
}

TEST(LocationTexts156_186, RiftHallLinesHoldTheirLengths) {
  const auto& lines = text_of(rift_hall).description_lines;
  // Stops the test before lines.back(), which must not be called on an empty block.
  ASSERT_FALSE(lines.empty());
  // The last line is left out because its 46 characters lie below the shortest length allowed for
  // the others.
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    SCOPED_TRACE("line " + std::to_string(k + 1));
    const auto words = static_cast<int>(words_of(lines[k]).size());
    EXPECT_GE(words, rift_shortest) << "[" << lines[k] << "]";
    EXPECT_LE(words, rift_longest) << "[" << lines[k] << "]";
  }
  EXPECT_EQ(static_cast<int>(words_of(lines.back()).size()), rift_last) << "[" << lines.back() << "]";
}

TEST(LocationTexts156_186, PrintableBytesAndSingleSpaces) {
  for (const auto& f : facts) {
    SCOPED_TRACE(where(f.number));
    for (const auto line : text_of(f.number).description_lines) {
      EXPECT_TRUE(has_only_printable_bytes(line));
      EXPECT_TRUE(has_single_spaces(line));
    }
  }
}

TEST(LocationTexts156_186, QuotedLinesStandByteForByte) {
  for (const auto& q : quoted) EXPECT_TRUE(stands_as_quoted(texts(), q));
}

// Lines are joined into prose first, since a sentence can run over a line break and a capital at a
// line start proves nothing by itself.
TEST(LocationTexts156_186, ProseNamesNoDirectionAndCapitalisesOnlySentenceStarts) {
  for (const auto& f : facts) {
    SCOPED_TRACE(where(f.number));
    EXPECT_TRUE(has_plain_prose(prose_of(text_of(f.number).description_lines)));
  }
}

TEST(LocationTexts156_186, ExaminableGroupsStandInTheirCommandsWords) {
  for (const auto& e : examinables) {
    SCOPED_TRACE(std::string(e.command));
    const auto& lines = text_of(e.number).description_lines;
    // Guards the index e.line - 1 below; a failure ends the whole test, so later entries are not
    // examined.
    ASSERT_GE(static_cast<int>(lines.size()), e.line);
    const auto object = object_of(e.command);
    // Takes the last word of the object: "blind beings" gives "beings". For "humanoids" rfind
    // finds no space, npos + 1 wraps to 0 and the whole object is kept.
    const auto noun = object.substr(object.rfind(' ') + 1);
    const auto prose = prose_of(lines);
    // Lowered because the text has "Blind" with a capital at the sentence start, while the object
    // is in lower case.
    EXPECT_TRUE(names_phrase(lower(prose), object));
    // Searched in the prose as it stands, so the noun itself has to be in lower case there.
    EXPECT_TRUE(names_phrase(prose, noun));
    // Searches a single line, so "Blind" and its noun may not be parted by a line break, and a
    // space must follow the noun.
    EXPECT_NE(lines[e.line - 1].find(". Blind " + noun + " "), std::string_view::npos) << lines[e.line - 1];
  }
}

TEST(LocationTexts156_186, EachHallNamesItsBlindOnes) {
  for (const auto& f : facts) {
    if (f.group.empty()) continue;
    SCOPED_TRACE(where(f.number));
    // Searches the joined prose, so the group may be split over two lines, and lowering it accepts
    // "Blind" at a sentence start.
    EXPECT_TRUE(names_phrase(lower(prose_of(text_of(f.number).description_lines)), f.group));
  }
}

}  // namespace
