/*
 * Judges fixed-width text and answers with a gtest result whose failure message quotes the text at
 * fault. Checks of a line's shape read its raw bytes, indent and padding included, while those
 * about words first go through words_of, which strips both. Checks of sentences and phrases expect
 * the one string that prose_of joins from a block, since either may cross a line break. Lines and
 * columns count from 1 in arguments and messages, and are turned into indexes from 0 where the
 * text is read. No check changes state that another one relies on, so they can be called in any
 * order.
 */
#include "text_form.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace text_form {
namespace {

// The pointer leads into `rows` and holds only while that vector lives unchanged. With duplicate
// numbers the first row wins. A missing row gives null, which text_of turns into an exception and
// stands_as_quoted into a failure.
const world::LocationText* find_row(const std::vector<world::LocationText>& rows, int number) {
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.number == number; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// The ranges are plain ASCII and independent of the locale, so bytes such as 0x97 or 0xE1 are no
// letters, whether char is signed or not.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string_view words_of(std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  // An empty or blank line has no first word byte. Leaving here keeps npos out of the length
  // computed below.
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(' ');
  // For "    a b  " first is 4 and last is 6, which gives the 3 bytes "a b". The result is a view
  // into the caller's text and must not outlive it.
  return line.substr(first, last - first + 1);
}

std::string_view first_word(std::string_view line) {
  const auto words = words_of(line);
  // A line of one word has no space left after words_of, so find gives npos and substr returns the
  // whole word. A blank line gives an empty view.
  return words.substr(0, words.find(' '));
}

std::string lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values other than EOF, which a byte above 127 can be as
  // a plain char, hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Cuts off the first word only. Without a space, npos + 1 wraps to 0 and the whole command is
// returned in lower case.
std::string object_of(std::string_view command) { return lower(command.substr(command.find(' ') + 1)); }

std::string where(int number, int line) {
  return "location " + std::to_string(number) + (line ? ", line " + std::to_string(line) : "");
}

// The reference leads into `rows`, so the vector must outlive its use.
const world::LocationText& text_of(const std::vector<world::LocationText>& rows, int number) {
  const auto* row = find_row(rows, number);
  if (row == nullptr) throw std::out_of_range("no text for " + where(number));
  return *row;
}

// Compares number, title and line count in that order and reports the first difference, so a
// misplaced row is named as such and not as a wrong title.
testing::AssertionResult is_row_of(const world::LocationText& row, int number, std::string_view title, int lines) {
  const int count = static_cast<int>(row.description_lines.size());
  if (row.number != number)
    return testing::AssertionFailure() << "row of location " << row.number << " where " << where(number) << " belongs";
  if (row.title != title)
    return testing::AssertionFailure() << where(number) << " is titled \"" << row.title << "\" instead of \"" << title
                                       << "\"";
  if (count != lines)
    return testing::AssertionFailure() << where(number) << " has " << count << " lines instead of " << lines;
  return testing::AssertionSuccess();
}

testing::AssertionResult stands_as_quoted(const std::vector<world::LocationText>& rows, const QuotedLine& quoted) {
  const auto* row = find_row(rows, quoted.number);
  if (row == nullptr) return testing::AssertionFailure() << "no text for " << where(quoted.number);
  const auto& lines = row->description_lines;
  if (quoted.line < 1 || quoted.line > static_cast<int>(lines.size()))
    return testing::AssertionFailure() << where(quoted.number) << " has " << lines.size() << " lines, no line "
                                       << quoted.line;
  const auto line = lines[static_cast<std::size_t>(quoted.line - 1)];
  // Indent and trailing padding take part in the comparison, so a quote that lacks one space at
  // its end does not match.
  if (line != quoted.text)
    return testing::AssertionFailure() << where(quoted.number, quoted.line) << " is\n  [" << line
                                       << "]\ninstead of\n  [" << quoted.text << "]";
  return testing::AssertionSuccess();
}

// Tests the length first and the indent second. Without `own_length` the length must equal the
// width; with it the line must exceed the width, and equal length is already a failure.
testing::AssertionResult has_width_and_indent(std::string_view line, int width, int indent, bool own_length) {
  const int length = static_cast<int>(line.size());
  if (own_length) {
    if (length <= width)
      return testing::AssertionFailure() << "line of " << length << " should be longer than " << width << ": [" << line
                                         << "]";
    // For a width of 0 or more, the test above has already turned away an empty line, so back()
    // has a byte to read.
    if (line.back() == ' ')
      return testing::AssertionFailure() << "a line longer than its width ends in a space: [" << line << "]";
  } else if (length != width) {
    return testing::AssertionFailure() << "line of " << length << " instead of " << width << ": [" << line << "]";
  }
  const auto first = line.find_first_not_of(' ');
  // A blank line fails even at the right width, because no word follows its indent; the message
  // then gives its full length as the indent.
  if (first == std::string_view::npos || static_cast<int>(first) != indent)
    return testing::AssertionFailure() << "indent of "
                                       << (first == std::string_view::npos ? length : static_cast<int>(first))
                                       << " instead of " << indent << ": [" << line << "]";
  return testing::AssertionSuccess();
}

testing::AssertionResult has_own_length(std::string_view line, int width, int indent, int length) {
  // The general form is tested first and its own message handed on, so a short, padded or wrongly
  // indented line is reported as that and not as a wrong length.
  if (const auto form = has_width_and_indent(line, width, indent, true); !form) return form;
  if (static_cast<int>(line.size()) != length)
    return testing::AssertionFailure() << "line of " << line.size() << " instead of " << length << ": [" << line << "]";
  return testing::AssertionSuccess();
}

std::map<int, unsigned char> specials_of(const Specials& specials, int line) {
  // find leaves the map as it is, while operator[] would insert an entry and cannot be used on a
  // const map.
  const auto it = specials.find(line);
  return it == specials.end() ? std::map<int, unsigned char>{} : it->second;
}

testing::AssertionResult has_only_printable_bytes(std::string_view line, const std::map<int, unsigned char>& specials) {
  // The first pass demands that each special byte stands at its column, so a missing one is a
  // failure too. The bounds are tested before the byte is read.
  for (const auto& [column, byte] : specials) {
    if (column < 1 || column > static_cast<int>(line.size()) || static_cast<unsigned char>(line[column - 1]) != byte)
      return testing::AssertionFailure() << "byte " << static_cast<int>(byte) << " missing at column " << column
                                         << ": [" << line << "]";
  }
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const int column = static_cast<int>(i) + 1;
    // The first pass has already matched this column against its expected byte, so the printable
    // range does not apply to it.
    if (specials.count(column)) continue;
    if (byte < 32 || byte > 126)
      return testing::AssertionFailure() << "byte " << static_cast<int>(byte) << " at column " << column << ": ["
                                         << line << "]";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult has_single_spaces(std::string_view line) {
  // Indent and padding are runs of spaces themselves and would count as doubled if they were not
  // cut off first.
  const auto words = words_of(line);
  const auto at = words.find("  ");
  if (at != std::string_view::npos)
    return testing::AssertionFailure() << "doubled space inside the words: [" << line << "]";
  return testing::AssertionSuccess();
}

// Sorts each dash by its two neighbours and compares the totals after the last line. The lines are
// taken one by one, so a dash at a line's end is not joined to the word that begins the next.
testing::AssertionResult has_dashes(const std::vector<std::string_view>& lines, char dash, int joined, int spaced) {
  // This result is a failure from the start and merely collects messages, so a separate flag has
  // to record whether something went wrong.
  auto failure = testing::AssertionFailure();
  bool failed = false;
  int between_letters = 0;
  int between_spaces = 0;
  for (const auto line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != dash) continue;
      // A dash in the first or last byte lacks a neighbour. It falls through to the misplaced
      // case, and the bounds are tested before either neighbour is read.
      const bool inside = i > 0 && i + 1 < line.size();
      if (inside && is_letter(line[i - 1]) && is_letter(line[i + 1])) {
        ++between_letters;
      } else if (inside && line[i - 1] == ' ' && line[i + 1] == ' ') {
        ++between_spaces;
      } else {
        // A misplaced dash is in neither total, so one fault can yield two messages: "    a-" with
        // one joined dash expected reports the dash and then a count of 0 instead of 1.
        failure << "dash byte " << static_cast<int>(static_cast<unsigned char>(dash)) << " at column " << i + 1
                << " neither joins two words nor stands between spaces: [" << line << "]\n";
        failed = true;
      }
    }
  }
  if (between_letters != joined || between_spaces != spaced) {
    failure << between_letters << " dashes joining two words and " << between_spaces << " between spaces instead of "
            << joined << " and " << spaced;
    failed = true;
  }
  return failed ? failure : testing::AssertionSuccess();
}

// Digits and bytes outside ASCII fail like other marks unless `punctuation` lists them.
testing::AssertionResult has_only_letters_and(std::string_view line, std::string_view punctuation) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (is_letter(c) || c == ' ' || punctuation.find(c) != std::string_view::npos) continue;
    return testing::AssertionFailure() << "byte " << static_cast<int>(static_cast<unsigned char>(c)) << " at column "
                                       << i + 1 << " is no letter, space or one of \"" << punctuation << "\": [" << line
                                       << "]";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult is_not_broken_early(std::string_view line, std::string_view next, int indent, int room) {
  const auto next_word = first_word(next);
  const auto used = indent + static_cast<int>(words_of(line).size());
  // The indent counts against the room. With indent 1, 73 bytes of words and room 79, a next word
  // of 4 letters gives 74 + 1 + 4 = 79 and would have fitted; one of 5 gives 80 and the break
  // stands.
  if (used + 1 + static_cast<int>(next_word.size()) <= room)
    return testing::AssertionFailure() << "\"" << next_word << "\" would fit on: [" << line << "]";
  return testing::AssertionSuccess();
}

std::string prose_of(const std::vector<std::string_view>& lines) {
  std::string prose;
  for (const auto line : lines) {
    const auto words = words_of(line);
    // Skipping blank lines keeps two separators from meeting, so the result has no space at its
    // start, its end or doubled at a seam.
    if (words.empty()) continue;
    if (!prose.empty()) prose += ' ';
    prose += words;
  }
  return prose;
}

// Blanks out the allowed phrases in a lower-case copy, then looks for the four words at the start
// of each remaining word.
testing::AssertionResult names_no_direction(const std::string& prose, const std::vector<std::string>& allowed) {
  std::string text = lower(prose);
  for (const auto& phrase : allowed) {
    const auto lowered = lower(phrase);
    // Underscores of the same length keep positions in the copy equal to those in `prose`, which
    // the failure message quotes from.
    for (auto at = text.find(lowered); at != std::string::npos; at = text.find(lowered, at + 1))
      text.replace(at, lowered.size(), std::string(lowered.size(), '_'));
  }
  static const char* const words[] = {"north", "east", "south", "west"};
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A match counts only where a word begins: "feasts" holds "east" after a letter and passes.
    if (i > 0 && is_letter(text[i - 1])) continue;
    for (const char* word : words) {
      // Just the length of the direction word is compared, so longer words such as "eastern" and
      // "westward" are caught too.
      if (text.compare(i, std::char_traits<char>::length(word), word) == 0)
        return testing::AssertionFailure() << "direction word at \"" << prose.substr(i, 20) << "\" in: " << prose;
    }
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult has_capitals_only_at_sentence_start(const std::string& prose,
                                                             const std::vector<std::string>& names) {
  std::string text = prose;
  for (const auto& name : names) {
    // Capitals inside a name become a small x, which keeps the length and thus the positions for
    // the message. The name must match in full: with "Serpent God" allowed, "Serpent" alone inside
    // a sentence still fails.
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
      for (std::size_t k = 0; k < name.size(); ++k)
        if (std::isupper(static_cast<unsigned char>(text[at + k]))) text[at + k] = 'x';
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!std::isupper(static_cast<unsigned char>(text[i]))) continue;
    // Steps back over spaces, quotes and opening brackets to the mark that ended the sentence
    // before. In `Why? "Hush."` the H passes the quote and the space and reaches the question
    // mark, so it counts as a start.
    std::size_t j = i;
    while (j > 0 && (text[j - 1] == ' ' || text[j - 1] == '"' || text[j - 1] == '\'' || text[j - 1] == '(')) --j;
    const bool sentence_start = j == 0 || text[j - 1] == '.' || text[j - 1] == '!' || text[j - 1] == '?';
    if (!sentence_start)
      return testing::AssertionFailure() << "capital inside a sentence at \"" << prose.substr(i, 20)
                                         << "\" in: " << prose;
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult has_plain_prose(const std::string& prose, const std::vector<std::string>& names,
                                         const std::vector<std::string>& allowed_directions) {
  // Both checks run before either is judged, so prose with both faults reports them together. The
  // allowed directions do not excuse capitals, nor do the names excuse directions.
  const auto directions = names_no_direction(prose, allowed_directions);
  const auto capitals = has_capitals_only_at_sentence_start(prose, names);
  if (directions && capitals) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure();
  if (!directions) failure << directions.message();
  if (!directions && !capitals) failure << '\n';
  if (!capitals) failure << capitals.message();
  return failure;
}

testing::AssertionResult ends_a_sentence(const std::string& prose) {
  // Empty prose fails, and testing for it first keeps back() from being called on an empty string.
  // Prose ending in '!', '?' or a closing quote fails as well.
  if (prose.empty() || prose.back() != '.')
    return testing::AssertionFailure() << "the block ends inside a sentence: " << prose;
  return testing::AssertionSuccess();
}

testing::AssertionResult names_phrase(const std::string& prose, std::string_view phrase) {
  // The search goes on after a hit inside a longer word, so "ledgers" does not hide a later
  // "ledger". Letter case must match.
  for (auto at = prose.find(phrase); at != std::string::npos; at = prose.find(phrase, at + 1)) {
    const bool starts = at == 0 || !is_letter(prose[at - 1]);
    const auto end = at + phrase.size();
    const bool ends = end >= prose.size() || !is_letter(prose[end]);
    if (starts && ends) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "\"" << phrase << "\" is not named in: " << prose;
}

testing::AssertionResult opens_a_sentence(const std::string& prose, std::string_view phrase) {
  // The closing space in the search keeps longer words out, but a phrase followed directly by a
  // comma or full stop is not found either.
  if (prose.find(". " + std::string(phrase) + " ") == std::string::npos)
    return testing::AssertionFailure() << "no sentence opens with \"" << phrase << "\" in: " << prose;
  return testing::AssertionSuccess();
}

}  // namespace text_form
