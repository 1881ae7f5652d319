// Form of the texts of locations 156 to 186: the dark chambers of the blind
// ones, the torch-lit halls of gold and the rift at the very end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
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
  std::map<int, int> longer;  // line -> its own length, past the width
  std::string_view group;     // the blind ones who haunt the place
};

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
constexpr int rift_longest = 75;
constexpr int rift_last = 46;

struct Quoted {
  int number;
  int line;
  std::string_view text;
};

const std::vector<Quoted> quoted = {
    {159, 2, "    every faint glimmer of light. Blind humanoids gather around, their empty  "},
    {162, 2, "    each torch casting radiant reflections. Blind beings shuffle along, hands"},
};

// The groups an examine command answers here, in the words of the command,
// and the line that names them after a sentence-opening "Blind".
struct Examinable {
  int number;
  std::string_view command;
  int line;
};

const std::vector<Examinable> examinables = {
    {159, "EXAMINE HUMANOIDS", 2},
    {162, "EXAMINE BLIND BEINGS", 2},
};

const std::vector<LocationText>& texts() {
  static const std::vector<LocationText> rows = world::location_texts_156_186();
  return rows;
}

const LocationText& text_of(int number) {
  const auto& rows = texts();
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.number == number; });
  if (it == rows.end()) throw std::out_of_range("no text for location " + std::to_string(number));
  return *it;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view words_of(std::string_view line) {
  const auto start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  return line.substr(start, line.find_last_not_of(' ') - start + 1);
}

std::string_view first_word(std::string_view line) {
  const auto words = words_of(line);
  return words.substr(0, words.find(' '));
}

TEST(LocationTexts156_186, RowsInOrderWithTheirTitlesAndLineCounts) {
  const auto& rows = texts();
  ASSERT_EQ(rows.size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    SCOPED_TRACE("location " + std::to_string(facts[i].number));
    EXPECT_EQ(rows[i].number, facts[i].number);
    EXPECT_EQ(rows[i].title, facts[i].title);
    EXPECT_EQ(static_cast<int>(rows[i].description_lines.size()), facts[i].lines);
  }
}

TEST(LocationTexts156_186, EveryLineHasItsWidthIndentAndPadding) {
  for (const auto& f : facts) {
    const auto& lines = text_of(f.number).description_lines;
    // The rift's hall breaks its lines before the words pass 75 characters,
    // though its lines are padded on to 79.
    const int limit = f.number == rift_hall ? f.indent + rift_longest : f.width;
    for (int k = 1; k <= static_cast<int>(lines.size()); ++k) {
      SCOPED_TRACE("location " + std::to_string(f.number) + " line " + std::to_string(k));
      const auto line = lines[k - 1];
      if (const auto it = f.longer.find(k); it != f.longer.end()) {
        EXPECT_TRUE(has_width_and_indent(line, f.width, f.indent, true));
        EXPECT_EQ(static_cast<int>(line.size()), it->second);
      } else {
        EXPECT_TRUE(has_width_and_indent(line, f.width, f.indent));
      }
      // A line is filled: the next line's first word would not have fitted
      // after its words.
      if (k < static_cast<int>(lines.size()) && line.back() == ' ') {
        const auto used = static_cast<int>(f.indent + words_of(line).size());
        const auto next = static_cast<int>(first_word(lines[k]).size());
        EXPECT_GT(used + 1 + next, limit) << "[" << line << "] could take [" << first_word(lines[k]) << "]";
      }
    }
  }
}

TEST(LocationTexts156_186, WiderBlocksAreAsWideAsTheirLongestWords) {
  for (const auto& f : facts) {
    if (f.width <= 75 || f.number == rift_hall) continue;
    SCOPED_TRACE("location " + std::to_string(f.number));
    int longest = 0;
    for (const auto line : text_of(f.number).description_lines)
      longest = std::max(longest, static_cast<int>(line.find_last_not_of(' ') + 1));
    EXPECT_EQ(longest, f.width);
  }
}

TEST(LocationTexts156_186, RiftHallLinesHoldTheirLengths) {
  const auto& lines = text_of(rift_hall).description_lines;
  ASSERT_FALSE(lines.empty());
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
    SCOPED_TRACE("location " + std::to_string(f.number));
    for (const auto line : text_of(f.number).description_lines) {
      EXPECT_TRUE(has_only_printable_bytes(line));
      EXPECT_TRUE(has_single_spaces(line));
    }
  }
}

TEST(LocationTexts156_186, QuotedLinesStandByteForByte) {
  for (const auto& q : quoted) {
    SCOPED_TRACE("location " + std::to_string(q.number));
    const auto& lines = text_of(q.number).description_lines;
    ASSERT_GE(static_cast<int>(lines.size()), q.line);
    EXPECT_EQ(lines[q.line - 1], q.text);
  }
}

TEST(LocationTexts156_186, ProseNamesNoDirectionAndCapitalisesOnlySentenceStarts) {
  for (const auto& f : facts) {
    SCOPED_TRACE("location " + std::to_string(f.number));
    const auto prose = prose_of(text_of(f.number).description_lines);
    EXPECT_TRUE(names_no_direction(prose));
    EXPECT_TRUE(has_capitals_only_at_sentence_start(prose));
  }
}

TEST(LocationTexts156_186, ExaminableGroupsStandInTheirCommandsWords) {
  for (const auto& e : examinables) {
    SCOPED_TRACE(std::string(e.command));
    const auto& lines = text_of(e.number).description_lines;
    ASSERT_GE(static_cast<int>(lines.size()), e.line);
    const auto object = lower(e.command.substr(e.command.find(' ') + 1));
    const auto noun = object.substr(object.rfind(' ') + 1);
    const auto prose = prose_of(lines);
    EXPECT_TRUE(names_phrase(lower(prose), object));
    EXPECT_TRUE(names_phrase(prose, noun));
    EXPECT_NE(lines[e.line - 1].find(". Blind " + noun + " "), std::string_view::npos) << lines[e.line - 1];
  }
}

TEST(LocationTexts156_186, EachHallNamesItsBlindOnes) {
  for (const auto& f : facts) {
    if (f.group.empty()) continue;
    SCOPED_TRACE("location " + std::to_string(f.number));
    EXPECT_TRUE(names_phrase(lower(prose_of(text_of(f.number).description_lines)), f.group));
  }
}

}  // namespace
