/*
 * Fits the page into a window in whole-number arithmetic, then takes from the fitted width the
 * multiple it is drawn at first, which whole() checks against the area.
 */
#include "platform/sdl/placement.hpp"

#include <algorithm>
#include <cmath>

#include "platform/text_page.hpp"

namespace platform::sdl {

bool Placement::whole() const {
  return width == multiple * screen_width_pixels && height == multiple * screen_height_pixels;
}

Placement place_page(int window_width, int window_height) {
  if (window_width <= 0 || window_height <= 0) return {};
  // Compared in whole numbers: the width decides when width / 640 is the
  // smaller of the two ratios.
  const bool width_decides =
      static_cast<long>(window_width) * screen_height_pixels <= static_cast<long>(window_height) * screen_width_pixels;
  Placement p;
  if (width_decides) {
    p.width = window_width;
    p.height = static_cast<int>(static_cast<long>(window_width) * screen_height_pixels / screen_width_pixels);
  } else {
    p.height = window_height;
    p.width = static_cast<int>(static_cast<long>(window_height) * screen_width_pixels / screen_height_pixels);
  }
  // A tiny window can divide down to nothing: 1 x 1 gives a height of 480 / 640 = 0, raised here
  // to 1.
  p.width = std::max(p.width, 1);
  p.height = std::max(p.height, 1);
  p.x = (window_width - p.width) / 2;
  p.y = (window_height - p.height) / 2;
  const double scale = static_cast<double>(p.width) / screen_width_pixels;
  // The small subtraction keeps rounding error from lifting a whole scale to the next multiple;
  // 1000 / 640 = 1.5625 gives 2.
  p.multiple = std::max(1, static_cast<int>(std::ceil(scale - 1e-9)));
  return p;
}

}  // namespace platform::sdl
