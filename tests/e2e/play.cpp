/*
 * Drives a running game by sending it keys and polling its page until the expected text stands
 * there. Most waits go through need, which turns a timeout into an exception that carries the last
 * screen. A new turn is recognised by a readable torch time together with a bare prompt, and both
 * command and walk wait for that before they send a key. A test therefore calls leave_prologue
 * first and can then chain commands and walks without sleeps between them.
 */
#include "play.hpp"

#include <map>
#include <queue>
#include <stdexcept>

#include "world/location_table.hpp"
#include "world_support.hpp"

namespace e2e {
namespace {

// Changes ASCII letters only. command needs it because the prompt echoes typed letters as
// capitals.
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Where a location's title stands in the window while the prompt is up:
// the last location's long text scrolls the page by three rows by then.
int title_row(int location) { return location == world::final_location ? 15 : 18; }

// A number right-aligned in a field of spaces, or -1.
int field(const std::string& text) {
  // Spaces may only lead: "   119" gives 119, while a field of spaces alone or a space after a
  // digit gives -1.
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return -1;
  int value = 0;
  for (auto i = first; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string torch_of(const Page& page) { return std::string(page.row_text(2).substr(31, 14)); }

int torch_seconds(const Page& page) {
  const std::string torch = torch_of(page);
  // In " [   119:58  ]" the minutes fill positions 2 to 7, the colon is at 8, the seconds are at 9
  // and 10, and the closing part starts at 11. That example gives 119 * 60 + 58 = 7198.
  if (torch.substr(0, 2) != " [" || torch[8] != ':' || torch.substr(11) != "  ]") return -1;
  const int minutes = field(torch.substr(2, 6)), seconds = field(torch.substr(9, 2));
  if (minutes < 0 || seconds < 0 || seconds > 59) return -1;
  return minutes * 60 + seconds;
}

int prompt_row(const Page& page) {
  // Searching upwards makes the lowest match win, so a line higher up that starts with "> " is not
  // taken for the prompt.
  for (int row = 29; row >= 1; --row) {
    const std::string text = row_of(page, row);
    if (text == ">" || text.rfind("> ", 0) == 0) return row;
  }
  return 0;
}

std::string prompt_of(const Page& page) {
  const int row = prompt_row(page);
  return row ? row_of(page, row) : std::string();
}

// The location number is the index here, without the offset of one that world_map needs in walk.
std::string location_title(int location) {
  return world::location_table()[static_cast<std::size_t>(location)].location_title;
}

std::vector<char> route(int from, int to) {
  auto moves = world_support::route(from, to);
  for (char& move : moves) move = static_cast<char>(move - 'A' + 'a');  // typed without Shift
  return moves;
}

Page need(Game& game, const std::string& what, const std::function<bool(const Page&)>& done, int timeout_ms) {
  if (auto page = game.wait_for(done, timeout_ms)) return *page;
  std::string seen = "(the window is gone)";
  // A game that has ended has no window left to capture, so the placeholder text stays.
  if (game.running()) seen = screen_of(game.capture());
  throw std::runtime_error("waited in vain for " + what + (game.running() ? "" : " (the game ended)") +
                           "; the window shows:\n" + seen);
}

Page need_row(Game& game, int row, const std::string& text, int timeout_ms) {
  return need(
      game, "row " + std::to_string(row) + " to read \"" + text + "\"",
      [&](const Page& page) { return row_of(page, row) == text; }, timeout_ms);
}

Page need_prompt(Game& game, int timeout_ms) {
  return need(
      game, "the prompt of a new turn",
      [](const Page& page) { return torch_seconds(page) >= 0 && prompt_of(page) == ">"; }, timeout_ms);
}

int need_exit(Game& game, int timeout_ms) {
  // This asks whether there is a code, not what it is, so an exit code of 0 returns normally.
  if (const auto code = game.wait_exit(timeout_ms)) return *code;
  throw std::runtime_error("the game did not end within " + std::to_string(timeout_ms) + " ms; the window shows:\n" +
                           screen_of(game.capture()));
}

Page leave_prologue(Game& game) {
  need_row(game, 23, " Press 'Enter' to Begin Your Descent into the Vorthandrelmiquax.");
  game.key("Return Return", key_pace_ms);
  return need_prompt(game);
}

Page command(Game& game, const std::string& text) {
  need_prompt(game);
  game.type(text, key_pace_ms);
  // Return waits for the full echo, so a slow or lost key shows up as a timeout here and not as a
  // wrong command.
  need(game, "the echo of \"" + text + "\"", [&](const Page& page) { return prompt_of(page) == "> " + upper(text); });
  game.key("Return", key_pace_ms);
  return game.capture();
}

Page walk(Game& game, int from, int to) {
  int at = from;
  for (const char move : route(from, to)) {
    // world_map holds location 1 at index 0, and its neighbours stand in the order north, east,
    // south, west: 's' is found at position 2.
    const int next = world::world_map[static_cast<std::size_t>(at - 1)]
                         .neighbour[static_cast<std::size_t>(std::string("nesw").find(move))];
    need_prompt(game);
    game.key(std::string(1, move) + " Return", key_pace_ms);
    // The title is part of the condition, so a bare prompt left at the old location does not pass
    // unless both titles are the same.
    need(game, "location " + std::to_string(next) + " after '" + move + "' at " + std::to_string(at),
         [&](const Page& page) {
           return torch_seconds(page) >= 0 && prompt_of(page) == ">" &&
                  row_of(page, title_row(next)) == location_title(next);
         });
    at = next;
  }
  return need_prompt(game);
}

}  // namespace e2e
