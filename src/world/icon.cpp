// The program's icon, drawn in code: a golden amulet on its chain, hanging
// before a burning torch.
#include "world/icon.hpp"

#include <cmath>

namespace world {
namespace {

constexpr int icon_size = 50;

std::uint32_t argb(int a, int r, int g, int b) {
  return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 |
         static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

}  // namespace

platform::WindowIcon program_icon() {
  platform::WindowIcon icon{icon_size, icon_size, std::vector<std::uint32_t>(icon_size * icon_size, 0)};
  auto put = [&](int x, int y, std::uint32_t colour) {
    if (x >= 0 && x < icon_size && y >= 0 && y < icon_size)
      icon.argb[static_cast<std::size_t>(y * icon_size + x)] = colour;
  };
  for (int y = 0; y < icon_size; ++y) {
    for (int x = 0; x < icon_size; ++x) {
      // The torch: a wooden shaft leaning to the right, a flame on top.
      const double shaft = std::abs((x - 12) - (y - 46) * -0.25);
      if (y >= 20 && y <= 48 && shaft <= 2.5) put(x, y, argb(255, 110, 62, 24));
      const double fx = (x - 18.0) / 7.0, fy = (y - 12.0) / 11.0;
      const double flame = fx * fx + fy * fy;
      if (flame <= 1.0 && y <= 21) {
        const int heat = static_cast<int>(255 * (1.0 - flame));
        put(x, y, argb(255, 255, 120 + heat / 2, heat / 4));
      }
      // The amulet: a chain from the top, a golden disc with a dark stone.
      const double dx = x - 32.0, dy = y - 30.0, r = std::sqrt(dx * dx + dy * dy);
      if (r <= 12.0) put(x, y, r >= 10.0 ? argb(255, 150, 105, 20) : argb(255, 230, 180, 40));
      if (r <= 4.5) put(x, y, argb(255, 140, 20, 30));
      if (r <= 1.5 && dx < 0 && dy < 0) put(x, y, argb(255, 255, 200, 200));
      const double chain_left = std::abs((x - 32.0) + (y - 18.0) * 0.75);
      const double chain_right = std::abs((x - 32.0) - (y - 18.0) * 0.75);
      if (y >= 2 && y < 18 && (chain_left <= 0.8 || chain_right <= 0.8) && (y % 3 != 0))
        put(x, y, argb(255, 215, 170, 40));
    }
  }
  return icon;
}

}  // namespace world
