// A long run of random keys on the virtual clock: whatever is pressed, the
// game keeps its screens and its state sound, and never crashes or hangs.
#include <random>
#include <set>

#include "session.hpp"

using namespace game_test;

namespace {

constexpr Key every_key[] = {Key::character,
                             Key::backspace,
                             Key::enter,
                             Key::tab,
                             Key::escape,
                             Key::space,
                             Key::insert,
                             Key::delete_key,
                             Key::home,
                             Key::end,
                             Key::page_up,
                             Key::page_down,
                             Key::up,
                             Key::down,
                             Key::left,
                             Key::right,
                             Key::f1,
                             Key::f2,
                             Key::f3,
                             Key::f4,
                             Key::f5,
                             Key::f6,
                             Key::f7,
                             Key::f8,
                             Key::f9,
                             Key::f10,
                             Key::f11,
                             Key::f12,
                             Key::shift,
                             Key::ctrl,
                             Key::alt,
                             Key::caps_lock,
                             Key::num_lock,
                             Key::scroll_lock,
                             Key::pause,
                             Key::system,
                             Key::keypad_5_without_num_lock,
                             Key::other};

const char* const commands[] = {"n",
                                "e",
                                "s",
                                "w",
                                "go north",
                                "go east",
                                "go south",
                                "go west",
                                "help",
                                "i",
                                "inventory",
                                "examine lantern",
                                "examine sword",
                                "take golden spear",
                                "take golden mask",
                                "take golden amulet",
                                "use amulet",
                                "look",
                                "xyzzy"};

// Scripts one game's worth of random input from `at` on, up to `until`.
void script_random_keys(HeadlessFrontEnd& fe, std::mt19937& random, double at, double until) {
  // Both ends are included, so of 100 values 40 give a command, 45 a key, 2 a flood and 13 a
  // pause.
  std::uniform_int_distribution<int> choice(0, 99);
  // Every round moves the time on by at least 10 ms, so the loop ends. The last action may carry
  // it past `until`.
  while (at < until) {
    const int what = choice(random);
    if (what < 40) {  // a command, typed at a human pace
      at = fe.type(at, std::string(commands[random() % std::size(commands)]) + "\n", 90);
    } else if (what < 85) {  // any key, with any modifiers, maybe held
      KeyInput key;
      key.key = every_key[random() % std::size(every_key)];
      key.character = key.key == Key::character ? static_cast<int>(random() % 256) : 0;
      key.shift = random() % 4 == 0;
      key.ctrl = random() % 6 == 0;
      key.alt = random() % 6 == 0;
      key.lock_on = random() % 2 == 0;
      // Ctrl+Pause and Alt+F4 lose both modifiers, as these are known for breaking off or closing
      // a program, and the test expects each run to last until its stop time.
      if ((key.key == Key::pause && key.ctrl) || (key.key == Key::f4 && key.alt)) key.alt = key.ctrl = false;
      fe.key(at, key);
      for (int r = static_cast<int>(random() % 4); r > 0; --r) {
        key.repeat = true;
        // The time advances inside the call, so each of the up to three repeats comes 33 ms after
        // the event before it, with the key still down.
        fe.key(at += 33, key);
      }
      key.pressed = false;
      key.repeat = false;
      fe.key(at += 20 + static_cast<double>(random() % 200), key);
    } else if (what < 87) {  // a flood beyond both queues' capacities
      // The 9000 taps are 0.001 ms apart and held for half of that, so each letter is released
      // before the next is pressed. The whole flood takes about 9 ms, and the 20 ms added below
      // step clear of it.
      for (int i = 0; i < 9000; ++i)
        fe.tap(at + i * 0.001, HeadlessFrontEnd::letter(static_cast<char>('a' + i % 26)), 0.0005);
      at += 20;
    } else {  // the player stops to think
      at += std::uniform_real_distribution<double>(100, 120'000)(random);
    }
    at += 10;
  }
}

// " [  mmmm:ss  ]": minutes right-aligned in four places, seconds in two.
bool is_torch_display(const std::string& text) {
  const std::string frame = " [  ####:##  ]";
  if (text.size() != frame.size()) return false;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    // Blanks may stand in for leading digits, but index 7, the last of the minutes, and index 10,
    // the last of the seconds, must be digits. So "   5: 9" passes between the brackets, and a
    // blank before the colon does not.
    if (frame[i] != '#' ? text[i] != frame[i] : !(digit || (text[i] == ' ' && i != 7 && i != 10))) return false;
  }
  return true;
}

// Watches one game through a reference to its live state, comparing each frame with the one
// before. The relic flags start at zero, so a new game needs a new object.
struct Invariants {
  explicit Invariants(const world::GameState& game) : state(game) {}
  const world::GameState& state;
  std::vector<std::string> failures;
  float spear = 0, mask = 0, amulet = 0;
  long prompt_frames = 0;
  std::set<float> visited;

  void check(const platform::ShownFrame& frame) {
    const auto& s = state;
    // Written as a negated whole, so that a NaN, which fails every comparison, is reported too.
    // The floor test rejects fractions such as 12.5.
    if (!(s.current_location >= 1 && s.current_location <= 186 && s.current_location == std::floor(s.current_location)))
      failures.push_back("location " + std::to_string(s.current_location));
    if (s.has_golden_spear < spear || s.has_golden_mask < mask || s.has_golden_amulet < amulet)
      failures.push_back("a relic flag fell");
    visited.insert(s.current_location);
    spear = s.has_golden_spear;
    mask = s.has_golden_mask;
    amulet = s.has_golden_amulet;
    // While the prompt is up (the hint line shows), the torch is at row 2
    // and the echo holds only capitals and spaces.
    bool prompt_up = false;
    // The hint line has no fixed row: at location 186 the block scrolls the page, and a prompt
    // near the bottom shifts it further. On row 14 after a scroll of two, it would be on 16
    // without.
    for (int r = 12; r <= 17; ++r) prompt_up |= row_of(frame.page, r) == "If you are stuck just type HELP.";
    // Other screens and frames not shown on demand leave here, but the location and the flags have
    // been checked for them as well.
    if (!prompt_up || !frame.on_demand) return;
    ++prompt_frames;
    const std::string row2(frame.page.row_text(2));
    // Index 31 is column 32, and 14 is the exact length of the pattern in is_torch_display.
    if (!is_torch_display(row2.substr(31, 14))) failures.push_back("no torch at row 2:\n" + screen_of(frame.page));
    for (int r = 20; r <= 29; ++r) {
      const auto row = row_of(frame.page, r);
      if (row.rfind("> ", 0) != 0 && row != ">") continue;
      // An empty echo is trimmed to ">", one character long, and substr(2) on it would throw; the
      // minimum makes it an empty string instead.
      for (const char c : row.substr(std::min<std::size_t>(2, row.size())))
        if (c != ' ' && (c < 'A' || c > 'Z')) failures.push_back("echo holds '" + std::string(1, c) + "'");
    }
  }
};

}  // namespace

TEST(Soak, HoursOfRandomKeys) {
  // The fixed seed makes a failing game repeatable with the same standard library. The
  // distributions may give other numbers with another library, though the engine itself does not.
  std::mt19937 random(20261227);
  double virtual_hours = 0;
  int games = 0;
  long prompt_frames = 0;
  std::set<float> visited;
  while (virtual_hours < 3) {
    Session s;
    auto& fe = s.fe();
    fe.type(0, "\n\n");
    const double length = std::uniform_real_distribution<double>(10 * 60'000, 130 * 60'000)(random);
    script_random_keys(fe, random, 300, length);
    fe.stop_at(length + 60'000);
    // The game runs on this state and not on the session's own, because s.run() is not used; the
    // session only supplies the front end.
    world::GameState state;
    Invariants invariants(state);
    fe.on_frame = [&](const platform::ShownFrame& frame) {
      // A fault that lasts would otherwise add a whole screen of text for every frame. One check
      // can report several failures, so the list may end a little above five.
      if (invariants.failures.size() < 5) invariants.check(frame);
    };
    const int code = fe.run([&] { world::game_main(state); });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(fe.stopped());
    for (const auto& failure : invariants.failures) ADD_FAILURE() << "game " << games << ": " << failure;
    // Later games are not played after a failure, so the totals below may then fall short as well.
    if (!invariants.failures.empty()) break;
    virtual_hours += fe.now_ms() / 3'600'000;
    prompt_frames += invariants.prompt_frames;
    visited.insert(invariants.visited.begin(), invariants.visited.end());
    ++games;
  }
  // The longest game is 130 minutes plus the one before the stop, about 2.2 hours, so three hours
  // take at least two games.
  EXPECT_GE(games, 2);
  // The run did play: many prompt frames were checked, and the player moved.
  EXPECT_GT(prompt_frames, 1000);
  EXPECT_GT(visited.size(), 3u);
}
