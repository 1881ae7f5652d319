#pragma once
// Reads a 640 x 480 picture of the window back into the bytes of its
// 80 x 30 cells by matching each cell against the font's glyphs: any pixel
// that is not black is taken for the glyph's foreground. Glyphs that draw
// alike decode as one code: the lowest printable one (0, 32 and 255 all
// read as a space), else the lowest. Plain C++; no SDL.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/text_page.hpp"

namespace platform::sdl {

// What a cell that matches no glyph decodes as. No glyph decodes as 0
// itself, since 0 draws as a space.
constexpr unsigned char undecodable_cell = 0;

struct DecodedPage {
  std::array<unsigned char, page_columns * page_rows> bytes{};
  int undecodable = 0;  // cells that matched no glyph

  unsigned char at(int row, int column) const {
    return bytes[static_cast<std::size_t>((row - 1) * page_columns + column - 1)];
  }
  // The 80 bytes of one row, rows counted from 1.
  std::string_view row_text(int row) const {
    return {reinterpret_cast<const char*>(bytes.data()) + (row - 1) * page_columns, page_columns};
  }
};

// `rgb_at(x, y)` gives the colour of a pixel in any form where 0 is black.
DecodedPage decode_page(const std::function<std::uint32_t(int x, int y)>& rgb_at);

// 32-bit pixels with the colour in the low 24 bits (XRGB or ARGB), rows
// `pitch` pixels apart.
DecodedPage decode_page(const std::uint32_t* pixels, std::size_t pitch);

// The code a cell holding `byte` decodes as.
unsigned char decoded_form(unsigned char byte);

}  // namespace platform::sdl
