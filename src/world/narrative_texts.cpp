/*
 * Answers every paragraph or row number with an empty span, so a loop over the result runs zero
 * times.
 */
#include "world/narrative.hpp"

namespace world {

std::span<const std::string_view> prologue_paragraph(int) { return {}; }
std::span<const std::string_view> winning_paragraph(int) { return {}; }
std::span<const std::string_view> examine_description(int) { return {}; }

}  // namespace world
