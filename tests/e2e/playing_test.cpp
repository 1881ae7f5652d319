// The game played in its window with real keys and real time: a whole
// winning game, the quit texts, the torch burning out, the help screen's
// two keys, the line editor's keys and Pause.
#include <gtest/gtest.h>

#include <thread>

#include "input/read_command.hpp"
#include "play.hpp"
#include "world/narrative.hpp"

using namespace e2e;
using namespace std::chrono_literals;

namespace {

// Leading spaces stay, so " return.  " becomes " return.", and a line of spaces alone becomes
// empty.
std::string without_trailing_spaces(std::string_view line) {
  const auto last = line.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(line.substr(0, last + 1));
}

// Rows `first` to `last` as one text, a line a row without trailing
// spaces: compared as a whole, a failure shows the rows that differ.
std::string rows_of(const Page& page, int first, int last) {
  std::string text;
  // Both ends are included and every row ends in a newline, so empty rows count in the comparison
  // too.
  for (int r = first; r <= last; ++r) text += row_of(page, r) + "\n";
  return text;
}

// The lines as rows_of gives them, `empty_after` empty rows added.
template <typename Lines>
std::string as_rows(const Lines& lines, int empty_after = 0) {
  std::string text;
  for (const auto& line : lines) text += without_trailing_spaces(line) + "\n";
  // One newline stands for one empty row: nine lines with empty_after 1 match rows_of(page, 1,
  // 10).
  return text + std::string(static_cast<std::size_t>(empty_after), '\n');
}

// The result is 79 columns wide: "Lantern" gives two underscores, seven letters and 70 more
// underscores. A title of more than 77 characters would be cut.
std::string title_line(const std::string& title) {
  std::string line = "__" + title;
  line.resize(79, '_');
  return line;
}

const std::string end_prompt = "Press any key to continue";

}  // namespace

// Each walk must start where the one before ended, as walk trusts its `from`: 131 to 15, 78, 109
// and at last 186.
TEST(Playing, AWholeGameWonFromThePrologue) {
  XServer x;
  Game game(x);
  leave_prologue(game);
  // Read just after the first prompt was seen, so it lies slightly later than the real lighting.
  // The tolerance on the torch check below has to cover that.
  const auto lit = std::chrono::steady_clock::now();

  // The spear: its line shows until it is taken, and the prompt moves up.
  auto page = walk(game, 131, 15);
  EXPECT_EQ(row_of(page, 26), "-Clutched in the skeletal hands of a dead warrior is the Golden Spear.")
      << screen_of(page);
  EXPECT_EQ(prompt_row(page), 27) << screen_of(page);
  command(game, "take golden spear");
  // The row belongs to the condition: a bare prompt on row 27 would still be the turn with the
  // spear's line on the page.
  page = need(game, "the spear taken", [](const Page& p) { return prompt_of(p) == ">" && prompt_row(p) == 26; });
  EXPECT_EQ(row_of(page, 18), location_title(15));

  walk(game, 15, 78);
  // Nothing checks the result here. The walk that follows waits for a bare prompt, and the
  // inventory further down shows whether the mask was taken.
  command(game, "take golden mask");
  walk(game, 78, 109);
  command(game, "take golden amulet");

  command(game, "i");
  page = need_row(game, 1, "INVENTORY...");
  // The test took only the last three items, so the lantern and the steel one must be carried from
  // the start.
  const std::string_view inventory[] = {"INVENTORY...",
                                        "",
                                        "-An old dented tin lantern to vanquish the darkness.",
                                        "-Crafted out of only the finest steel in the region.",
                                        "-The Golden Spear of Truth.",
                                        "-The Golden Mask of Valor",
                                        "-The Golden Amulet of Justice.",
                                        "",
                                        "PRESS ANY KEY..."};
  EXPECT_EQ(rows_of(page, 1, 10), as_rows(inventory, 1)) << screen_of(page);
  // The inventory screen has to be ended first, or the walk would wait in vain for a prompt.
  game.key("space", key_pace_ms);

  // The last location's text scrolls the page by two rows and leaves the
  // prompt on row 29; every frame's echo scrolls it by one more.
  page = walk(game, 109, 186);
  // Everything stands three rows higher than on other main screens: the title goes from row 18 to
  // 15, and the box's edges go from rows 6 and 8 to 3 and 5.
  EXPECT_EQ(row_of(page, 15), location_title(186)) << screen_of(page);
  EXPECT_EQ(row_of(page, 3), "            +----------------------------+") << screen_of(page);
  EXPECT_EQ(row_of(page, 5), row_of(page, 3));
  EXPECT_EQ(row_of(page, 13), "If you are stuck just type HELP.");
  EXPECT_EQ(row_of(page, 27), std::string(79, '_'));
  EXPECT_EQ(prompt_row(page), 28);
  EXPECT_EQ(row_of(page, 29), "");
  // The torch has burnt in real time all the way.
  const double burnt = std::chrono::duration<double>(std::chrono::steady_clock::now() - lit).count();
  // The torch starts with 7200 seconds. After 90 seconds of play, for example, any reading from
  // 7107 to 7113 passes.
  EXPECT_NEAR(torch_seconds(page), 7200 - burnt, 3) << screen_of(page);

  command(game, "use amulet");
  page = need_row(game, 30, end_prompt);
  // The title, the empty line and the one empty row added below take three of the twelve rows
  // compared, which leaves nine for the paragraph.
  std::vector<std::string> won = {title_line("Congratulations!"), ""};
  for (const auto line : world::winning_paragraph(1)) won.emplace_back(line);
  EXPECT_EQ(rows_of(page, 1, 12), as_rows(won, 1)) << screen_of(page);
  EXPECT_EQ(row_of(page, 24), " Thank you for playing. -The Vorthandrelmiquax-");

  // Without this pause the check could pass in the short time before a game that does not wait has
  // ended.
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(game.running()) << "the winning screen waits for a key";
  game.key("k", key_pace_ms);
  EXPECT_EQ(need_exit(game), 0);
}

class Quitting : public testing::TestWithParam<const char*> {};

TEST_P(Quitting, ShowsTheFarewellAndEndsOnAKey) {
  XServer x;
  Game game(x);
  leave_prologue(game);
  command(game, GetParam());
  const auto page = need_row(game, 30, end_prompt);
  // These six lines and 23 empty rows make up rows 1 to 29, so anything left over from the main
  // screen fails the comparison. Row 30 holds the end prompt and is checked on its own.
  const std::string_view farewell[] = {
      "_______________________________________________________________________________",
      "",
      " Thank you for playing -Vorthandrelmiquax-. Until next time, the evil shall",
      " return.",
      "",
      "_______________________________________________________________________________",
  };
  EXPECT_EQ(rows_of(page, 1, 29), as_rows(farewell, 23)) << screen_of(page);
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(game.running()) << "the farewell waits for a key";
  game.key("x", key_pace_ms);
  EXPECT_EQ(need_exit(game), 0);
}

// These are the four texts handle_quit accepts. The lower-case one also shows that case does not
// matter to the player.
INSTANTIATE_TEST_SUITE_P(EachQuitText, Quitting, testing::Values("END", "QUIT", "exit", "Q"));

namespace {

// The torch burns this many times fast under libfaketime: its two hours
// pass in 12 s.
constexpr int torch_speed = 600;

// The leading @ makes the faked clock run on from the start time instead of standing still, and
// the x part sets its speed.
std::string faked(const std::string& start) { return "@2026-12-27 " + start + " x" + std::to_string(torch_speed); }

// Converts game time to the test's own real time: 7200 faked seconds are 12000 ms. A fraction of a
// millisecond is dropped.
std::chrono::milliseconds real_time_of(double faked_seconds) {
  return std::chrono::milliseconds(static_cast<long>(faked_seconds * 1000 / torch_speed));
}

}  // namespace

TEST(Torch, SpentAtThePromptEndsTheGame) {
  XServer x;
  Game game(x, faked("12:00:00"));
  leave_prologue(game);
  game.type("look", key_pace_ms);  // typed, but not entered, as the torch dies
  // The limit is 13 s: 12 s for the torch and one more, which is 600 faked seconds, for starting
  // up and drawing.
  const auto page = need_row(game, 30, end_prompt, static_cast<int>(real_time_of(7200 + 600).count()));
  // Rows 1 to 29 are compared whole, so the typed letters must be gone from the page as well.
  EXPECT_EQ(rows_of(page, 1, 29), as_rows(input::game_over_screen, 7)) << screen_of(page);
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(game.running()) << "the game-over screen waits for a key";
  game.key("x", key_pace_ms);
  EXPECT_EQ(need_exit(game), 0);
}

TEST(Torch, LitAt2330ItBurnsThroughMidnightAndGoesOutTwoHoursLater) {
  XServer x;
  Game game(x, faked("23:30:00"));
  // Half an hour of faked time is 3 s, counted from the start of the game and not from the
  // lighting of the torch.
  const auto midnight = game.started() + real_time_of(30 * 60);
  const auto page = leave_prologue(game);
  const auto lit_shown = std::chrono::steady_clock::now();
  const int left_then = torch_seconds(page);
  // 600 faked seconds are one real second, so the first reading must come within about a second of
  // the lighting.
  ASSERT_GT(left_then, 7200 - 600) << screen_of(page);
  // The margin leaves time for readings before midnight. Without them the test could not show that
  // the countdown passes it unharmed.
  ASSERT_LT(lit_shown, midnight - 500ms) << "the torch was lit too late to see midnight pass";

  // What the display shows from then on, against the time it should show.
  const auto expected_left = [&](std::chrono::steady_clock::time_point t) {
    // The expected time falls by 600 for each real second: half a second after the first prompt it
    // is left_then - 300.
    return left_then - std::chrono::duration<double>(t - lit_shown).count() * torch_speed;
  };
  // In real time this is half a second.
  constexpr double slack = 300;  // faked seconds: the time a capture takes, and jitter
  bool seen_before = false, seen_after = false;
  const std::string game_over = title_line("Game Over");
  std::optional<Page> over;
  std::optional<std::chrono::steady_clock::time_point> over_at;
  // The loop gives up after 18 s, six more than a full torch lasts, so a torch that never goes out
  // fails the test instead of hanging it.
  while (std::chrono::steady_clock::now() < lit_shown + real_time_of(7200 + 3600)) {
    std::this_thread::sleep_for(100ms);
    const Page now_shown = game.capture();
    const auto at = std::chrono::steady_clock::now();
    // This comes before the torch is read: the game-over screen shows no time, so the -1 would
    // send the loop round again until its deadline.
    if (row_of(now_shown, 1) == game_over) {
      over = now_shown;
      over_at = at;
      break;
    }
    const int left = torch_seconds(now_shown);
    if (left < 0) continue;  // between frames of a turn
    // A countdown that gained a day at midnight would show more than the full two hours.
    ASSERT_LE(left, 7200) << screen_of(now_shown);
    ASSERT_NEAR(left, expected_left(at), slack) << screen_of(now_shown);
    // Readings within 300 ms of midnight count for neither side, as a capture takes time and they
    // could belong to the other one.
    seen_before = seen_before || at < midnight - 300ms;
    seen_after = seen_after || at > midnight + 300ms;
  }
  EXPECT_TRUE(seen_before && seen_after) << "the countdown was not seen on both sides of midnight";
  // This has to stop the test on failure, because over_at is read next and is only set together
  // with `over`.
  ASSERT_TRUE(over) << "the torch never went out:\n" << screen_of(game.capture());
  EXPECT_NEAR(expected_left(*over_at), 0, slack) << "the torch went out at the wrong time";
  need_row(game, 30, end_prompt);
  game.key("x", key_pace_ms);
  EXPECT_EQ(need_exit(game), 0);
}

TEST(WaitScreens, HelpTakesTwoKeysTheFirstOfWhichMayBeAModifier) {
  XServer x;
  Game game(x);
  leave_prologue(game);
  // The second round needs the first to have ended at a prompt, and it shows that a modifier
  // pressed alone counts as a key.
  for (const char* first_key : {"a", "shift"}) {
    SCOPED_TRACE(first_key);
    command(game, "help");
    auto page = need_row(game, 18, "PRESS ANY KEY...");
    EXPECT_EQ(row_of(page, 2), std::string(79, '_')) << screen_of(page);
    // Only the first 36 characters are compared, which is exactly the length of this heading, so
    // the rest of the row is left open.
    EXPECT_EQ(row_of(page, 4).substr(0, 36), "\\ Vorthandrelmiquax - Basic Controls") << screen_of(page);
    game.key(first_key, key_pace_ms);
    // Row 18 already holds the text, so need_row would succeed at once. Waiting for a still page
    // gives the key time to end the screen if it wrongly does so.
    page = game.wait_until_still(500);
    EXPECT_EQ(row_of(page, 18), "PRESS ANY KEY...") << "the help screen went after one key\n" << screen_of(page);
    game.key("b", key_pace_ms);
    page = need_prompt(game);
    EXPECT_EQ(row_of(page, 18), location_title(131));
  }
  game.close_window();
  EXPECT_EQ(need_exit(game), 0);
}

TEST(WaitScreens, ExamineAndInventoryIgnoreTheTypedCommandAndEndOnAKey) {
  XServer x;
  Game game(x);
  leave_prologue(game);
  struct Screen {
    const char* command;
    int row;
    std::string shows;
  };
  for (const Screen& screen :
       {Screen{"examine lantern", 1, title_line("Lantern")}, Screen{"inventory", 1, "INVENTORY..."}}) {
    SCOPED_TRACE(screen.command);
    command(game, screen.command);
    need_row(game, screen.row, screen.shows);
    // The letters of the command still wait in the key queue: they must not
    // end the screen.
    const Page page = game.wait_until_still(500);
    // The same row is read again after the wait, since need_row only proved that the screen had
    // appeared.
    EXPECT_EQ(row_of(page, screen.row), screen.shows) << screen_of(page);
    game.key("Escape", key_pace_ms);
    EXPECT_EQ(row_of(need_prompt(game), 18), location_title(131));
  }
  game.close_window();
  EXPECT_EQ(need_exit(game), 0);
}

TEST(Typing, BackspaceShiftAndCapsLock) {
  XServer x;
  Game game(x);
  leave_prologue(game);
  struct Step {
    const char* keys;
    const char* echo;
  };
  // The steps build on each other and together spell INVENTORY. The x and the space are typed only
  // to be deleted, and Caps Lock is on from the third step until the fifth. The echo is in
  // capitals whatever the state of Shift and Caps Lock.
  const Step steps[] = {
      {"shift+i n v x", "> INVX"}, {"BackSpace", "> INV"},        {"Caps_Lock e n t", "> INVENT"},
      {"shift+o", "> INVENTO"},    {"Caps_Lock r", "> INVENTOR"}, {"space BackSpace y", "> INVENTORY"},
  };
  for (const auto& step : steps) {
    game.key(step.keys, key_pace_ms);
    // Waiting after each step ties a wrong echo to the keys that caused it.
    need(game, std::string("the echo \"") + step.echo + "\" after " + step.keys,
         [&](const Page& page) { return prompt_of(page) == step.echo; });
  }
  // What was typed is what the game takes as the command.
  game.key("Return", key_pace_ms);
  // The inventory opens only if the deleted characters are gone from the command itself and not
  // just from the echo.
  need_row(game, 1, "INVENTORY...");
  game.close_window();
  EXPECT_EQ(need_exit(game), 0);
}

TEST(Typing, PauseHoldsTheTorchAndItsEndingKeyIsNotTyped) {
  XServer x;
  Game game(x);
  leave_prologue(game);
  game.key("n", key_pace_ms);
  need(game, "the echo of N", [](const Page& page) { return prompt_of(page) == "> N"; });
  game.key("Pause", key_pace_ms);
  const Page paused = game.capture();
  // Longer than a second, so a torch still burning would show a different time in the second
  // capture.
  std::this_thread::sleep_for(1500ms);
  const Page later = game.capture();
  EXPECT_EQ(torch_of(later), torch_of(paused)) << screen_of(later);
  EXPECT_TRUE(later.bytes == paused.bytes) << "the page moved while paused\n" << screen_of(later);

  game.key("e", key_pace_ms);  // ends the pause only
  // The key's effect is seen on the torch, as it must leave no echo. Only then is the next letter
  // sent, so that it cannot be taken as the key that ends the pause.
  need(game, "the torch burning again", [&](const Page& page) { return torch_of(page) != torch_of(paused); });
  game.key("w", key_pace_ms);
  // "> N" has three characters, so this waits for any second letter. If the E had been typed after
  // all, the check below would show it at once instead of a timeout.
  const Page typed = need(game, "the echo of W", [](const Page& page) { return prompt_of(page).size() > 3; });
  EXPECT_EQ(prompt_of(typed), "> NW") << screen_of(typed);
  game.close_window();
  EXPECT_EQ(need_exit(game), 0);
}
