/*
 * Paints text cells as opaque pixels, using masks built at compile time in place of a test per
 * pixel. Both forms of render_page end in render_rows, which overwrites every pixel of the rows
 * asked for and leaves the rest of the buffer alone, so a caller can redraw part of a page.
 */
#include "platform/sdl/render.hpp"

#include <array>

#include "platform/sdl/font.hpp"

namespace platform::sdl {
namespace {

constexpr std::uint32_t opaque = 0xFF000000u;

// For each glyph row byte, a mask of all ones for the pixels it lights.
constexpr std::array<std::array<std::uint32_t, cell_width>, 256> make_row_masks() {
  // Bit 7 is the leftmost pixel: the byte 0x80 lights only x = 0.
  std::array<std::array<std::uint32_t, cell_width>, 256> masks{};
  for (int bits = 0; bits < 256; ++bits)
    for (int x = 0; x < cell_width; ++x)
      masks[static_cast<std::size_t>(bits)][static_cast<std::size_t>(x)] = (bits >> (7 - x)) & 1 ? ~0u : 0u;
  return masks;
}
constexpr auto row_masks = make_row_masks();

}  // namespace

void render_page(const ScreenPage& page, std::uint32_t* pixels, std::size_t pitch) {
  render_rows(page, 1, page_rows, pixels, pitch);
}

void render_rows(const ScreenPage& page, int first, int last, std::uint32_t* pixels, std::size_t pitch) {
  for (int row = first; row <= last; ++row) {
    // `pixels` is the top of the whole page even when `first` is above 1, and `pitch` counts
    // pixels, not bytes.
    std::uint32_t* cell_top = pixels + static_cast<std::size_t>((row - 1) * cell_height) * pitch;
    for (int column = 1; column <= page_columns; ++column) {
      const Cell& cell = page.at(row, column);
      const std::uint32_t background = opaque | palette_rgb(cell.background);
      // XOR with this turns background into foreground where the mask is all ones: 0xFF0000AA with
      // flip 0x00FFFF55 gives 0xFFFFFFFF.
      const std::uint32_t flip = (opaque | palette_rgb(cell.foreground)) ^ background;
      const unsigned char* glyph = glyph_rows(cell.byte);
      std::uint32_t* out = cell_top + static_cast<std::size_t>((column - 1) * cell_width);
      for (int y = 0; y < cell_height; ++y, out += pitch) {
        const auto& mask = row_masks[glyph[y]];
        for (std::size_t x = 0; x < cell_width; ++x) out[x] = background ^ (flip & mask[x]);
      }
    }
  }
}

std::vector<std::uint32_t> render_page(const ScreenPage& page) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(screen_width_pixels * screen_height_pixels));
  render_page(page, pixels.data(), screen_width_pixels);
  return pixels;
}

}  // namespace platform::sdl
