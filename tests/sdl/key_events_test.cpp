// Key events pushed through SDL's queue, as the window would get them, and
// what reaches the platform's two queues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "offscreen.hpp"

namespace {

using platform::KeyCharQueue;
using platform::KeyEventQueue;
using sdl_test::Press;

// For a release, feed uses only sym and mod of the press.
struct Step {
  bool down;
  Press press;
};
// With a null text the press goes in alone, as for keys that type nothing.
Step down(SDL_Keycode sym, Uint16 mod = KMOD_NONE, const char* text = nullptr, bool repeat = false) {
  return {true, {sym, mod, text, repeat}};
}
Step up(SDL_Keycode sym, Uint16 mod = KMOD_NONE) { return {false, {sym, mod}}; }

// codes and chars are the full expected contents of the two queues, oldest first, so an empty list
// demands that nothing was queued.
struct KeyCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<int> codes;
  std::vector<std::string> chars;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

// The character form of a key without a byte of its own: a zero byte, then the scan code. It is
// built from a list because a literal that starts with a zero byte would convert to an empty
// string.
std::string extended(int scan) { return std::string{'\0', static_cast<char>(scan)}; }

struct Queues {
  std::vector<int> codes;
  std::vector<std::string> chars;
};

// Empties both queues, so a second call in one test would see only what came after the first. The
// loops ask empty() and do not stop on a popped value.
Queues drain(platform::Platform& platform) {
  return platform.inspect([](auto&, KeyEventQueue& events, KeyCharQueue& chars, auto&) {
    Queues queues;
    while (!events.empty()) queues.codes.push_back(events.pop());
    while (!chars.empty()) queues.chars.push_back(chars.pop());
    return queues;
  });
}

class KeyEvents : public testing::TestWithParam<KeyCase> {
 protected:
  void SetUp() override { sdl_test::open_offscreen(front_end); }

  // Queues all the steps first and handles them in one go. Events added this way do not change
  // SDL's own keyboard state, so each step has to carry its modifiers in mod.
  void feed(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      if (step.down)
        sdl_test::push_press(step.press);
      else
        sdl_test::push_release(step.press.sym, step.press.mod);
    }
    front_end.handle_pending_events();
  }

  platform::sdl::SdlFrontEnd front_end;
};

TEST_P(KeyEvents, ReachTheQueuesWithTheirCodes) {
  const KeyCase& c = GetParam();
  feed(c.steps);
  const Queues queues = drain(front_end.platform());
  EXPECT_EQ(queues.codes, c.codes);
  EXPECT_EQ(queues.chars, c.chars);
}

// An extended key's code is its scan code times 256: F1 is 59 * 256 = 15104. A release gives the
// negative of a code, as 97 and then -97. With Ctrl the two queues differ: h stays 104 as an event
// but becomes character 8, its place in the alphabet, and Shift+M gives 77 and 13. Text outside
// ASCII is turned into one code page byte, so U+00E9 gives 130 (0x82); a text with no such byte
// gives 100000 and no character.
const KeyCase key_cases[] = {
    {"letter", {down('a', KMOD_NONE, "a")}, {97}, {"a"}},
    {"shift_letter", {down('a', KMOD_LSHIFT, "A")}, {65}, {"A"}},
    {"caps_lock_letter", {down('a', KMOD_CAPS, "A")}, {65}, {"A"}},
    // No text comes with Ctrl held: the keysym gives the letter.
    {"ctrl_h", {down('h', KMOD_LCTRL)}, {104}, {"\x08"}},
    {"ctrl_shift_m", {down('m', KMOD_LCTRL | KMOD_LSHIFT)}, {77}, {"\x0D"}},
    {"alt_letter", {down('x', KMOD_LALT, "x")}, {120}, {"x"}},
    {"enter", {down(SDLK_RETURN)}, {13}, {"\r"}},
    {"keypad_enter", {down(SDLK_KP_ENTER, KMOD_NUM)}, {13}, {"\r"}},
    {"backspace", {down(SDLK_BACKSPACE)}, {8}, {"\b"}},
    {"space", {down(SDLK_SPACE, KMOD_NONE, " ")}, {32}, {" "}},
    {"arrow_up", {down(SDLK_UP)}, {72 * 256}, {extended(72)}},
    {"f1", {down(SDLK_F1)}, {15104}, {extended(59)}},
    {"f12", {down(SDLK_F12)}, {34304}, {extended(134)}},
    {"delete", {down(SDLK_DELETE)}, {83 * 256}, {extended(83)}},
    {"digit", {down('7', KMOD_NONE, "7")}, {55}, {"7"}},
    // The layout's text wins over the keysym: Shift+2 on a German layout.
    {"shifted_digit_by_layout", {down('2', KMOD_LSHIFT, "\"")}, {34}, {"\""}},
    {"letter_outside_ascii", {down(0xE9, KMOD_NONE, "\xC3\xA9")}, {130}, {"\x82"}},
    {"unnamed_key_with_text", {down(SDLK_SCANCODE_MASK | 200, KMOD_NONE, "\xC3\xBC")}, {129}, {"\x81"}},
    {"unnamed_key_without_text", {down(SDLK_PRINTSCREEN), up(SDLK_PRINTSCREEN)}, {-100000}, {}},
    {"text_without_code_page_byte", {down('e', KMOD_RALT, "\xE2\x82\xAC")}, {100000}, {}},
    {"keypad_7_num_lock_on", {down(SDLK_KP_7, KMOD_NUM, "7")}, {55}, {"7"}},
    {"keypad_7_num_lock_off", {down(SDLK_KP_7)}, {71 * 256}, {extended(71)}},
    {"keypad_period_num_lock_off", {down(SDLK_KP_PERIOD)}, {83 * 256}, {extended(83)}},
    {"keypad_5_num_lock_off", {down(SDLK_KP_5)}, {}, {}},
    {"release", {down('a', KMOD_NONE, "a"), up('a')}, {97, -97}, {"a"}},
    {"held_key_repeats",
     {down('a', KMOD_NONE, "a"), down('a', KMOD_NONE, "a", true), up('a')},
     {97, 97, -97},
     {"a", "a"}},
    // The release gives the press's code back although Shift went up first.
    {"release_after_shift",
     {down(SDLK_LSHIFT, KMOD_LSHIFT), down('a', KMOD_LSHIFT, "A"), up(SDLK_LSHIFT), up('a')},
     {100304, 65, -100304, -65},
     {"A"}},
    {"shift_alone", {down(SDLK_LSHIFT, KMOD_LSHIFT), down(SDLK_LSHIFT, KMOD_LSHIFT, nullptr, true)}, {100304}, {}},
    {"caps_lock_on", {down(SDLK_CAPSLOCK, KMOD_CAPS)}, {100301}, {}},
    {"caps_lock_off", {down(SDLK_CAPSLOCK)}, {-100301}, {}},
    {"num_lock_on", {down(SDLK_NUMLOCKCLEAR, KMOD_NUM)}, {100300}, {}},
    {"system_key", {down(SDLK_LGUI), up(SDLK_LGUI)}, {-100311}, {}},
    {"pause", {down(SDLK_PAUSE)}, {}, {}},
    {"ctrl_break", {down(SDLK_PAUSE, KMOD_LCTRL)}, {}, {}},
    {"alt_f4", {down(SDLK_F4, KMOD_LALT)}, {}, {}},
    {"alt_enter", {down(SDLK_RETURN, KMOD_LALT)}, {}, {}},
};

// The case name becomes the end of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, KeyEvents, testing::ValuesIn(key_cases),
                         [](const testing::TestParamInfo<KeyCase>& test) { return std::string(test.param.name); });

// For tests that look at the front end's state or need several rounds of events; each test gets a
// newly opened front end.
class KeyActions : public testing::Test {
 protected:
  void SetUp() override { sdl_test::open_offscreen(front_end); }
  platform::Platform& platform() { return front_end.platform(); }
  platform::sdl::SdlFrontEnd front_end;
};

// Text that no press came with (from an input method, say) is no key.
TEST_F(KeyActions, StrayTextReachesNoQueue) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "q", sizeof text.text.text);
  // The text event goes in with no key press before it, which is what sets it apart from the pairs
  // that push_press adds.
  ASSERT_EQ(SDL_PeepEvents(&text, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1);
  front_end.handle_pending_events();
  const Queues queues = drain(platform());
  EXPECT_TRUE(queues.codes.empty());
  EXPECT_TRUE(queues.chars.empty());
}

// The same key with Ctrl held shuts the program down instead, hence the second check.
TEST_F(KeyActions, PauseHoldsTheGame) {
  sdl_test::push_press({SDLK_PAUSE});
  front_end.handle_pending_events();
  EXPECT_TRUE(platform().paused());
  EXPECT_FALSE(platform().shutting_down());
}

TEST_F(KeyActions, EveryWayOfClosingShutsDown) {
  // Ctrl+Break, Alt+F4, the window's close event and SDL's quit request, in this order; the index
  // in a failure message counts from 0.
  const std::vector<std::function<void()>> ways = {
      [] {
        sdl_test::push_press({SDLK_PAUSE, KMOD_RCTRL});
      },
      [] {
        sdl_test::push_press({SDLK_F4, KMOD_LALT});
      },
      [] { sdl_test::push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE); },
      [] { sdl_test::push(SDL_QUIT); },
  };
  for (std::size_t i = 0; i < ways.size(); ++i) {
    // A new front end for each way, so that a shutdown seen below cannot be left over from the way
    // before. SDL has one event queue for the whole process, so this front end gets the event
    // although the fixture's own is open too.
    platform::sdl::SdlFrontEnd fresh;
    sdl_test::open_offscreen(fresh);
    ways[i]();
    fresh.handle_pending_events();
    EXPECT_TRUE(fresh.platform().shutting_down()) << "way " << i;
  }
}

TEST_F(KeyActions, AltEnterSwitchesFullScreenOncePerPress) {
  // Asks SDL about the window itself, so that the front end's own record and the real state are
  // both checked. The mask includes the plain full-screen bit, so either kind of full screen
  // counts.
  auto full_screen_flag = [&] { return (SDL_GetWindowFlags(front_end.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
  sdl_test::push_press({SDLK_RETURN, KMOD_LALT});
  front_end.handle_pending_events();
  EXPECT_TRUE(front_end.full_screen());
  EXPECT_TRUE(full_screen_flag());

  // The last field marks this press as a repeat from a held key.
  sdl_test::push_press({SDLK_RETURN, KMOD_LALT, nullptr, true});
  sdl_test::push_release(SDLK_RETURN, KMOD_LALT);
  front_end.handle_pending_events();
  EXPECT_TRUE(front_end.full_screen()) << "a repeat or the release switched back";

  // The keypad's Enter and the right Alt key count like the main ones, and this new press leads
  // back to the window.
  sdl_test::push_press({SDLK_KP_ENTER, KMOD_RALT});
  front_end.handle_pending_events();
  EXPECT_FALSE(front_end.full_screen());
  EXPECT_FALSE(full_screen_flag());
  int width = 0;
  int height = 0;
  // Leaving full screen must also bring back the window's size of 640 by 480.
  SDL_GetWindowSize(front_end.window(), &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  // Only the release of the last Enter reached the event queue.
  EXPECT_EQ(drain(platform()).codes, std::vector<int>{-13});
}

// A burst of presses handled in one go switches once for an odd count and
// not at all for an even one.
TEST_F(KeyActions, ABurstOfAltEnterSwitchesAsItsCountSays) {
  // Three separate presses, not repeats, are all waiting before any is handled: on, off, on.
  for (int i = 0; i < 3; ++i) sdl_test::push_press({SDLK_RETURN, KMOD_LALT});
  front_end.handle_pending_events();
  EXPECT_TRUE(front_end.full_screen());
  // This burst starts in full screen, so an even count has to end there as well.
  for (int i = 0; i < 4; ++i) sdl_test::push_press({SDLK_RETURN, KMOD_LALT});
  front_end.handle_pending_events();
  EXPECT_TRUE(front_end.full_screen());
  // No releases were pushed, and the presses of Alt+Enter are not queued as keys, so nothing is
  // left.
  EXPECT_EQ(drain(platform()).codes, std::vector<int>{});
}

}  // namespace
