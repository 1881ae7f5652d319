#pragma once
// The 8 x 16 text font, embedded at build time: 256 glyphs in code page 437
// order, 16 rows a glyph, one byte a row, the leftmost pixel in the high bit.

namespace platform::sdl {

extern const unsigned char font_glyphs[256 * 16];

// The 16 row bytes of one glyph.
inline const unsigned char* glyph_rows(unsigned char code) { return font_glyphs + code * 16; }

}  // namespace platform::sdl
