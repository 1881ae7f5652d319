#pragma once
// Where the 640 x 480 page stands in a window of any size: the largest
// 4:3 area that fits, centred. Whole multiples are drawn as they are;
// any other scale is drawn at the next whole multiple up and then scaled
// down smoothly, so that every pixel of the page keeps the same width and
// only the pixels across a glyph's edge are blended. Plain C++; no SDL.
namespace platform::sdl {

struct Placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // The whole multiple the page is drawn at before it is scaled to the
  // area; equal to the scale itself when that is a whole number.
  int multiple = 1;
  // The area is exactly `multiple` times the page: no smoothing needed.
  bool whole() const;
};

Placement place_page(int window_width, int window_height);

}  // namespace platform::sdl
