// Form of the texts of locations 125 to 155: the gateway where play begins,
// the grim chambers before it and the moonlit halls of the blind ones.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text_form.hpp"
#include "world/location_text.hpp"

namespace {

using namespace text_form;
using world::LocationText;

// How a dash stands in a description: nowhere, as " - " between words, or
// as a hyphen joining two words.
enum class Dash { none, spaced, joined };

struct Facts {
  int number;
  std::string_view title;
  int lines;
  int width;
  int indent;
  std::map<int, int> longer;  // line -> its own length, past the width
  std::set<int> full;         // lines whose words end exactly at the width
  Dash dash;
};

const std::vector<Facts> facts = {
    {125, "The Ghastly Throne", 3, 75, 4, {}, {2}, Dash::none},
    {126, "The Pit of Bones", 3, 75, 4, {}, {1}, Dash::none},
    {127, "The Whispering Chamber", 3, 75, 4, {}, {}, Dash::none},
    {128, "The Chamber of Rotten Offerings", 3, 75, 4, {}, {}, Dash::none},
    {129, "The Hall of Silent Screams", 3, 75, 4, {}, {}, Dash::none},
    {130, "The Bridge of Despair", 3, 75, 4, {}, {}, Dash::none},
    {131, "The Gateway to the Unknown", 3, 75, 4, {}, {}, Dash::spaced},
    {132, "The Silver-Threaded Hall", 3, 75, 4, {}, {}, Dash::joined},
    {133, "The Chamber of Forgotten Eyes", 3, 75, 4, {}, {2}, Dash::none},
    {134, "The Luminous Veil", 4, 75, 4, {}, {}, Dash::none},
    {135, "The Hall of Silent Wails", 3, 75, 4, {}, {}, Dash::none},
    {136, "The Darkened Mirror Room", 3, 75, 4, {{2, 76}}, {}, Dash::none},
    {137, "The Forgotten Gallery", 3, 75, 4, {}, {}, Dash::none},
    {138, "The Moonlit Fountain", 4, 75, 4, {}, {}, Dash::none},
    {139, "The Shadows' Alcove", 3, 75, 4, {}, {}, Dash::none},
    {140, "The Hall of Wandering Souls", 3, 75, 4, {}, {}, Dash::none},
    {141, "The Scrying Chamber", 3, 75, 4, {}, {}, Dash::none},
    {142, "The Silvered Web", 3, 75, 4, {}, {1}, Dash::none},
    {143, "The Pale Labyrinth", 3, 75, 4, {}, {}, Dash::none},
    {144, "The Chamber of Touch and Echo", 3, 75, 4, {}, {}, Dash::none},
    {145, "The Mirror Maze", 3, 75, 4, {{1, 76}}, {}, Dash::none},
    {146, "The Hall of Ebon Eyes", 3, 75, 4, {{1, 76}}, {}, Dash::none},
    {147, "The Corridor of Worn Footsteps", 3, 75, 4, {}, {}, Dash::none},
    {148, "The Chamber of Clawed Memories", 3, 75, 4, {}, {}, Dash::none},
    {149, "The Vault of Silent Shadows", 3, 75, 4, {}, {1}, Dash::none},
    {150, "The Passage of Bone and Dust", 3, 75, 4, {}, {}, Dash::none},
    {151, "The Twilight Altar", 3, 75, 4, {{1, 76}, {2, 76}}, {}, Dash::none},
    {152, "The Glistening Hallway", 3, 75, 4, {{1, 76}}, {}, Dash::none},
    {153, "The Whispering Pool", 3, 75, 4, {}, {}, Dash::none},
    {154, "The Flickering Path", 3, 75, 4, {{1, 77}, {2, 78}}, {}, Dash::none},
    {155, "The Maw of Empty Eyes", 3, 75, 4, {}, {}, Dash::none},
};

const std::vector<QuotedLine> quoted = {
    {151, 1, "    A stone altar stands in the center, covered in silver dust. Blind beings"},
    {152, 2, "    by mirrors on the ceiling. Blind humanoids with stretched, ashen limbs "},
};

// The objects an examine command answers here, in the words of the command.
struct Examinable {
  int number;
  std::string_view command;
  bool opens_sentence;  // the object's first word starts a sentence
};

const std::vector<Examinable> examinables = {
    {142, "EXAMINE BLIND FIGURES", true},
    {151, "EXAMINE STONE ALTAR", false},
    {152, "EXAMINE HUMANOIDS", false},
};

// Figures that stand in a description although no examine command answers
// them there.
const std::map<int, std::string> figures = {
    {132, "blind humanoids"}, {134, "blind figures"},   {136, "blind beings"},  {137, "blind humanoids"},
    {138, "blind figure"},    {140, "blind humanoids"}, {144, "blind beings"},  {145, "blind humanoids"},
    {147, "blind beings"},    {149, "blind figures"},   {150, "blind figures"}, {151, "blind beings"},
    {154, "blind figures"},   {155, "blind beings"},
};

const std::vector<LocationText>& texts() {
  static const std::vector<LocationText> rows = world::location_texts_125_155();
  return rows;
}

const LocationText& text_of(int number) { return text_form::text_of(texts(), number); }

TEST(LocationTexts125_155, RowsInOrderWithTheirTitles) { EXPECT_TRUE(has_rows_of(texts(), facts)); }

TEST(LocationTexts125_155, EveryLineHasItsWidthIndentAndPadding) {
  for (const auto& f : facts) {
    const auto& lines = text_of(f.number).description_lines;
    for (int k = 1; k <= static_cast<int>(lines.size()); ++k) {
      SCOPED_TRACE(where(f.number, k));
      const auto line = lines[k - 1];
      if (const auto it = f.longer.find(k); it != f.longer.end()) {
        EXPECT_TRUE(has_own_length(line, f.width, f.indent, it->second));
      } else {
        EXPECT_TRUE(has_width_and_indent(line, f.width, f.indent));
        // Words that reach the width leave no room for a trailing space;
        // every other line ends in at least one.
        EXPECT_EQ(line.back() != ' ', f.full.count(k) == 1) << "[" << line << "]";
      }
      // A line ending in padding is full: the next line's first word, with
      // its space, would not have fitted before the last column.
      if (k < static_cast<int>(lines.size()) && line.back() == ' ') {
        EXPECT_TRUE(is_not_broken_early(line, lines[k], f.indent, f.width - 1));
      }
    }
  }
}

TEST(LocationTexts125_155, BytesSpacingAndDashes) {
  for (const auto& f : facts) {
    SCOPED_TRACE(where(f.number));
    int spaced = 0;
    int joined = 0;
    int hyphens = 0;
    for (const auto line : text_of(f.number).description_lines) {
      EXPECT_TRUE(has_only_printable_bytes(line));
      EXPECT_TRUE(has_single_spaces(line));
      for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        EXPECT_TRUE(is_letter(c) || c == ' ' || c == '_' || c == '.' || c == ',' || c == '\'' || c == '-')
            << "byte " << static_cast<int>(static_cast<unsigned char>(c)) << " in [" << line << "]";
        if (c != '-') continue;
        ++hyphens;
        const bool spaces = i > 0 && i + 1 < line.size() && line[i - 1] == ' ' && line[i + 1] == ' ';
        const bool letters = i > 0 && i + 1 < line.size() && is_letter(line[i - 1]) && is_letter(line[i + 1]);
        spaced += spaces;
        joined += letters;
      }
    }
    switch (f.dash) {
      case Dash::none:
        EXPECT_EQ(hyphens, 0);
        break;
      case Dash::spaced:
        EXPECT_EQ(hyphens, 1);
        EXPECT_EQ(spaced, 1);
        break;
      case Dash::joined:
        EXPECT_EQ(hyphens, 1);
        EXPECT_EQ(joined, 1);
        break;
    }
  }
}

TEST(LocationTexts125_155, QuotedLinesStandByteForByte) {
  for (const auto& q : quoted) EXPECT_TRUE(stands_as_quoted(texts(), q));
}

TEST(LocationTexts125_155, ProseNamesNoDirectionAndCapitalisesOnlySentenceStarts) {
  for (const auto& f : facts) {
    SCOPED_TRACE(where(f.number));
    EXPECT_TRUE(has_plain_prose(prose_of(text_of(f.number).description_lines)));
  }
}

TEST(LocationTexts125_155, ExaminableObjectsStandInTheirCommandsWords) {
  for (const auto& e : examinables) {
    SCOPED_TRACE(std::string(e.command));
    const auto prose = prose_of(text_of(e.number).description_lines);
    const std::string object = object_of(e.command);
    if (e.opens_sentence) {
      std::string opening = object;
      opening[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(opening[0])));
      EXPECT_NE(prose.find(". " + opening + " "), std::string::npos) << prose;
    } else {
      EXPECT_TRUE(names_phrase(prose, object));
    }
  }
  // The blind figures of the web open its second sentence across the line
  // break: the capitalised first word ends line 1, the noun begins line 2.
  const auto& web = text_of(142).description_lines;
  ASSERT_GE(web.size(), 2u);
  EXPECT_TRUE(words_of(web[0]).ends_with(". Blind")) << web[0];
  EXPECT_EQ(first_word(web[1]), "figures");
}

TEST(LocationTexts125_155, FiguresWithoutAnExamineCommandStandInTheProse) {
  for (const auto& [number, figure] : figures) {
    SCOPED_TRACE(where(number));
    EXPECT_TRUE(names_phrase(lower(prose_of(text_of(number).description_lines)), figure));
  }
}

}  // namespace
