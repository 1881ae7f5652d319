// The page in a window of 1366 x 768, as full screen on the most common
// laptop screen: it fills the largest 4:3 area, 1024 x 768, and stays
// sharp: every pixel inside one pixel of the page has that pixel's colour
// exactly, and only a pixel across the edge of two page pixels of different
// colours is a blend of them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "offscreen.hpp"
#include "platform/sdl/placement.hpp"
#include "platform/sdl/render.hpp"

namespace {

using platform::screen_height_pixels;
using platform::screen_width_pixels;

platform::ScreenPage text_page() {
  platform::ScreenPage page;
  const std::string lines[] = {"Scaled by 1.6 and still sharp: every glyph column the same width.",
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 |||| ____"};
  for (int r = 0; r < 2; ++r)
    for (std::size_t i = 0; i < lines[r].size(); ++i)
      page.at(3 + 2 * r, 1 + static_cast<int>(i)) = {static_cast<unsigned char>(lines[r][i]), 15, 0};
  return page;
}

// The page pixels (from 0) that the window pixel covers along one axis.
std::pair<int, int> covered(int pixel, int offset, double scale) {
  const double from = (pixel - offset) / scale, to = (pixel + 1 - offset) / scale;
  return {static_cast<int>(std::floor(from + 1e-9)), static_cast<int>(std::ceil(to - 1e-9)) - 1};
}

TEST(Scaling, FullScreenOnA1366By768ScreenFillsTheAreaAndStaysSharp) {
  platform::sdl::SdlFrontEnd front_end;
  sdl_test::open_offscreen(front_end);
  const auto page = text_page();
  const std::vector<std::uint32_t> source = platform::sdl::render_page(page);
  front_end.present(page);
  SDL_SetWindowSize(front_end.window(), 1366, 768);
  front_end.handle_pending_events();  // the size change fits the page anew
  front_end.present(page);

  int width = 0, height = 0;
  ASSERT_EQ(SDL_GetRendererOutputSize(front_end.renderer(), &width, &height), 0);
  ASSERT_EQ(width, 1366);
  ASSERT_EQ(height, 768);
  std::vector<std::uint32_t> shown(static_cast<std::size_t>(width * height));
  ASSERT_EQ(SDL_RenderReadPixels(front_end.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), width * 4), 0);
  const auto at = [&](int x, int y) { return shown[static_cast<std::size_t>(y * width + x)] & 0xFFFFFFu; };
  const auto source_at = [&](int x, int y) {
    return source[static_cast<std::size_t>(y * screen_width_pixels + x)] & 0xFFFFFFu;
  };

  const auto p = platform::sdl::place_page(width, height);
  const double scale = 1.6;
  int pure = 0, blended = 0, wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x < p.x || x >= p.x + p.width) {
        if (at(x, y) != 0) ++wrong;  // the bars beside the area stay black
        continue;
      }
      const auto [x0, x1] = covered(x, p.x, scale);
      const auto [y0, y1] = covered(y, p.y, scale);
      const bool one_colour = source_at(x0, y0) == source_at(x1, y0) && source_at(x0, y1) == source_at(x1, y1) &&
                              source_at(x0, y0) == source_at(x0, y1);
      if (one_colour) {
        if (at(x, y) == source_at(x0, y0))
          ++pure;
        else
          ++wrong;
      } else if (x0 != x1 && y0 == y1) {
        // Across a vertical glyph edge: neither of the two colours alone.
        const auto c = at(x, y);
        if (c != source_at(x0, y0) && c != source_at(x1, y0))
          ++blended;
        else
          ++wrong;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(pure, p.width * p.height / 2);
  EXPECT_GT(blended, 0);
}

}  // namespace
