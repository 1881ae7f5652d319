/*
 * Shapes byte strings for the screen and passes printing and key input on to the platform. The
 * text helpers return new strings and leave their input alone, and they count bytes, which equal
 * columns in a font with one byte to a glyph. Title and rule lines are built here to a given width
 * and later go out through print_line, which empty lines use as well.
 */
#include "world/text_ops.hpp"

#include "platform/operations.hpp"

namespace world {

// An exact comparison: case, length and trailing spaces all count, so "TAKE" and "TAKE " differ.
bool texts_equal(std::string_view a, std::string_view b) { return a == b; }

// Changes only the letters a to z, whatever the locale; digits, punctuation and bytes above 127
// pass through as they are.
std::string upper_case_text(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// Strips spaces only, not tabs. For "ab  " the last other character is at index 1, so the first 2
// characters are kept; text of nothing but spaces becomes empty.
std::string trim_right_text(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
}

std::string trim_left_text(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // The npos test is needed because substr throws when its start lies past the end, which would
  // happen for empty or all-space text.
  return std::string(first == std::string_view::npos ? std::string_view{} : text.substr(first));
}

// A negative count is taken as 0; converted to size_t directly, it would become an enormous length
// and the string constructor would throw.
std::string text_of_spaces(int count) { return std::string(static_cast<std::size_t>(count < 0 ? 0 : count), ' '); }

// Adding 1 to the index leaves 0 free to mean absent: "C" in "ABC" is at index 2 and gives 3. An
// empty sought text is found at once and gives 1.
int find_text(std::string_view text, std::string_view sought) {
  const auto at = text.find(sought);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// Only lengthens: text already at or over the width comes back whole, not cut.
std::string padded_text(std::string_view text, int width) {
  std::string line(text);
  if (static_cast<int>(line.size()) < width) line.resize(static_cast<std::size_t>(width), ' ');
  return line;
}

// "Congratulations!" at width 79 is 16 characters plus 2 underscores, so 61 more are added. A
// title too long for the width is returned uncut, and the line is then wider than asked.
std::string title_line(std::string_view title, int width) {
  std::string line = "__" + std::string(title);
  // The test also guards the unsigned subtraction, which would wrap round to a huge count if the
  // line were longer than the width.
  if (static_cast<int>(line.size()) < width) line.append(static_cast<std::size_t>(width) - line.size(), '_');
  return line;
}

// The width must not be negative, since it is converted to an unsigned length without a check.
std::string rule_line(int width) { return std::string(static_cast<std::size_t>(width), '_'); }

void print_line(std::string_view text) {
  platform::fit_text_on_line(text);
  platform::print_text(text, true);
}

void print_empty_line() { print_line(""); }

// Blocks in the platform until a key arrives instead of polling, so a
// waiting screen costs no processor time.
std::string wait_for_key() { return platform::wait_key_char(); }

// The loop condition does all the work: each pass reads one key and drops it, and the first empty
// result ends the loop.
void discard_pending_keys() {
  while (!platform::read_key_char().empty()) {
  }
}

}  // namespace world
