// A whole game: from the prologue to the amulet, on to the last location,
// the winning screen, and the one key that ends the program.
#include "platform/operations.hpp"
#include "session.hpp"
#include "world/location_table.hpp"
#include "world/narrative.hpp"

using namespace game_test;

namespace {

std::string full_row(const ScreenPage& page, int r) { return std::string(page.row_text(r)); }

std::string padded(std::string_view text) {
  std::string line(text);
  line.resize(80, ' ');
  return line;
}

std::string title_line(std::string_view title) {
  std::string line = "__" + std::string(title);
  line.resize(79, '_');
  return line;
}

}  // namespace

TEST(WholeGame, TakeTheAmuletWalkToTheEndAndUseIt) {
  ASSERT_EQ(route(131, 109).size(), 34u);
  ASSERT_EQ(route(109, 186).size(), 63u);
  for (const char* use : {"use amulet", "USE GOLDEN AMULET"}) {
    SCOPED_TRACE(use);
    Session s;
    s.wait(500);
    const double prologue = s.now();
    s.start().walk(131, 109).wait(300);
    const double at_109 = s.now();
    s.command("take golden amulet").wait(300);
    const double taken = s.now();
    s.walk(109, 186).wait(500);
    const double at_186 = s.now();
    s.command(use).wait(3000);
    const double key_at = s.now();
    s.type("k").wait(1000);
    EXPECT_EQ(s.run(60'000), 0);

    EXPECT_EQ(row_of(s.shown_at(prologue), 5), title_line("Prologue"));
    const auto& amulet_there = s.shown_at(at_109);
    EXPECT_EQ(full_row(amulet_there, 24),
              "-Floating in the air before you as if a gift from the Gods is the Golden Amulet.")
        << screen_of(amulet_there);
    EXPECT_EQ(row_of(amulet_there, 25), ">");
    EXPECT_EQ(row_of(s.shown_at(taken), 24), ">") << screen_of(s.shown_at(taken));

    // At the last location the page scrolled by two before the prompt; while
    // the command is typed every frame's echo line end scrolls it by one more.
    const auto& end_hall = s.shown_at(at_186);
    EXPECT_EQ(row_of(end_hall, 15), title_line("The Eternal Flame Hall")) << screen_of(end_hall);
    EXPECT_EQ(row_of(end_hall, 28), ">");
    // The page the turn drew, as the command reader keeps it: the prompt on 29.
    const auto drawn = s.fe().platform().inspect([](auto& screen, auto&&, auto&&, auto) { return screen.page(1); });
    EXPECT_EQ(row_of(drawn, 29), ">") << screen_of(drawn);
    EXPECT_EQ(row_of(drawn, 28), std::string(79, '_'));
    EXPECT_EQ(row_of(drawn, 16), title_line("The Eternal Flame Hall"));
    EXPECT_EQ(row_of(drawn, 14), "If you are stuck just type HELP.");
    for (int r : {4, 6}) EXPECT_EQ(row_of(drawn, r), "            +----------------------------+") << r;
    EXPECT_EQ(row_of(drawn, 5), "            \xA6     VORTHANDRELMIQUAX      \xA6");

    // The winning screen, and the prompt of the program's end under it.
    const auto* first_won = s.first_with(1, title_line("Congratulations!"));
    ASSERT_NE(first_won, nullptr) << screen_of(s.last());
    EXPECT_GT(first_won->at_ms, at_186);
    const auto& won = s.shown_at(key_at - 10);
    EXPECT_EQ(full_row(won, 1), padded(title_line("Congratulations!"))) << screen_of(won);
    int r = 3;
    for (int paragraph = 1; paragraph <= 3; ++paragraph) {
      const auto lines = world::winning_paragraph(paragraph);
      for (const auto line : lines) {
        EXPECT_EQ(line.size(), 78u);
        EXPECT_EQ(full_row(won, r), padded(line)) << r;
        EXPECT_EQ(line[0], ' ');
        EXPECT_NE(line[1], ' ');
        ++r;
      }
      ++r;
    }
    EXPECT_EQ(r, 24);
    EXPECT_EQ(static_cast<unsigned char>(full_row(won, 15)[35]), 0x97);
    EXPECT_EQ(full_row(won, 24), padded(" Thank you for playing. -The Vorthandrelmiquax-"));
    EXPECT_EQ(full_row(won, 26), padded(" The Brimblecastor"));
    for (int empty : {2, 12, 21, 23, 25, 27, 28, 29}) EXPECT_EQ(row_of(won, empty), "") << empty;
    EXPECT_EQ(row_of(won, 30), "Press any key to continue");

    // Held until one key, which ends the program.
    EXPECT_GE(s.fe().now_ms(), key_at);
    EXPECT_LE(s.fe().now_ms(), key_at + 150);
    EXPECT_TRUE(s.fe().stopped());
    EXPECT_EQ(s.state().current_location, 186);
    EXPECT_EQ(s.state().has_golden_amulet, 1);
    EXPECT_EQ(s.state().has_golden_spear + s.state().has_golden_mask, 0);
  }
}
