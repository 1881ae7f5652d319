#pragma once
// Playing the game in its window as a player does: leave the prologue, wait
// for the prompt of each turn, type a command, walk a route. A wait that
// runs out throws, with what it waited for and the screen it saw, so a test
// that fails shows the window.
#include <string>
#include <vector>

#include "x_harness.hpp"

namespace e2e {

// Type keys at a pace the line editor keeps up with: it takes one key
// event a frame at 30 frames a second, so a press and its release take
// about 70 ms.
constexpr int key_pace_ms = 120;

// The 14 columns of the torch's time left on row 2 (" [   119:58  ]").
std::string torch_of(const Page& page);
// The time left the torch shows, in seconds, or -1 when row 2 shows none.
int torch_seconds(const Page& page);
// The row the prompt "> " stands on (with or without an echo), or 0.
int prompt_row(const Page& page);
// The echo on the prompt row: "> " and what was typed.
std::string prompt_of(const Page& page);
// The title line of a location as the main screen shows it.
std::string location_title(int location);

// The moves of a shortest route between two locations, as direction letters.
std::vector<char> route(int from, int to);

// Waits, or throws with `what` and the screen.
Page need(Game& game, const std::string& what, const std::function<bool(const Page&)>& done, int timeout_ms = 5000);
Page need_row(Game& game, int row, const std::string& text, int timeout_ms = 5000);
// The prompt of a new turn: the time left on row 2 and "> " with nothing
// typed yet, which the window shows only once the command reader has
// emptied the keyboard queues, so keys typed from now on all count.
Page need_prompt(Game& game, int timeout_ms = 5000);
// Waits until the game has ended; its exit code, or throws.
int need_exit(Game& game, int timeout_ms = 3000);

// Waits for the prologue and leaves it with its two keys; returns the
// first prompt at the start location.
Page leave_prologue(Game& game);
// At the prompt: types the command, waits for its echo and presses Return.
// Returns the page with the echo.
Page command(Game& game, const std::string& text);
// One move after another, each a letter and Return, from prompt to prompt,
// checking that every step lands where the route says.
Page walk(Game& game, int from, int to);

}  // namespace e2e
