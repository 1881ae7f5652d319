// The location's block on the main screen: title and rule, the relic lines,
// where the prompt lands, the scroll at the last location, one block a turn.
#include <array>
#include <map>

#include "platform/operations.hpp"
#include "session.hpp"
#include "world/commands.hpp"
#include "world/location_table.hpp"

using namespace game_test;

namespace {

// The table is indexed by the location number itself, while world_map further down is indexed by
// the number minus one.
const world::LocationRow& row_of_location(int n) { return world::location_table()[static_cast<std::size_t>(n)]; }

// A full row of the page, all 80 columns.
std::string full_row(const ScreenPage& page, int r) { return std::string(page.row_text(r)); }

// Brings an expected line to the form full_row gives, which keeps its trailing spaces: a rule of
// 79 underscores gains one space. Text longer than 80 characters would be cut here.
std::string padded(std::string_view text) {
  std::string line(text);
  line.resize(80, ' ');
  return line;
}

using world_support::Relics;

struct Drawn {
  ScreenPage page;
  int prompt_row = 0;
  int prompt_column = 0;
};

// One turn's main screen at a location, drawn the way a turn draws it, up
// to and with the prompt.
Drawn draw(int location, Relics relics = {}) {
  // The front end is local to the call, so no draw can inherit a cursor or page from the one
  // before; the results are held in drawn, outside the lambda, to outlive it.
  HeadlessFrontEnd fe;
  Drawn drawn;
  fe.run([&] {
    const auto state = world_support::set_up(location, relics);
    platform::clear_screen();
    world::main_screen_header(state);
    world::describe_location(state);
    // The cursor is read before the prompt is printed, so it tells where the prompt begins rather
    // than where typing would.
    drawn.prompt_row = platform::get_cursor_row();
    drawn.prompt_column = platform::get_cursor_column();
    platform::print_text("> ", false);
    drawn.page = platform::current().inspect([](auto& screen, auto&&, auto&&, auto) { return screen.page(0); });
  });
  return drawn;
}

// Rows that hold a title line: two underscores, then a title.
int title_rows(const ScreenPage& page) {
  int count = 0;
  for (int r = 1; r <= platform::page_rows; ++r) {
    const auto text = full_row(page, r);
    // The rule under a description is underscores throughout, so a third character other than an
    // underscore tells a title from it. Rows keep all 80 columns, so index 2 exists even on a
    // blank row.
    count += text.starts_with("__") && text[2] != '_';
  }
  return count;
}

constexpr std::string_view spear_line = "-Clutched in the skeletal hands of a dead warrior is the Golden Spear.";
constexpr std::string_view mask_line = "-Resting on the face of a fallen Priest is that of the Golden Mask.";
constexpr std::string_view amulet_line =
    "-Floating in the air before you as if a gift from the Gods is the Golden Amulet.";

}  // namespace

TEST(LocationBlock, EveryBlockIsTitleLinesRuleAndThePromptFollowsIt) {
  std::map<int, int> prompt_rows;  // of the blocks without a relic line
  for (int n = 1; n <= world::location_count; ++n) {
    if (n == 186) continue;  // it scrolls: below
    SCOPED_TRACE(n);
    const auto drawn = draw(n);
    const auto& page = drawn.page;
    const auto& row = row_of_location(n);
    // The title line and the rule share one width: the full 80 columns up to location 10, and 79
    // from 11 on.
    const int width = n <= 10 ? 80 : 79;
    const int d = static_cast<int>(row.description_lines.size());
    // These two stop the test instead of letting it go on, as the rows below are worked out from
    // d.
    ASSERT_GE(d, 2);
    ASSERT_LE(d, 6);
    EXPECT_GE(row.title.size(), 10u);
    EXPECT_LE(row.title.size(), 37u);

    std::string title = "__" + row.title;
    title.resize(static_cast<std::size_t>(width), '_');
    EXPECT_EQ(row_of(page, 17), "");
    EXPECT_EQ(full_row(page, 18), padded(title)) << screen_of(page);
    for (int k = 0; k < d; ++k)
      EXPECT_EQ(full_row(page, 19 + k), padded(row.description_lines[static_cast<std::size_t>(k)])) << k;
    // The title takes row 18, the description rows 19 to 18 + d, and the rule the next one. With d
    // = 3 the rule is on row 22 and the prompt on row 23.
    EXPECT_EQ(full_row(page, 19 + d), padded(std::string(static_cast<std::size_t>(width), '_')));
    const bool relic = n == 15 || n == 78 || n == 109;
    // No relic is taken in these draws, so the three relic locations have one row more. Location
    // 15 has six description lines: 20 + 6 + 1 = 27.
    EXPECT_EQ(drawn.prompt_row, 20 + d + (relic ? 1 : 0));
    EXPECT_EQ(drawn.prompt_column, 1);
    EXPECT_EQ(row_of(page, drawn.prompt_row), ">");
    for (int r = drawn.prompt_row + 1; r <= platform::page_rows; ++r) EXPECT_EQ(row_of(page, r), "") << r;
    EXPECT_EQ(title_rows(page), 1) << screen_of(page);
    // The counts expected below add up to 182, which is 186 locations less the three with relics
    // and the one skipped.
    if (!relic) ++prompt_rows[drawn.prompt_row];
  }
  // Blocks of 4, 5, 6, 7 and 8 rows.
  EXPECT_EQ(prompt_rows, (std::map<int, int>{{22, 9}, {23, 92}, {24, 49}, {25, 23}, {26, 9}}));
}

TEST(LocationBlock, TheRelicLineShowsUntilItsOwnRelicIsTaken) {
  struct Case {
    int location;
    std::string_view line;
    int prompt_row;  // while the relic lies there
    // The flags stand in the order spear, mask, amulet. others_taken sets the two that belong
    // elsewhere, taken only the one of this location.
    Relics others_taken, taken;
  };
  const Case cases[] = {
      {15, spear_line, 27, {0, 1, 1}, {1, 0, 0}},
      {78, mask_line, 23, {1, 0, 1}, {0, 1, 0}},
      {109, amulet_line, 25, {1, 1, 0}, {0, 0, 1}},  // 80 characters, one row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    // Both draws must give the same block, which shows that the line depends on its own relic and
    // not on the other two.
    for (const Relics relics : {Relics{}, c.others_taken}) {
      const auto there = draw(c.location, relics);
      EXPECT_EQ(there.prompt_row, c.prompt_row) << screen_of(there.page);
      EXPECT_EQ(row_of(there.page, c.prompt_row - 1), c.line);
      EXPECT_EQ(row_of(there.page, c.prompt_row - 2), std::string(79, '_'));
    }
    const auto gone = draw(c.location, c.taken);
    // Only the relic line goes: the rule keeps its row and the prompt moves up into the freed one,
    // at location 15 from row 27 to 26.
    EXPECT_EQ(gone.prompt_row, c.prompt_row - 1) << screen_of(gone.page);
    EXPECT_EQ(row_of(gone.page, c.prompt_row - 2), std::string(79, '_'));
    EXPECT_EQ(row_of(gone.page, c.prompt_row - 1), ">");
    EXPECT_EQ(row_of(gone.page, c.prompt_row), "");
  }
}

TEST(LocationBlock, TheLastLocationScrollsThePageByTwoRows) {
  const auto drawn = draw(186);
  const auto& page = drawn.page;
  const auto& row = row_of_location(186);
  // Without scrolling, eleven lines would put the prompt on row 20 + 11 = 31. Two rows of scroll
  // bring it to 29, and the title from row 18 to 16.
  ASSERT_EQ(row.description_lines.size(), 11u);
  EXPECT_EQ(drawn.prompt_row, 29);
  for (int r : {1, 2, 3, 7, 8, 9, 13, 15, 30}) EXPECT_EQ(row_of(page, r), "") << r << screen_of(page);
  EXPECT_EQ(row_of(page, 4), "            +----------------------------+");
  EXPECT_EQ(row_of(page, 5), "            \xA6     VORTHANDRELMIQUAX      \xA6");
  EXPECT_EQ(row_of(page, 6), row_of(page, 4));
  EXPECT_EQ(row_of(page, 10), std::string(38, ' ') + "N");
  // Index 36 plus two spaces puts the plus sign at index 38, straight below the N of the row
  // above.
  EXPECT_EQ(row_of(page, 11).substr(36, 5), "  +  ");
  EXPECT_EQ(row_of(page, 12), "");
  EXPECT_EQ(row_of(page, 14), "If you are stuck just type HELP.");
  std::string title = "__The Eternal Flame Hall";
  title.resize(79, '_');
  EXPECT_EQ(full_row(page, 16), padded(title));
  for (int k = 0; k < 11; ++k)
    EXPECT_EQ(full_row(page, 17 + k), padded(row.description_lines[static_cast<std::size_t>(k)])) << k;
  EXPECT_EQ(row_of(page, 28), std::string(79, '_'));
  EXPECT_EQ(row_of(page, 29), ">");

  // 185 bears the same title but is a block of its own, and does not scroll.
  const auto before = draw(185);
  EXPECT_EQ(full_row(before.page, 18), padded(title));
  EXPECT_NE(row_of_location(185).description_lines, row.description_lines);
  EXPECT_LT(before.prompt_row, 29);
  // The top of the box is on row 6 here and on row 4 at location 186, which is the scroll of two
  // rows seen from the other side.
  EXPECT_EQ(row_of(before.page, 6), "            +----------------------------+");
}

TEST(LocationBlock, TakingTheSpearShortensTheBlockFromTheNextTurnOn) {
  Session s;
  s.start().walk(131, 15).wait(500);
  // Nothing has run yet: this is a time in the script, looked up among the frames after s.run().
  // The next key is pressed at this very moment, and shown_at takes the last frame before it, so
  // the echo is still empty.
  const double there = s.now();
  s.command("take golden spear").wait(500);
  const double taken = s.now();
  s.command("take golden spear").wait(500);
  const double again = s.now();
  s.close_window();
  s.run();

  const auto& before = s.shown_at(there);
  EXPECT_EQ(row_of(before, 27), ">") << screen_of(before);
  EXPECT_EQ(row_of(before, 26), spear_line);
  const auto& after = s.shown_at(taken);
  EXPECT_EQ(row_of(after, 26), ">") << screen_of(after);
  EXPECT_EQ(row_of(after, 25), std::string(79, '_'));
  EXPECT_EQ(row_of(after, 27), "");
  EXPECT_EQ(s.state().has_golden_spear, 1);
  // Taken twice: nothing more happens; the screen is the same but for the torch.
  const auto& later = s.shown_at(again);
  for (int r = 1; r <= platform::page_rows; ++r) {
    if (r == 2) continue;
    EXPECT_EQ(row_of(later, r), row_of(after, r)) << r;
  }
}

TEST(LocationBlock, EachTurnShowsOneBlockTheOneOfTheNewLocation) {
  // The longest walk from the start, through blocks of every length.
  Session s;
  s.start().wait(300);
  std::vector<std::pair<double, int>> turns{{s.now(), 131}};
  int at = 131;
  static const std::map<char, int> direction{{'N', 0}, {'E', 1}, {'S', 2}, {'W', 3}};
  for (const char move : route(131, 1)) {
    s.command(std::string(1, move)).wait(200);
    // The test follows the map on its own, beside the game, so that each page can be compared with
    // the location the move should have led to.
    at = world::world_map[static_cast<std::size_t>(at - 1)].neighbour[static_cast<std::size_t>(direction.at(move))];
    turns.emplace_back(s.now(), at);
  }
  s.close_window();
  s.run();
  // Checks the test's own tracing first; only then does comparing the game with it mean anything.
  ASSERT_EQ(turns.back().second, 1);
  EXPECT_EQ(s.state().current_location, 1);
  for (const auto& [time, location] : turns) {
    SCOPED_TRACE(location);
    const auto& page = s.shown_at(time);
    const auto& row = row_of_location(location);
    const bool relic = location == 15 || location == 78 || location == 109;
    // The walk takes nothing, so relic lines still count. The sum holds only for blocks that do
    // not scroll, so a route through 186 would fail here.
    const int prompt_row = 20 + static_cast<int>(row.description_lines.size()) + (relic ? 1 : 0);
    EXPECT_EQ(title_rows(page), 1) << screen_of(page);
    // The underscore after the title makes sure that it ends there, and is not just the beginning
    // of a longer one.
    EXPECT_TRUE(full_row(page, 18).starts_with("__" + row.title + "_")) << screen_of(page);
    EXPECT_EQ(row_of(page, prompt_row), ">");
    for (int r = prompt_row + 1; r <= platform::page_rows; ++r) EXPECT_EQ(row_of(page, r), "") << r;
  }
}
