// The window itself: closed from every kind of wait, and switched to full
// screen and back with Alt+Enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>

#include "play.hpp"

using namespace e2e;
using namespace std::chrono_literals;

namespace {

struct CloseCase {
  const char* name;
  std::function<void(Game&)> reach;  // from the first prompt to the wait
};

const CloseCase close_cases[] = {
    {"WhileTyping",
     [](Game& game) {
       game.type("exa", key_pace_ms);
       need(game, "the echo", [](const Page& page) { return prompt_of(page) == "> EXA"; });
     }},
    {"OnHelpsFirstWait",
     [](Game& game) {
       command(game, "help");
       need_row(game, 18, "PRESS ANY KEY...");
     }},
    {"OnHelpsSecondWait",
     [](Game& game) {
       command(game, "h");
       need_row(game, 18, "PRESS ANY KEY...");
       game.key("a", key_pace_ms);
       game.wait_until_still();
     }},
    {"OnTheInventory",
     [](Game& game) {
       command(game, "inventory");
       need_row(game, 1, "INVENTORY...");
     }},
    {"OnAnExamineScreen",
     [](Game& game) {
       command(game, "examine lantern");
       need_row(game, 1, "__Lantern" + std::string(70, '_'));
     }},
    {"WhilePaused",
     [](Game& game) {
       game.key("Pause", key_pace_ms);
       const Page paused = game.capture();
       std::this_thread::sleep_for(1100ms);
       const Page later = game.capture();
       ASSERT_TRUE(later.bytes == paused.bytes) << "not paused\n" << screen_of(later);
     }},
    {"AtTheEndPrompt",
     [](Game& game) {
       command(game, "quit");
       need_row(game, 30, "Press any key to continue");
     }},
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class Closing : public testing::TestWithParam<CloseCase> {};

}  // namespace

TEST_P(Closing, EndsTheProgramAtOnceWithExitCodeZero) {
  XServer x;
  Game game(x);
  leave_prologue(game);
  GetParam().reach(game);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(game.running());
  const auto closed = std::chrono::steady_clock::now();
  game.close_window();
  EXPECT_EQ(need_exit(game, 1000), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - closed, 1000ms);
}

INSTANTIATE_TEST_SUITE_P(Everywhere, Closing, testing::ValuesIn(close_cases),
                         [](const testing::TestParamInfo<CloseCase>& test) { return std::string(test.param.name); });

namespace {

// The page without the torch's time left on row 2, which moves on by
// itself, as text.
std::string without_torch(Page page) {
  std::fill_n(page.bytes.begin() + platform::page_columns, platform::page_columns, '.');
  return screen_of(page);
}

// Waits until the window has the size, or throws.
void need_size(Game& game, int width, int height) {
  const auto end = std::chrono::steady_clock::now() + 5s;
  while (game.window_width() != width || game.window_height() != height) {
    if (std::chrono::steady_clock::now() > end)
      throw std::runtime_error("the window is " + std::to_string(game.window_width()) + "x" +
                               std::to_string(game.window_height()) + ", not " + std::to_string(width) + "x" +
                               std::to_string(height));
    std::this_thread::sleep_for(20ms);
  }
}

// The first prompt with an N typed after it, in a window of 640 x 480.
Page first_prompt_with_n(Game& game) {
  leave_prologue(game);
  game.type("n", key_pace_ms);
  return need(game, "the echo", [](const Page& page) { return prompt_of(page) == "> N"; });
}

// The window's size once it has not changed for a second.
std::pair<int, int> settled_size(Game& game) {
  const auto end = std::chrono::steady_clock::now() + 15s;
  std::pair<int, int> size{game.window_width(), game.window_height()};
  auto since = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - since < 1s && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(20ms);
    const std::pair<int, int> now{game.window_width(), game.window_height()};
    if (now != size) {
      size = now;
      since = std::chrono::steady_clock::now();
    }
  }
  return size;
}

}  // namespace

TEST(FullScreen, AltEnterFillsTheScreenAndComesBackTheSamePage) {
  XServer x;
  Game game(x);
  const Page windowed = first_prompt_with_n(game);
  ASSERT_EQ(game.window_width(), 640);
  ASSERT_EQ(game.window_height(), 480);

  game.key("alt+Return", key_pace_ms);
  need_size(game, 1024, 768);
  Page full = game.wait_until_still();
  EXPECT_EQ(full.undecodable, 0) << screen_of(full);
  EXPECT_EQ(without_torch(full), without_torch(windowed));
  // Keys still reach the game, and the page is drawn anew in full screen.
  game.type("e", key_pace_ms);
  full = need(game, "the echo in full screen", [](const Page& page) { return prompt_of(page) == "> NE"; });

  game.key("alt+Return", key_pace_ms);
  need_size(game, 640, 480);
  const Page back = game.wait_until_still();
  EXPECT_EQ(back.undecodable, 0) << screen_of(back);
  EXPECT_EQ(without_torch(back), without_torch(full));
  game.close_window();
  EXPECT_EQ(need_exit(game), 0);
}

// Alt+Enter pressed fast and often, Alt held down throughout or pressed
// with each Enter: the typed line is never submitted, and the window ends
// in the state the number of presses gives.
TEST(FullScreen, AFloodOfAltEnterNeverTypesEnterAndEndsAsThePressesSay) {
  XServer x;
  Game game(x);
  first_prompt_with_n(game);
  int total = 0;
  for (const auto& [presses, alt_held] : {std::pair{21, false}, std::pair{30, true}, std::pair{25, true}}) {
    SCOPED_TRACE(std::to_string(presses) + (alt_held ? " with Alt held" : ""));
    std::string keys;
    for (int i = 0; i < presses; ++i) keys += alt_held ? " Return" : " alt+Return";
    if (alt_held) game.key_down("alt");
    game.key(keys, 20);
    if (alt_held) game.key_up("alt");
    total += presses;
    const bool full = total % 2 == 1;
    EXPECT_EQ(settled_size(game), full ? std::pair(1024, 768) : std::pair(640, 480));
    const Page still = game.wait_until_still(500, 10'000);
    EXPECT_EQ(prompt_of(still), "> N") << screen_of(still);
  }
  game.close_window();
  EXPECT_EQ(need_exit(game), 0);
}

// The most common laptop screen: full screen fills 1024 x 768 of its
// 1366 x 768, scaled by 1.6, and the page reads back cell for cell.
TEST(FullScreen, On1366By768FillsTheLargest4By3AreaAndShowsTheSamePage) {
  XServer x("1366x768");
  Game game(x);
  const Page windowed = first_prompt_with_n(game);
  game.key("alt+Return", key_pace_ms);
  need_size(game, 1366, 768);
  const Page full = game.wait_until_still();
  EXPECT_EQ(full.undecodable, 0) << screen_of(full);
  EXPECT_EQ(without_torch(full), without_torch(windowed));
  game.close_window();
  EXPECT_EQ(need_exit(game), 0);
}

// Under a window manager, which frames the window and keeps its place:
// every way back from full screen puts the window exactly where it was,
// after single round trips and after a burst of presses.
TEST(FullScreen, UnderAWindowManagerComesBackToTheSamePlace) {
  XServer x("1024x768", "openbox");
  Game game(x);
  leave_prologue(game);
  const auto place = game.window_position();
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    game.key("alt+Return", key_pace_ms);
    need_size(game, 1024, 768);
    game.key("alt+Return", key_pace_ms);
    need_size(game, 640, 480);
    EXPECT_EQ(settled_size(game), std::pair(640, 480));
    EXPECT_EQ(game.window_position(), place);
  }
  std::string burst;
  for (int i = 0; i < 20; ++i) burst += " alt+Return";
  game.key(burst, 30);
  EXPECT_EQ(settled_size(game), std::pair(640, 480));
  EXPECT_EQ(game.window_position(), place);
  const Page back = game.wait_until_still();
  EXPECT_EQ(prompt_of(back), ">") << screen_of(back);  // nothing typed, nothing submitted
  game.close_window();
  EXPECT_EQ(need_exit(game), 0);
}
