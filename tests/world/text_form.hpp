#pragma once
// Checks of the stored form of the game's prose: widths, indents, padding,
// bytes, spacing, capitals, direction words. Each returns an
// AssertionResult, so that a test can also show that a check rejects the
// fault it names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace text_form {

// The line is `width` bytes long, starts with exactly `indent` spaces
// followed by a word, and is padded with trailing spaces up to the width.
// With `own_length` the line is instead longer than `width` and ends in a
// word (no trailing space).
testing::AssertionResult has_width_and_indent(std::string_view line, int width, int indent,
                                              bool own_length = false);

// Every byte is printable ASCII (32 to 126) except the given special bytes
// at their 1-based columns, which must be there exactly.
testing::AssertionResult has_only_printable_bytes(std::string_view line,
                                                  const std::map<int, unsigned char>& specials = {});

// Between the indent and the trailing padding, words are separated by
// single spaces.
testing::AssertionResult has_single_spaces(std::string_view line);

// The words of the lines, joined by single spaces.
std::string prose_of(const std::vector<std::string_view>& lines);

// No word of the prose starts with north, east, south or west (any case),
// except the given phrases (e.g. "southern path").
testing::AssertionResult names_no_direction(const std::string& prose,
                                            const std::vector<std::string>& allowed = {});

// Every capital letter starts a sentence (the first letter of the prose, or
// the first after '.', '!' or '?'), or lies inside one of the allowed names.
testing::AssertionResult has_capitals_only_at_sentence_start(const std::string& prose,
                                                             const std::vector<std::string>& names = {});

// The prose names the phrase in lower case, as whole words.
testing::AssertionResult names_phrase(const std::string& prose, std::string_view phrase);

}  // namespace text_form
