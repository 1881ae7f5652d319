#pragma once
// Byte-string helpers and the game's ways of printing lines and taking keys.
#include <string>
#include <string_view>

namespace world {

bool texts_equal(std::string_view a, std::string_view b);
std::string upper_case_text(std::string_view text);
std::string trim_right_text(std::string_view text);
std::string trim_left_text(std::string_view text);
std::string text_of_spaces(int count);
// 1-based position of the first occurrence of `sought`, 0 when absent.
int find_text(std::string_view text, std::string_view sought);

// The text followed by spaces up to the width.
std::string padded_text(std::string_view text, int width);
// Two underscores, the title, then underscores up to the width.
std::string title_line(std::string_view title, int width);
std::string rule_line(int width);

// One whole line from the cursor, followed by a line end.
void print_line(std::string_view text);
// A line end alone.
void print_empty_line();

// Takes one key from key_char_queue, blocking until one is there.
std::string wait_for_key();
// Throws away every key waiting in key_char_queue.
void discard_pending_keys();

}  // namespace world
