// The stored form of the texts of locations 94 to 124, the shrine of many
// gods and the caverns beneath it, checked line by line against what each
// block must be: its title, its number of lines, its width and indent, the
// one line that runs past its width, the dash byte of the stone circle and
// the things each description has to name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "text_form.hpp"
#include "world/location_text.hpp"

namespace {

using namespace text_form;

constexpr unsigned char dash = 0x96;

struct Facts {
  int number;
  std::string_view title;
  int lines;
  int width;
  int indent;
  bool ends_in_space;  // every line keeps at least one trailing space
  int long_line;       // the line (from 1) that runs past the width, 0 for none
  int long_length;     // that line's own length
  Specials specials;
  bool has_hyphen;                 // a plain hyphen joins two words
  std::vector<std::string> named;  // what the prose names, in lower case
};

const std::vector<Facts> facts = {
    {94, "The Chamber of Eternal Flames", 4, 75, 4, false, 0, 0, {}, false, {"statue", "bowl"}},
    {95, "The God of Beasts Shrine", 3, 75, 4, false, 0, 0, {}, true, {"beast-headed god"}},
    {96, "The Pit of the Serpent God", 3, 75, 4, false, 0, 0, {}, false, {"pit", "serpent god"}},
    {97, "The Pool of Offerings", 4, 75, 4, false, 0, 0, {}, false, {"pool"}},
    {98, "The Throne of Bone", 4, 75, 4, false, 0, 0, {}, false, {"throne", "shriveled offerings", "old priest"}},
    {99, "The Chamber of Sacred Feathers", 3, 75, 4, false, 0, 0, {}, false, {"feathers"}},
    {100, "The Rotting Armory", 4, 75, 4, false, 0, 0, {}, false, {"war god"}},
    {101, "The Chamber of Eternal Night", 4, 75, 4, false, 0, 0, {}, false, {"candle"}},
    {102, "The Room of Sacred Mirrors", 3, 75, 4, false, 0, 0, {}, false, {"mirrors"}},
    {103, "The Veiled Goddess Shrine", 3, 75, 4, false, 0, 0, {}, false, {"goddess"}},
    {104, "The Obsidian Gate", 3, 75, 4, false, 0, 0, {}, false, {"gate"}},
    {105, "The Room of the Silent Choir", 4, 75, 4, false, 0, 0, {}, false, {"shriveled offerings"}},
    {106, "The Stone Circle of Judgment", 3, 75, 4, false, 0, 0, {{2, {{60, dash}}}}, false, {"circle"}},
    {107, "The Hall of Weeping Waters", 3, 72, 1, true, 0, 0, {}, false, {"pools"}},
    {108, "The Shrine of Forgotten Faces", 4, 72, 1, true, 0, 0, {}, false, {"masks"}},
    {109, "The Last Offering", 4, 75, 4, false, 2, 76, {}, false, {"altar", "old priest"}},
    {110, "The Gaping Maw", 5, 75, 4, false, 0, 0, {}, false, {"corridor", "arched doorway"}},
    {111, "The Bat Roost", 4, 75, 4, false, 0, 0, {}, false, {"bats"}},
    {112, "The Ghoul's Den", 4, 75, 4, false, 0, 0, {}, false, {"ghoul"}},
    {113, "The Dripping Vault", 3, 75, 4, false, 0, 0, {}, false, {"puddles"}},
    {114, "The Hollow Chamber", 3, 75, 4, false, 0, 0, {}, false, {"darkness"}},
    {115, "The Watcher's Alcove", 3, 75, 4, false, 0, 0, {}, false, {"ancient statue", "entrance"}},
    {116, "The Echoing Cavern", 3, 75, 4, false, 0, 0, {}, false, {"footsteps"}},
    {117, "The Grim Shrine", 3, 75, 4, false, 0, 0, {}, false, {"altar"}},
    {118, "The Stagnant Pool", 3, 75, 4, false, 0, 0, {}, false, {"pool"}},
    {119, "The Skeletal Gateway", 3, 75, 4, false, 0, 0, {}, false, {"archway", "next chamber"}},
    {120, "The Chamber of Shadows", 3, 75, 4, false, 0, 0, {}, false, {"figures"}},
    {121, "The Ghoul's Feasting Hall", 3, 75, 4, false, 0, 0, {}, false, {"bloodstains"}},
    {122, "The Bloodstone Antechamber", 3, 75, 4, false, 0, 0, {}, false, {"slab"}},
    {123, "The Screaming Cavern", 3, 75, 4, false, 0, 0, {}, false, {"cavern"}},
    {124, "The Chamber of Rattling Chains", 3, 75, 4, false, 0, 0, {}, false, {"chains"}},
};

// The objects that answer an examine command, each only at its own location,
// and the words its description names it with.
struct Examinable {
  int number;
  std::string_view command;
  std::string phrase;
};

const Examinable examinables[] = {
    {95, "EXAMINE BEAST HEADED GOD", "beast-headed god"},
    {96, "EXAMINE SERPENT GOD", "serpent god"},
    {105, "EXAMINE SHRIVELED OFFERING", "shriveled offerings"},
    {115, "EXAMINE ANCIENT STATUE", "ancient statue"},
    {117, "EXAMINE ALTAR", "altar"},
};

const QuotedLine quoted_lines[] = {
    {95, 1, "    At the center of this room, a fearsome statue of a beast-headed god    "},
    {109, 2, "    last true followers of these gods. A single statue stares solemnly down,"},
};

// The texts under test; the first test shows that they line up with the facts
// row for row, so the others walk both side by side.
const std::vector<world::LocationText>& texts() {
  static const auto all = world::location_texts_094_124();
  return all;
}

const world::LocationText& text_of(int number) { return text_form::text_of(texts(), number); }

TEST(LocationTexts094_124, RowsMatchTheirLocations) { EXPECT_TRUE(has_rows_of(texts(), facts)); }

TEST(LocationTexts094_124, EveryLineHasTheFormOfItsBlock) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const auto& fact = facts[i];
    const auto& lines = texts()[i].description_lines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const int line_no = static_cast<int>(k) + 1;
      SCOPED_TRACE(where(fact.number, line_no));
      if (line_no == fact.long_line) {
        EXPECT_TRUE(has_own_length(lines[k], fact.width, fact.indent, fact.long_length));
      } else {
        EXPECT_TRUE(has_width_and_indent(lines[k], fact.width, fact.indent));
      }
      if (fact.ends_in_space) {
        EXPECT_EQ(lines[k].back(), ' ') << "[" << lines[k] << "]";
      }
      EXPECT_TRUE(has_only_printable_bytes(lines[k], specials_of(fact.specials, line_no)));
      EXPECT_TRUE(has_single_spaces(lines[k]));
    }
  }
}

TEST(LocationTexts094_124, QuotedLinesStandByteForByte) {
  for (const auto& quoted : quoted_lines) EXPECT_TRUE(stands_as_quoted(texts(), quoted));
}

// The 0x96 dash stands with a space on either side; a plain hyphen joins two
// words on one line and occurs only in the block that has one.
TEST(LocationTexts094_124, DashesStandWhereTheyBelong) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    SCOPED_TRACE(where(facts[i].number));
    const auto& lines = texts()[i].description_lines;
    for (const auto& [line_no, bytes] : facts[i].specials) {
      const auto line = lines.at(static_cast<std::size_t>(line_no - 1));
      for (const auto& entry : bytes) {
        const int column = entry.first;
        ASSERT_LT(static_cast<std::size_t>(column), line.size());
        EXPECT_EQ(line[column - 2], ' ') << "[" << line << "]";
        EXPECT_EQ(line[column], ' ') << "[" << line << "]";
      }
    }
    EXPECT_TRUE(has_dashes_between_letters(lines, "-", facts[i].has_hyphen));
  }
}

TEST(LocationTexts094_124, ProseNamesNoDirectionAndNoCapitalisedName) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    SCOPED_TRACE(where(facts[i].number));
    const auto prose = prose_of(texts()[i].description_lines);
    EXPECT_TRUE(has_plain_prose(prose));
    EXPECT_TRUE(ends_a_sentence(prose));
    for (const auto& phrase : facts[i].named) EXPECT_TRUE(names_phrase(prose, phrase));
  }
}

TEST(LocationTexts094_124, ExaminableObjectsAreNamedAtTheirLocation) {
  for (const auto& object : examinables) {
    SCOPED_TRACE(std::string(object.command));
    EXPECT_TRUE(names_phrase(prose_of(text_of(object.number).description_lines), object.phrase));
  }
}

// Lines are filled: each line but the last is broken only where the next
// word would not have fitted within the room the block leaves for words.
TEST(LocationTexts094_124, NoLineIsBrokenEarly) {
  ASSERT_EQ(texts().size(), facts.size());
  for (std::size_t i = 0; i < facts.size(); ++i) {
    const auto& fact = facts[i];
    const auto& lines = texts()[i].description_lines;
    const int room = fact.width - (fact.ends_in_space ? 1 : 0);
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      SCOPED_TRACE(where(fact.number, static_cast<int>(k) + 1));
      EXPECT_TRUE(is_not_broken_early(lines[k], lines[k + 1], fact.indent, room));
      EXPECT_NE(words_of(lines[k]).back(), '-') << "a word is split at the end of: [" << lines[k] << "]";
    }
  }
}

}  // namespace
