// Where the page stands in windows and screens of common sizes, and which
// display the program tries to open.
#include "platform/sdl/placement.hpp"

#include <gtest/gtest.h>

#include "platform/sdl/sdl_front_end.hpp"

namespace {

using platform::sdl::place_page;

TEST(Placement, FillsTheLargest4By3AreaCentred) {
  struct Case {
    int window_width, window_height;
    int x, y, width, height, multiple;
    bool whole;
  };
  const Case cases[] = {
      {640, 480, 0, 0, 640, 480, 1, true},         // the window itself
      {1280, 960, 0, 0, 1280, 960, 2, true},       // a whole multiple
      {1366, 768, 171, 0, 1024, 768, 2, false},    // the common laptop: 1.6 times
      {1280, 720, 160, 0, 960, 720, 2, false},     // a TV: 1.5 times
      {1024, 768, 0, 0, 1024, 768, 2, false},      // the same 4:3 shape
      {1920, 1080, 240, 0, 1440, 1080, 3, false},  // 2.25 times
      {1920, 1440, 0, 0, 1920, 1440, 3, true},     // three times, exactly
      {800, 1000, 0, 200, 800, 600, 2, false},     // taller than wide: bars above and below
      {320, 240, 0, 0, 320, 240, 1, false},        // smaller than the page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.window_width) + "x" + std::to_string(c.window_height));
    const auto p = place_page(c.window_width, c.window_height);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.multiple, c.multiple);
    EXPECT_EQ(p.whole(), c.whole);
  }
}

}  // namespace

namespace {

// Which window system is tried, from the environment: only the one whose
// display is named (so that a missing one prints nothing of its own), and
// an empty value counts as none.
TEST(DisplayChoice, TriesTheWindowSystemTheEnvironmentNames) {
  struct Case {
    const char *driver, *x, *wayland;
    std::string chosen, display;
    bool fails;
  };
  const Case cases[] = {
      {nullptr, ":0", nullptr, "x11", "display ':0'", false},
      {nullptr, nullptr, "wayland-0", "wayland", "Wayland display 'wayland-0'", false},
      {nullptr, ":1", "wayland-0", "", "display ':1' or Wayland display 'wayland-0'", false},
      {"", ":0", "", "x11", "display ':0'", false},
      {"offscreen", nullptr, nullptr, "offscreen", "the offscreen video driver", false},
      {"x11", ":5", nullptr, "x11", "display ':5'", false},
      {nullptr, nullptr, nullptr, "", "", true},
      {"", "", "", "", "", true},
  };
  for (const auto& c : cases) {
    const auto choice = platform::sdl::choose_display(c.driver, c.x, c.wayland);
    SCOPED_TRACE(c.display);
    EXPECT_EQ(choice.driver, c.chosen);
    EXPECT_EQ(choice.display, c.display);
    EXPECT_EQ(!choice.error.empty(), c.fails);
  }
}

}  // namespace
