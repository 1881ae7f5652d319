#pragma once
// The paragraphs of the prologue and of the winning screen, and the
// description lines of the examine screens, stored padded as printed.
#include <span>
#include <string_view>

namespace world {

// Paragraph 1, 2 or 3 of the prologue: 5, 5 and 3 lines of 79 characters.
std::span<const std::string_view> prologue_paragraph(int paragraph);

// Paragraph 1, 2 or 3 of the winning screen: 9, 8 and 1 lines of 78.
std::span<const std::string_view> winning_paragraph(int paragraph);

// The description lines of row 1 to 26 of the examine table, 79 characters
// each.
std::span<const std::string_view> examine_description(int row);

}  // namespace world
