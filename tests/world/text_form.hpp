#pragma once
// Checks of the stored form of the game's prose: widths, indents, padding,
// bytes, spacing, capitals, direction words. Each returns an
// AssertionResult, so that a test can also show that a check rejects the
// fault it names.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "world/location_text.hpp"

namespace text_form {

// Letters as the checks count them: A to Z in either case.
bool is_letter(char c);

// The line without its indent and its trailing padding.
std::string_view words_of(std::string_view line);

// The first word of the line, after its indent.
std::string_view first_word(std::string_view line);

std::string lower(std::string_view text);

// The object of a command in the words the prose uses for it: "EXAMINE
// GHOSTLY FACES" gives "ghostly faces".
std::string object_of(std::string_view command);

// "location 12", or "location 12, line 3", for traces and messages.
std::string where(int number, int line = 0);

// The row of the given location among a region's rows; throws
// std::out_of_range if there is none.
const world::LocationText& text_of(const std::vector<world::LocationText>& rows, int number);

// The row is the given location's: its number, its title and its number of
// description lines.
testing::AssertionResult is_row_of(const world::LocationText& row, int number, std::string_view title, int lines);

// The rows are the table's, one for one and in its order. Each entry of the
// table has `number`, `title` and `lines`.
template <class Table>
testing::AssertionResult has_rows_of(const std::vector<world::LocationText>& rows, const Table& table) {
  if (rows.size() != static_cast<std::size_t>(std::size(table)))
    return testing::AssertionFailure() << rows.size() << " rows for " << std::size(table) << " locations";
  auto failure = testing::AssertionFailure();
  bool failed = false;
  auto row = rows.begin();
  for (const auto& entry : table) {
    if (const auto result = is_row_of(*row++, entry.number, entry.title, entry.lines); !result) {
      failure << result.message() << '\n';
      failed = true;
    }
  }
  return failed ? failure : testing::AssertionSuccess();
}

// A line of a location's description as it must stand, byte for byte; the
// line is counted from 1.
struct QuotedLine {
  int number;
  int line;
  std::string_view text;
};

testing::AssertionResult stands_as_quoted(const std::vector<world::LocationText>& rows, const QuotedLine& quoted);

// The line is `width` bytes long, starts with exactly `indent` spaces
// followed by a word, and is padded with trailing spaces up to the width.
// With `own_length` the line is instead longer than `width` and ends in a
// word (no trailing space).
testing::AssertionResult has_width_and_indent(std::string_view line, int width, int indent, bool own_length = false);

// A line that runs past its block's width: `indent` spaces, words up to its
// last byte, and exactly `length` bytes in all, more than `width`.
testing::AssertionResult has_own_length(std::string_view line, int width, int indent, int length);

// Special bytes of one block: line (from 1) -> column (from 1, indent
// included) -> byte.
using Specials = std::map<int, std::map<int, unsigned char>>;

// The special bytes of one line of a block, none if it has none.
std::map<int, unsigned char> specials_of(const Specials& specials, int line);

// Every byte is printable ASCII (32 to 126) except the given special bytes
// at their 1-based columns, which must be there exactly.
testing::AssertionResult has_only_printable_bytes(std::string_view line,
                                                  const std::map<int, unsigned char>& specials = {});

// Between the indent and the trailing padding, words are separated by
// single spaces.
testing::AssertionResult has_single_spaces(std::string_view line);

// Every `dash` byte of the lines stands either between two letters (a
// dash joining two words, as in "fire-yet") or between two spaces, and the
// lines hold exactly `joined` of the first kind and `spaced` of the second.
testing::AssertionResult has_dashes(const std::vector<std::string_view>& lines, char dash, int joined, int spaced);

// Besides letters and spaces, the line holds only bytes of `punctuation`.
testing::AssertionResult has_only_letters_and(std::string_view line, std::string_view punctuation);

// The line was broken only because the next line's first word would not
// have fitted: the line's words after `indent` columns, a space and that
// word take more than `room` columns.
testing::AssertionResult is_not_broken_early(std::string_view line, std::string_view next, int indent, int room);

// The words of the lines, joined by single spaces.
std::string prose_of(const std::vector<std::string_view>& lines);

// No word of the prose starts with north, east, south or west (any case),
// except the given phrases (e.g. "southern path").
testing::AssertionResult names_no_direction(const std::string& prose, const std::vector<std::string>& allowed = {});

// Every capital letter starts a sentence (the first letter of the prose, or
// the first after '.', '!' or '?'), or lies inside one of the allowed names.
testing::AssertionResult has_capitals_only_at_sentence_start(const std::string& prose,
                                                             const std::vector<std::string>& names = {});

// Both of the above: the prose names no direction but the allowed phrases,
// and capitalises only sentence starts and the given names.
testing::AssertionResult has_plain_prose(const std::string& prose, const std::vector<std::string>& names = {},
                                         const std::vector<std::string>& allowed_directions = {});

// The prose ends with a full stop, not inside a sentence.
testing::AssertionResult ends_a_sentence(const std::string& prose);

// The prose names the phrase in lower case, as whole words.
testing::AssertionResult names_phrase(const std::string& prose, std::string_view phrase);

// The phrase opens a sentence that follows another: the prose holds ". ",
// the phrase and a space.
testing::AssertionResult opens_a_sentence(const std::string& prose, std::string_view phrase);

}  // namespace text_form
