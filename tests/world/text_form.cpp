#include "text_form.hpp"

#include <cctype>

namespace text_form {
namespace {

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trimmed(std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = line.find_last_not_of(' ');
  return line.substr(first, last - first + 1);
}

}  // namespace

testing::AssertionResult has_width_and_indent(std::string_view line, int width, int indent,
                                              bool own_length) {
  const int length = static_cast<int>(line.size());
  if (own_length) {
    if (length <= width)
      return testing::AssertionFailure() << "line of " << length << " should be longer than " << width
                                         << ": [" << line << "]";
    if (line.back() == ' ')
      return testing::AssertionFailure() << "a line longer than its width ends in a space: [" << line << "]";
  } else if (length != width) {
    return testing::AssertionFailure() << "line of " << length << " instead of " << width << ": [" << line
                                       << "]";
  }
  const auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos || static_cast<int>(first) != indent)
    return testing::AssertionFailure() << "indent of "
                                       << (first == std::string_view::npos ? length : static_cast<int>(first))
                                       << " instead of " << indent << ": [" << line << "]";
  return testing::AssertionSuccess();
}

testing::AssertionResult has_only_printable_bytes(std::string_view line,
                                                  const std::map<int, unsigned char>& specials) {
  for (const auto& [column, byte] : specials) {
    if (column < 1 || column > static_cast<int>(line.size()) ||
        static_cast<unsigned char>(line[column - 1]) != byte)
      return testing::AssertionFailure() << "byte " << static_cast<int>(byte) << " missing at column " << column
                                         << ": [" << line << "]";
  }
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const int column = static_cast<int>(i) + 1;
    if (specials.count(column)) continue;
    if (byte < 32 || byte > 126)
      return testing::AssertionFailure() << "byte " << static_cast<int>(byte) << " at column " << column << ": ["
                                         << line << "]";
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult has_single_spaces(std::string_view line) {
  const auto words = trimmed(line);
  const auto at = words.find("  ");
  if (at != std::string_view::npos)
    return testing::AssertionFailure() << "doubled space inside the words: [" << line << "]";
  return testing::AssertionSuccess();
}

std::string prose_of(const std::vector<std::string_view>& lines) {
  std::string prose;
  for (const auto line : lines) {
    const auto words = trimmed(line);
    if (words.empty()) continue;
    if (!prose.empty()) prose += ' ';
    prose += words;
  }
  return prose;
}

testing::AssertionResult names_no_direction(const std::string& prose, const std::vector<std::string>& allowed) {
  std::string text = lower(prose);
  for (const auto& phrase : allowed) {
    const auto lowered = lower(phrase);
    for (auto at = text.find(lowered); at != std::string::npos; at = text.find(lowered, at + 1))
      text.replace(at, lowered.size(), std::string(lowered.size(), '_'));
  }
  static const char* const words[] = {"north", "east", "south", "west"};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && is_letter(text[i - 1])) continue;
    for (const char* word : words) {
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
    for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
      for (std::size_t k = 0; k < name.size(); ++k)
        if (std::isupper(static_cast<unsigned char>(text[at + k]))) text[at + k] = 'x';
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!std::isupper(static_cast<unsigned char>(text[i]))) continue;
    std::size_t j = i;
    while (j > 0 && (text[j - 1] == ' ' || text[j - 1] == '"' || text[j - 1] == '\'' || text[j - 1] == '('))
      --j;
    const bool sentence_start = j == 0 || text[j - 1] == '.' || text[j - 1] == '!' || text[j - 1] == '?';
    if (!sentence_start)
      return testing::AssertionFailure() << "capital inside a sentence at \"" << prose.substr(i, 20)
                                         << "\" in: " << prose;
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult names_phrase(const std::string& prose, std::string_view phrase) {
  for (auto at = prose.find(phrase); at != std::string::npos; at = prose.find(phrase, at + 1)) {
    const bool starts = at == 0 || !is_letter(prose[at - 1]);
    const auto end = at + phrase.size();
    const bool ends = end >= prose.size() || !is_letter(prose[end]);
    if (starts && ends) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "\"" << phrase << "\" is not named in: " << prose;
}

}  // namespace text_form
