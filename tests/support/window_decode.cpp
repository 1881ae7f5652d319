/*
 * Turns a picture of the page back into character codes by looking up exact glyph shapes. A map
 * from shape to code is built from the font on first use and kept for later calls. The cell loop
 * packs the pixels of each cell into the same form as the font's rows and searches the map for it.
 * The version that takes a pixel buffer only wraps it in an accessor and goes through the same
 * loop.
 */
#include "window_decode.hpp"

#include <algorithm>
#include <map>

#include "platform/sdl/font.hpp"

namespace platform::sdl {
namespace {

using GlyphBits = std::array<unsigned char, cell_height>;

GlyphBits glyph_bits(unsigned char code) {
  GlyphBits bits{};
  std::copy_n(glyph_rows(code), cell_height, bits.begin());
  return bits;
}

bool printable(int code) { return code >= 32 && code <= 126; }

// Each distinct glyph shape with the one code it decodes as: printable
// codes are entered first, then the rest, each in rising order, and the
// first code entered for a shape keeps it.
const std::map<GlyphBits, unsigned char>& glyph_codes() {
  static const auto codes = [] {
    std::map<GlyphBits, unsigned char> map;
    for (int code = 32; code <= 126; ++code) map.emplace(glyph_bits(static_cast<unsigned char>(code)), code);
    for (int code = 0; code < 256; ++code)
      if (!printable(code)) map.emplace(glyph_bits(static_cast<unsigned char>(code)), static_cast<unsigned char>(code));
    return map;
  }();
  return codes;
}

}  // namespace

DecodedPage decode_page(const std::function<std::uint32_t(int x, int y)>& rgb_at) {
  const auto& codes = glyph_codes();
  DecodedPage decoded;
  for (int row = 0; row < page_rows; ++row) {
    for (int column = 0; column < page_columns; ++column) {
      GlyphBits bits{};
      for (int y = 0; y < cell_height; ++y) {
        unsigned bits_row = 0;
        for (int x = 0; x < cell_width; ++x) {
          // The mask drops the top byte, so opaque black, 0xFF000000, counts as unlit.
          const bool lit = (rgb_at(column * cell_width + x, row * cell_height + y) & 0xFFFFFFu) != 0;
          // Shifting left puts the leftmost pixel in the high bit, as in the font: a row lit only
          // at x = 0 gives 0x80.
          bits_row = bits_row << 1 | (lit ? 1u : 0u);
        }
        bits[static_cast<std::size_t>(y)] = static_cast<unsigned char>(bits_row);
      }
      const auto found = codes.find(bits);
      unsigned char& out = decoded.bytes[static_cast<std::size_t>(row * page_columns + column)];
      if (found == codes.end()) {
        out = undecodable_cell;
        ++decoded.undecodable;
      } else {
        out = found->second;
      }
    }
  }
  return decoded;
}

DecodedPage decode_page(const std::uint32_t* pixels, std::size_t pitch) {
  return decode_page(
      [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x)]; });
}

// `at` would throw for an unknown shape, but the map was filled from all 256 codes.
unsigned char decoded_form(unsigned char byte) { return glyph_codes().at(glyph_bits(byte)); }

}  // namespace platform::sdl
