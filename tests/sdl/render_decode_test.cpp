// The renderer and the decoder on their own, without SDL: pixels from a
// page, and the page's bytes back from the pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "platform/sdl/font.hpp"
#include "platform/sdl/render.hpp"
#include "window_decode.hpp"

namespace {

using platform::ScreenPage;
using platform::sdl::decode_page;
using platform::sdl::render_page;

void put_text(ScreenPage& page, int row, int column, std::string_view text, std::uint8_t foreground) {
  for (const char c : text) page.at(row, column++) = {static_cast<unsigned char>(c), foreground, 0};
}

// All 256 bytes from row 3 on, in every foreground colour but black, with
// text around them.
ScreenPage every_byte_page() {
  ScreenPage page;
  put_text(page, 1, 1, "Every byte of the font, then some text:", 15);
  for (int byte = 0; byte < 256; ++byte)
    page.at(3 + byte / 80, 1 + byte % 80) = {static_cast<unsigned char>(byte), static_cast<std::uint8_t>(1 + byte % 15),
                                             0};
  put_text(page, 29, 1, "> EXAMINE LANTERN", 7);
  put_text(page, 30, 56, "Press any key to continue", 14);
  return page;
}

// Glyphs that draw alike read back as one code; in this font that is
// only the blank of 0, 32 and 255.
unsigned char expected_byte(unsigned char byte) { return byte == 0 || byte == 255 ? ' ' : byte; }

std::string first_difference(const platform::sdl::DecodedPage& decoded, const ScreenPage& page) {
  for (int row = 1; row <= platform::page_rows; ++row)
    for (int column = 1; column <= platform::page_columns; ++column)
      if (decoded.at(row, column) != expected_byte(page.at(row, column).byte))
        return "row " + std::to_string(row) + " column " + std::to_string(column) + ": drawn " +
               std::to_string(page.at(row, column).byte) + ", read " + std::to_string(decoded.at(row, column));
  return "";
}

TEST(RenderAndDecode, EveryByteRoundTrips) {
  const ScreenPage page = every_byte_page();
  const auto pixels = render_page(page);
  ASSERT_EQ(pixels.size(), 640u * 480u);
  const auto decoded = decode_page(pixels.data(), 640);
  EXPECT_EQ(decoded.undecodable, 0);
  EXPECT_EQ(first_difference(decoded, page), "");
  EXPECT_EQ(decoded.row_text(29).substr(0, 17), "> EXAMINE LANTERN");
  for (const int byte : {0, 32, 65, 219, 255})
    EXPECT_EQ(platform::sdl::decoded_form(static_cast<unsigned char>(byte)),
              expected_byte(static_cast<unsigned char>(byte)));
}

// Each cell is painted whole, at its own place, in the palette's colours.
TEST(Render, PaintsEachCellWholeInItsColours) {
  ScreenPage page;
  page.at(2, 3) = {219, 12, 1};  // the full block: every pixel foreground
  page.at(2, 4) = {' ', 12, 1};  // a space: every pixel background
  page.at(30, 80) = {219, 14, 0};
  const auto pixels = render_page(page);
  auto pixel = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 640 + x)]; };
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(pixel(16 + x, 16 + y), 0xFFFF5555u) << x << "," << y;
      EXPECT_EQ(pixel(24 + x, 16 + y), 0xFF0000AAu) << x << "," << y;
      EXPECT_EQ(pixel(632 + x, 464 + y), 0xFFFFFF55u) << x << "," << y;
    }
  }
  // The neighbours are untouched blanks, white on black.
  EXPECT_EQ(pixel(15, 16), 0xFF000000u);
  EXPECT_EQ(pixel(32, 16), 0xFF000000u);
  EXPECT_EQ(pixel(16, 15), 0xFF000000u);
  EXPECT_EQ(pixel(16, 32), 0xFF000000u);
}

// Pixels are drawn glyph row by glyph row, the high bit leftmost.
TEST(Render, DrawsTheFontsBitsLeftToRight) {
  ScreenPage page;
  page.at(1, 1) = {'A', 15, 0};
  const auto pixels = render_page(page);
  const unsigned char* glyph = platform::sdl::glyph_rows('A');
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(pixels[static_cast<std::size_t>(y * 640 + x)], (glyph[y] >> (7 - x)) & 1 ? 0xFFFFFFFFu : 0xFF000000u)
          << x << "," << y;
}

TEST(Render, HonoursThePitch) {
  ScreenPage page;
  page.at(30, 1) = {219, 15, 0};
  std::vector<std::uint32_t> wide(700u * 480u, 0x12345678u);
  render_page(page, wide.data(), 700);
  EXPECT_EQ(wide[479u * 700u], 0xFFFFFFFFu);
  EXPECT_EQ(wide[479u * 700u + 640u], 0x12345678u);  // past the page's right edge
}

TEST(Decode, ReadsAnyPixelFormatThroughAnAccessor) {
  ScreenPage page;
  put_text(page, 5, 10, "Rgb565 works too", 2);
  const auto pixels = render_page(page);
  // Green 0x00AA00 as RGB565, and black as 0.
  const auto decoded = decode_page([&](int x, int y) -> std::uint32_t {
    const std::uint32_t argb = pixels[static_cast<std::size_t>(y * 640 + x)];
    return ((argb >> 8) & 0xF800) | ((argb >> 5) & 0x07E0) | ((argb >> 3) & 0x001F);
  });
  EXPECT_EQ(decoded.row_text(5).substr(9, 16), "Rgb565 works too");
}

TEST(Decode, MarksCellsThatMatchNoGlyph) {
  ScreenPage page;
  put_text(page, 1, 1, "ok", 15);
  auto pixels = render_page(page);
  // Two stray pixels in cell (1, 3), a shape no glyph of the font has.
  pixels[16] = 0xFFFFFFFFu;
  pixels[3 * 640 + 19] = 0xFFFFFFFFu;
  const auto decoded = decode_page(pixels.data(), 640);
  EXPECT_EQ(decoded.undecodable, 1);
  EXPECT_EQ(decoded.at(1, 3), platform::sdl::undecodable_cell);
  EXPECT_EQ(decoded.row_text(1).substr(0, 2), "ok");
  EXPECT_EQ(decoded.at(1, 4), ' ');
}

}  // namespace
