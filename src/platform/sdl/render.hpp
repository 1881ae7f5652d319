#pragma once
// Draws a text page as the window shows it: 640 x 480 pixels, 32-bit ARGB,
// each cell painted whole from the font, its glyph in the cell's foreground
// colour and the rest in its background colour. Plain C++; no SDL.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/text_page.hpp"

namespace platform::sdl {

// Writes the page into `pixels`, rows `pitch` pixels apart.
void render_page(const ScreenPage& page, std::uint32_t* pixels, std::size_t pitch);
// Writes only the text rows first..last (counted from 1) of the page.
void render_rows(const ScreenPage& page, int first, int last, std::uint32_t* pixels, std::size_t pitch);

// The page as 640 x 480 pixels, row by row.
std::vector<std::uint32_t> render_page(const ScreenPage& page);

}  // namespace platform::sdl
