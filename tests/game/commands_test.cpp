// The command chain as the player meets it: which texts match, moves,
// examining and reading, taking, using, and the help and inventory screens
// with their key waits.
#include "world/commands.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include "platform/operations.hpp"
#include "session.hpp"
#include "world/location_table.hpp"

using namespace game_test;

namespace {

// Marks the main screen for screen_name, which compares it with a whole row, so a changed word in
// the game's hint would make every main page read as "top row: ...".
constexpr std::string_view hint = "If you are stuck just type HELP.";
// Only the start of the row: on the page, padding and the right-hand border follow it, so
// screen_name tests it with starts_with and not for equality.
constexpr std::string_view help_heading = "\\ Vorthandrelmiquax - Basic Controls";

// A key press that types no character; the wait-screen cases use it to tell a key that counts from
// one that leaves a screen open.
const KeyInput shift = HeadlessFrontEnd::named(Key::shift);
KeyInput letter(char c) { return HeadlessFrontEnd::letter(c); }

// What a page shows: "main", "help", "inventory", the title of an examine
// screen, or the top row of anything else. The main screen's hint line moves
// up at the last location (by two rows, and by one more while the prompt is
// read).
std::string screen_name(const ScreenPage& page) {
  // Row 16 is the usual place, 14 the one at the last location and 13 the one there while the
  // prompt is read. A layout change in the game has to be followed here.
  for (int r : {13, 14, 16})
    if (row_of(page, r) == hint) return "main";
  if (row_of(page, 1) == "INVENTORY...") return "inventory";
  // The help page leaves row 1 empty and draws its rule in row 2, so its heading in row 4 has to
  // be tested before the top row is looked at.
  if (row_of(page, 4).starts_with(help_heading)) return "help";
  const std::string top = row_of(page, 1);
  // The title sits between two underscores and a run of them. In "__Sword___" the last other
  // character is at index 6, so 6 - 1 = 5 characters from index 2 give "Sword".
  if (top.starts_with("__")) return top.substr(2, top.find_last_not_of('_') - 1);
  // The prefix keeps an unknown page, even one with an empty top row, from being equal to "" or to
  // any screen name the tests expect.
  return "top row: " + top;
}

// The first screen other than the main screen that shows after a time, or "".
std::string first_screen_after(const Session& s, double after) {
  // Frames at or before the given time are skipped, so a screen shown earlier in the session does
  // not count as the command's answer.
  for (const auto& frame : s.frames())
    if (frame.at_ms > after && screen_name(frame.page) != "main") return screen_name(frame.page);
  return "";
}

// What a typed command did, in one value: the defaulted comparison lets a table row be checked
// with a single EXPECT_EQ over all three fields.
struct Outcome {
  std::string screen;  // the screen the command showed, "" for none
  int location;        // where the player stands afterwards
  std::string last;    // the screen at the end
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Used by the test library when a comparison fails; it prints the value in the same brace form as
// the case tables, so the two can be compared directly.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "{\"" << o.screen << "\", " << o.location << ", \"" << o.last << "\"}";
}

// From the start, walks to a location and types the command; two keys
// later any screen of the command is gone again.
Outcome play(int location, std::string_view command) {
  // The calls up to close_window only build the script; run() then plays it. The frames and the
  // state can therefore be read only after run().
  Session s;
  s.start().walk(world::start_location, location).wait(300);
  // Script time just before the command's first key, the point from which first_screen_after
  // searches.
  const double typed = s.now();
  // Two keys, because the help screen stays open after the first one. Where the command opened no
  // screen, the two letters just go to the prompt, with no Return after them.
  s.command(command).wait(800).tap(letter('x')).wait(300).tap(letter('y')).wait(300).close_window();
  s.run();
  return {first_screen_after(s, typed), static_cast<int>(s.state().current_location), screen_name(s.last())};
}

using world_support::Relics;
using world_support::set_up;

// Reads page 0 of the running front end directly rather than a recorded frame. Both tests that use
// it call it from inside fe.run, where platform::current() is the front end being driven.
ScreenPage shown_page() {
  return platform::current().inspect([](auto& screen, auto&&, auto&&, auto) { return screen.page(0); });
}

// A help row without its trailing blank: border, text padded to column 78, border in column 79. At
// most 77 characters of text fit; resize would cut a longer one before the closing border.
std::string box(std::string_view text) {
  std::string line = "\\" + std::string(text);
  line.resize(78, ' ');
  return line + "\\";
}

}  // namespace

TEST(Commands, WholeTextsAfterUpperCasingAndTrimmingOnly) {
  struct Case {
    const char* typed;
    Outcome expected;
  };
  // South of 131 is 132 and east of it is 130, so a changed location proves that a text matched.
  // North and west have no exit there: those rows check that a proper move text stays without
  // effect. Inner double spaces are not reduced, so "GO  SOUTH" matches nothing.
  const Case cases[] = {
      {"go south", {"", 132, "main"}},
      {"SOUTH", {"", 132, "main"}},
      {"  s  ", {"", 132, "main"}},
      {"sOuTh", {"", 132, "main"}},
      {"e", {"", 130, "main"}},
      {"GO  SOUTH", {"", 131, "main"}},
      {"GOSOUTH", {"", 131, "main"}},
      {"SO", {"", 131, "main"}},
      {"SOUTH EAST", {"", 131, "main"}},
      {"SE", {"", 131, "main"}},
      {"GO NORTH", {"", 131, "main"}},
      {"n", {"", 131, "main"}},
      {"west", {"", 131, "main"}},
      {"help", {"help", 131, "main"}},
      {" h ", {"help", 131, "main"}},
      {"HELP ME", {"", 131, "main"}},
      {"HEL", {"", 131, "main"}},
      {"i", {"inventory", 131, "main"}},
      {"Inv", {"inventory", 131, "main"}},
      {"items", {"inventory", 131, "main"}},
      {"  inventory", {"inventory", 131, "main"}},
      {"INVENTORY LIST", {"", 131, "main"}},
      {"INVENT", {"", 131, "main"}},
      {"examine lantern", {"Lantern", 131, "main"}},
      {" Examine Sword ", {"Sword", 131, "main"}},
      {"EXAMINE  LANTERN", {"", 131, "main"}},
      {"EXAMINELANTERN", {"", 131, "main"}},
      {"EXAMINE LANTERNS", {"", 131, "main"}},
      {"EXAMINE", {"", 131, "main"}},
      {"READ SWORD", {"", 131, "main"}},
      {"TAKE LANTERN", {"", 131, "main"}},
      {"TALK", {"", 131, "main"}},
      {"QUITE", {"", 131, "main"}},
      {"", {"", 131, "main"}},
  };
  // Each case gets a session of its own, so a move in one does not change where the next one
  // starts.
  for (const auto& c : cases) EXPECT_EQ(play(131, c.typed), c.expected) << '"' << c.typed << '"';
}

TEST(Commands, MovesAndFiguresThatDependOnTheLocation) {
  struct Case {
    int location;
    const char* typed;
    Outcome expected;
  };
  // The pairs of the same text at two places are the point: "examine ghost" gives one title at 72,
  // another at 85 and nothing at 71. 186 is left by north only.
  const Case cases[] = {
      {1, "N", {"", 2, "main"}},  // one step, not on to 3
      {148, "n", {"", 147, "main"}},
      {147, "s", {"", 148, "main"}},
      {186, "N", {"", 185, "main"}},
      {186, "E", {"", 186, "main"}},
      {186, "S", {"", 186, "main"}},
      {186, "W", {"", 186, "main"}},
      {72, "examine ghost", {"Ghost of Lady Mournhaven", 72, "main"}},
      {85, "examine ghost", {"Ghost of Black Hollow", 85, "main"}},
      {71, "examine ghost", {"", 71, "main"}},
      {152, "examine humanoids", {"Bryn, the Stoneborn Warrior", 152, "main"}},
      {159, "Examine Humanoids", {"Nyra, the Shadowed Scholar", 159, "main"}},
      {158, "examine humanoids", {"", 158, "main"}},
      {59, "read ledger", {"Ledger", 59, "main"}},
      {58, "read ledger", {"", 58, "main"}},
      {58, "examine dried herbs", {"Dried Herbs", 58, "main"}},
      {15, "examine golden spear", {"", 15, "main"}},  // lying there, not held
  };
  for (const auto& c : cases) EXPECT_EQ(play(c.location, c.typed), c.expected) << c.location << " \"" << c.typed << '"';
}

TEST(Commands, EveryMoveAndBackReturnsToWhereItStarted) {
  // The order is that of the neighbour array in the world map: north, east, south, west. Both the
  // lookup by d and the way back by (d + 2) % 4 depend on it.
  const std::array<std::array<const char*, 3>, 4> texts = {{
      {"GO NORTH", "NORTH", "N"},
      {"GO EAST", "EAST", "E"},
      {"GO SOUTH", "SOUTH", "S"},
      {"GO WEST", "WEST", "W"},
  }};
  // One state serves the whole test; location and command text are set again before each forward
  // move, so nothing carries over from the previous one.
  auto s = world::start_state();
  int moves = 0;
  for (int from = 1; from <= world::location_count; ++from)
    for (std::size_t d = 0; d < 4; ++d) {
      // Locations count from 1 and the table from 0, so location 1 is entry 0. A neighbour of 0
      // means there is no exit that way.
      const int to = world::world_map[static_cast<std::size_t>(from - 1)].neighbour[d];
      // Adds 1 for an exit. It stands outside the loop over the three forms, so an exit is counted
      // once and not three times.
      moves += to != 0;
      for (std::size_t form = 0; form < 3; ++form) {
        s.current_location = static_cast<float>(from);
        s.command_text = texts[d][form];
        // The return value must agree with the map: true for a move made, false for a direction
        // without an exit.
        EXPECT_EQ(world::handle_go(s), to != 0) << from << " " << texts[d][form];
        if (to == 0) {
          EXPECT_EQ(s.current_location, from) << from << " " << texts[d][form];
          continue;
        }
        EXPECT_EQ(s.current_location, to) << from << " " << texts[d][form];
        // The opposite direction, in the same form: east is 1 and gives 3, west; west is 3 and
        // gives 5 % 4 = 1, east.
        s.command_text = texts[(d + 2) % 4][form];
        EXPECT_TRUE(world::handle_go(s));
        EXPECT_EQ(s.current_location, from) << from << " " << texts[d][form] << " and back";
      }
    }
  // Exits counted from both ends: as each has its way back, this is 190 two-way connections. The
  // figure guards against a map entry that is lost or added in matching pairs, which the loop
  // alone would accept.
  EXPECT_EQ(moves, 380);
}

// Every examine and read text at every location, with the relics held and
// not: where it answers, with which title, and how many lines.
TEST(Commands, EachExamineTextAnswersWhereItsConditionHolds) {
  // Zero cannot clash with a real location, since those start at 1.
  constexpr int everywhere = 0;
  struct Row {
    const char* command;
    int location;  // or everywhere (an item held)
    const char* title;
    int lines;  // 0: not fixed
  };
  // The expected answers, 26 rows for 24 different texts: GHOST and HUMANOIDS appear twice, with a
  // title for each place. A text must show nothing wherever no row here covers it.
  const Row rows[] = {
      {"EXAMINE LANTERN", everywhere, "Lantern", 6},
      {"EXAMINE SWORD", everywhere, "Sword", 7},
      {"EXAMINE GOLDEN SPEAR", everywhere, "Golden Spear", 7},
      {"EXAMINE GOLDEN MASK", everywhere, "Golden Mask", 7},
      {"EXAMINE GOLDEN AMULET", everywhere, "Golden Amulet", 7},
      {"EXAMINE DRIED HERBS", 58, "Dried Herbs", 6},
      {"EXAMINE LEDGER", 59, "Ledger", 7},
      {"READ LEDGER", 59, "Ledger", 4},
      {"EXAMINE OBELISK", 70, "Obelisk", 8},
      {"EXAMINE TOMBSTONES", 76, "Tombstones", 9},
      {"EXAMINE GHOSTLY FACES", 89, "Ghostly Faces", 0},
      {"EXAMINE STATUES OF GODS", 93, "Statues Of Gods", 9},
      {"EXAMINE BEAST HEADED GOD", 95, "Beast Headed God", 8},
      {"EXAMINE SERPENT GOD", 96, "Serpent God", 9},
      {"EXAMINE SHRIVELED OFFERING", 105, "Shriveled Offering", 9},
      {"EXAMINE ANCIENT STATUE", 115, "Ancient Statue", 9},
      {"EXAMINE ALTAR", 117, "Altar", 9},
      {"EXAMINE STONE ALTAR", 151, "Stone Alter", 10},
      {"EXAMINE WOMAN", 47, "Althea", 5},
      {"EXAMINE SERPENT", 49, "Serpent of Gloom", 7},
      {"EXAMINE GHOST", 72, "Ghost of Lady Mournhaven", 5},
      {"EXAMINE GHOST", 85, "Ghost of Black Hollow", 6},
      {"EXAMINE BLIND FIGURES", 142, "Blind Figures", 6},
      {"EXAMINE HUMANOIDS", 152, "Bryn, the Stoneborn Warrior", 6},
      {"EXAMINE HUMANOIDS", 159, "Nyra, the Shadowed Scholar", 7},
      {"EXAMINE BLIND BEINGS", 162, "Veiled Watchers", 7},
  };
  // A vector with a search rather than a set, which would sort the texts and lose the table's
  // order.
  std::vector<std::string> commands;  // each text once, in the table's order
  for (const auto& row : rows)
    if (std::find(commands.begin(), commands.end(), row.command) == commands.end()) commands.push_back(row.command);
  // The row that answers a text at a location, if any.
  const auto answering = [&](const std::string& command, int at, bool held) -> const Row* {
    // A row for another location does not end the search, so EXAMINE GHOST at 85 passes over the
    // row for 72 and finds its own.
    for (const auto& row : rows) {
      if (command != row.command) continue;
      // Of the rows marked everywhere, the three golden items answer only when held; the lantern
      // and the sword answer with or without the relics.
      const bool relic = command.starts_with("EXAMINE GOLDEN");
      if (row.location == everywhere ? held || !relic : row.location == at) return &row;
    }
    return nullptr;
  };

  struct Seen {
    std::string title;  // "" when nothing showed
    // Filled rows from row 2 down to the first empty one, counted up to 28.
    int lines = 0;
    std::string first_line;
  };
  // Filled while the front end runs and checked afterwards, so a run that stops half way is
  // reported once and not as a long list of wrong titles.
  std::map<std::tuple<std::string, int, bool>, Seen> seen;  // by text, location, relics held
  int finished = 0;
  HeadlessFrontEnd fe;
  // Each examine screen waits for a key, so there must be at least as many taps as screens. With
  // 186 locations that is 2 x 186 without the relics, 5 x 186 with them and 21 fixed places twice:
  // 1344, below 1500. New rows or locations use up this margin.
  for (int k = 0; k < 1500; ++k) fe.tap(1000 + 20.0 * k, letter('k'), 5);
  fe.run([&] {
    for (const bool held : {false, true})
      for (const auto& command : commands)
        for (int at = 1; at <= world::location_count; ++at) {
          auto state = set_up(at, held ? Relics{1, 1, 1} : Relics{});
          state.command_text = command;
          // Without this the previous screen would still be there when a text shows nothing, and
          // would be taken for its answer.
          platform::clear_screen();
          world::handle_examine(state);
          const auto page = shown_page();
          Seen what;
          const std::string top = row_of(page, 1);
          // An empty top row after the clearing means that the text was not answered; the entry
          // then keeps its empty title.
          if (!top.empty()) {
            EXPECT_EQ(top.size(), 79u) << command << " at " << at;
            what.title = top.substr(2, top.find_last_not_of('_') - 1);
            // Kept with its trailing spaces; only the comparison of the two ledger screens uses
            // it.
            what.first_line = std::string(page.row_text(2));
            while (what.lines < 28 && !row_of(page, 2 + what.lines).empty()) ++what.lines;
          }
          seen[{command, at, held}] = what;
        }
    ++finished;
  });
  // Stops the test here: the loops below read the map with [], which would quietly add empty
  // entries for what was never run.
  ASSERT_EQ(finished, 1) << "a screen waited for more keys than there were";

  for (const bool held : {false, true})
    for (const auto& command : commands)
      for (int at = 1; at <= world::location_count; ++at) {
        const auto& what = seen[{command, at, held}];
        const Row* row = answering(command, at, held);
        SCOPED_TRACE(command + " at " + std::to_string(at) + (held ? " with the relics" : ""));
        // Checks both ways: the right title where a row answers, and an empty one at all other
        // locations.
        EXPECT_EQ(what.title, row ? row->title : "");
        if (row && row->lines) {
          EXPECT_EQ(what.lines, row->lines);
        }
      }
  // The ledger's two texts show two different screens under the same title.
  const auto ledger = [&](const char* command) { return seen[{command, 59, false}].first_line; };
  // Title and location are the same for both texts, so the first line below the title is what
  // tells the screens apart.
  EXPECT_NE(ledger("EXAMINE LEDGER"), ledger("READ LEDGER"));
}

TEST(Commands, TakeRowsActOnlyOnTheirRelicAtItsLocationAndOnlyOnce) {
  struct Case {
    const char* what;
    int location;
    // What the player holds before the command, in the order spear, mask, amulet.
    Relics held;
    const char* command;
    const char* message;  // at row 3, column 1; "" for none
    Relics after;
  };
  // The first three rows succeed, and the mask row starts with the other two relics held to show
  // that they are kept. The others each miss one condition: already held, wrong place, or a text
  // without GOLDEN.
  const Case cases[] = {
      {"spear", 15, {}, "TAKE GOLDEN SPEAR", "-You take the Golden Spear.", {1, 0, 0}},
      {"mask", 78, {1, 0, 1}, "TAKE GOLDEN MASK", "-You take the Golden Mask.", {1, 1, 1}},
      {"amulet", 109, {}, "TAKE GOLDEN AMULET", "-You take the Golden Amulet.", {0, 0, 1}},
      {"spear held", 15, {1, 0, 0}, "TAKE GOLDEN SPEAR", "", {1, 0, 0}},
      {"amulet at 15", 15, {}, "TAKE GOLDEN AMULET", "", {0, 0, 0}},
      {"spear at 78", 78, {}, "TAKE GOLDEN SPEAR", "", {0, 0, 0}},
      {"mask at the start", 131, {}, "TAKE GOLDEN MASK", "", {0, 0, 0}},
      {"without golden", 15, {}, "TAKE SPEAR", "", {0, 0, 0}},
      {"the sword", 15, {}, "TAKE SWORD", "", {0, 0, 0}},
  };
  HeadlessFrontEnd fe;
  int finished = 0;
  fe.run([&] {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      auto s = set_up(c.location, c.held);
      platform::clear_screen();
      // The message is written at the cursor, so this position is what puts it in row 3.
      platform::move_cursor(3, 1);  // where the command reader leaves the cursor
      s.command_text = c.command;
      // The whole chain and not just its take step, so that a refused text is also shown to have
      // no effect in the other steps.
      world::command_chain(s);
      EXPECT_EQ(s.current_location, c.location);
      EXPECT_EQ(s.has_golden_spear, c.after.spear);
      EXPECT_EQ(s.has_golden_mask, c.after.mask);
      EXPECT_EQ(s.has_golden_amulet, c.after.amulet);
      const auto page = shown_page();
      EXPECT_EQ(row_of(page, 3), c.message) << screen_of(page);
      for (int r : {1, 2, 4}) EXPECT_EQ(row_of(page, r), "") << r;
      // The first character of the message is zero for "", so the cursor stays in row 3; a message
      // ends its line and leaves the cursor in row 4.
      EXPECT_EQ(platform::get_cursor_row(), *c.message ? 4 : 3);
      EXPECT_EQ(platform::get_cursor_column(), 1);
      ++finished;
    }
  });
  // Falls short of the table's size if the run ends before the loop does, in which case the checks
  // inside would have been skipped silently.
  EXPECT_EQ(finished, static_cast<int>(std::size(cases)));
}

// Each half leaves out one condition: the first is at the last location without the amulet, the
// second holds the amulet at 109 and at 185, one step short of 186.
TEST(Commands, UsingTheAmuletDoesNothingWithoutItOrAwayFromTheLastLocation) {
  {
    SCOPED_TRACE("at 186 without the amulet");
    Session s;
    s.start().walk(131, 186).command("USE AMULET").command("use golden amulet").wait(500).close_window();
    s.run();
    // The ending's title row: 18 characters and 61 underscores make the full 79. A null result
    // means that no frame of the session had this first row, not just that the last one lacks it.
    EXPECT_EQ(s.first_with(1, "__Congratulations!" + std::string(61, '_')), nullptr);
    EXPECT_EQ(s.state().current_location, 186);
    EXPECT_EQ(screen_name(s.last()), "main") << screen_of(s.last());
  }
  {
    SCOPED_TRACE("at 109 right after taking it, then at 185");
    Session s;
    s.start().walk(131, 109).command("take golden amulet").command("use amulet").command("USE GOLDEN AMULET");
    s.walk(109, 185).command("use amulet").command("use golden amulet").wait(500).close_window();
    s.run();
    EXPECT_EQ(s.first_with(1, "__Congratulations!" + std::string(61, '_')), nullptr);
    // Trying to use the amulet in the wrong place must not use it up.
    EXPECT_EQ(s.state().has_golden_amulet, 1);
    EXPECT_EQ(s.state().current_location, 185);
    EXPECT_EQ(screen_name(s.last()), "main") << screen_of(s.last());
  }
}

TEST(Commands, TheInventoryListsTheHeldItemsInItsOwnOrder) {
  const std::string lantern = "-An old dented tin lantern to vanquish the darkness.";
  const std::string sword = "-Crafted out of only the finest steel in the region.";
  const std::string spear = "-The Golden Spear of Truth.";
  const std::string mask = "-The Golden Mask of Valor";
  const std::string amulet = "-The Golden Amulet of Justice.";
  Session s;
  // Each look's time and the items due then. They are noted while the script is built and compared
  // once it has run.
  std::vector<std::pair<double, std::vector<std::string>>> looks;
  // The time is taken after the wait and before the closing key, while the inventory is open. The
  // key must follow, or the next command's keys would go to the inventory.
  const auto look = [&](std::vector<std::string> items) {
    s.command("inventory").wait(500);
    looks.emplace_back(s.now(), std::move(items));
    s.tap(letter('x')).wait(200);
  };
  s.start();
  look({lantern, sword});
  // Lying there and not held, the mask opens no screen, so no closing key is sent before the next
  // command.
  s.walk(131, 78).command("examine golden mask").wait(500);
  const double mask_lying = s.now();
  s.command("take golden mask");
  look({lantern, sword, mask});
  s.command("examine golden mask").wait(500);
  const double mask_held = s.now();
  // The first tap closes the mask's screen, which opens this time because the mask is held; the
  // walk needs the prompt back.
  s.tap(letter('x')).walk(78, 109).command("take golden amulet");
  look({lantern, sword, mask, amulet});
  s.walk(109, 15).command("take golden spear");
  // Taken last but listed before the mask and the amulet: the list keeps a fixed order, not the
  // order of taking.
  look({lantern, sword, spear, mask, amulet});
  s.close_window();
  s.run();

  EXPECT_EQ(screen_name(s.shown_at(mask_lying)), "main");
  EXPECT_EQ(screen_name(s.shown_at(mask_held)), "Golden Mask");
  for (const auto& [at, items] : looks) {
    const auto& page = s.shown_at(at);
    SCOPED_TRACE(screen_of(page));
    EXPECT_EQ(row_of(page, 1), "INVENTORY...");
    EXPECT_EQ(row_of(page, 2), "");
    // The rows below the items move with their number: two items take rows 3 and 4, with the
    // prompt in row 6; five take rows 3 to 7, with the prompt in row 9.
    int r = 3;
    for (const auto& item : items) EXPECT_EQ(row_of(page, r++), item);
    EXPECT_EQ(row_of(page, r++), "");
    EXPECT_EQ(row_of(page, r++), "PRESS ANY KEY...");
    for (; r <= platform::page_rows; ++r) EXPECT_EQ(row_of(page, r), "") << r;
  }
}

TEST(Commands, TheHelpScreen) {
  Session s;
  // No key follows the command, so the help screen is still open at the end and is the last page.
  s.start().command("help").wait(500).close_window();
  s.run();
  const auto& page = s.last();
  const std::string rule(79, '_');
  const std::vector<std::string> rows = {
      "",
      rule,
      box(""),
      box(" Vorthandrelmiquax - Basic Controls"),
      box(""),
      box(" North, South, East, or West - Move in available location"),
      box(" Examine - Item or Object    - Allows the player to examine an item or object"),
      box(" Use - Item                  - Use and item"),
      box(" Take - Item                 - Take or move an Item"),
      box(" Talk                        - Talk to another character"),
      box(" inventory                   - View your inventory"),
      box(" Help                        - Brings up this screen"),
      box(" End                         - End's game"),
      box(""),
      box(" *Everything from items, characters, and objects have a capital letter.*"),
      rule,
      "",
      "PRESS ANY KEY...",
  };
  for (int r = 1; r <= platform::page_rows; ++r) {
    // Rows after 18 must be blank, and the padding to 80 makes the comparison cover every column,
    // trailing ones included.
    std::string expected = r <= 18 ? rows[static_cast<std::size_t>(r - 1)] : "";
    expected.resize(80, ' ');
    EXPECT_EQ(std::string(page.row_text(r)), expected) << r << "\n" << screen_of(page);
  }
  for (int r = 3; r <= 15; ++r) {
    const std::string line(page.row_text(r));
    // Columns 79 and 80: the right border, then one blank.
    EXPECT_EQ(line.substr(78), "\\ ") << r;
    // Rows 6 to 13 are those that describe a command; their dashes line up in one column.
    if (r >= 6 && r <= 13) {
      EXPECT_EQ(line[30], '-') << r;  // column 31
    }
  }
  EXPECT_EQ(std::string(page.row_text(7)).substr(76, 3), "ct\\");  // the longest line fills the box
}

TEST(Commands, WaitScreensTakeNewKeysOnly) {
  struct Case {
    const char* typed;
    std::string screen;
    std::vector<KeyInput> keys;
    // One entry for each key, true while the screen is still open; it must be as long as the list
    // of keys.
    std::vector<bool> open_after;  // after each key
  };
  // On the inventory and examine screens shift does not count and the first letter closes. Help
  // takes one key of any kind first, shift included, and then closes on a letter: x and y close it
  // at y, shift and x at x, but shift twice leaves it open.
  const Case cases[] = {
      {"inventory", "inventory", {letter('x')}, {false}},
      {"i", "inventory", {shift, letter('x')}, {true, false}},
      {"examine sword", "Sword", {letter('x')}, {false}},
      {"examine lantern", "Lantern", {shift, letter('x')}, {true, false}},
      {"help", "help", {letter('x'), letter('y')}, {true, false}},
      {"h", "help", {shift, letter('x')}, {true, false}},
      {"help", "help", {shift, shift, letter('x')}, {true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + std::to_string(c.keys.size()) + " keys");
    Session s;
    s.start().command(c.typed).wait(1500);
    // The first check comes before any key, so there is one more check than there are keys, and
    // key k is judged by check k + 1.
    std::vector<double> checks{s.now()};
    for (const auto& key : c.keys) {
      // The pause gives the game time to redraw before the page is sampled.
      s.tap(key).wait(400);
      checks.push_back(s.now());
    }
    s.close_window();
    s.run();
    // The typed command's own keys do not close the screen.
    EXPECT_EQ(screen_name(s.shown_at(checks[0])), c.screen);
    for (std::size_t k = 0; k < c.keys.size(); ++k) {
      const auto& page = s.shown_at(checks[k + 1]);
      EXPECT_EQ(screen_name(page), c.open_after[k] ? c.screen : "main") << "key " << k + 1 << "\n" << screen_of(page);
    }
    // The keys meant for the wait screen must not have moved the player from the start.
    EXPECT_EQ(s.state().current_location, 131);
  }
}
