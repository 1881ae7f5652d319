#pragma once
// The turn loop's pieces and the handlers of the command chain.

#include <initializer_list>
#include <string_view>

#include "world/state.hpp"

namespace world {

// Whether command_text is one of the texts, compared whole.
bool command_is(const GameState& state, std::initializer_list<std::string_view> texts);

[[noreturn]] void main_loop(GameState& state);
void main_screen_header(const GameState& state);
void compass(const GameState& state);
void describe_location(const GameState& state);
void command_prompt(GameState& state);
void normalise_command(GameState& state);
void command_chain(GameState& state);

void handle_quit(const GameState& state);
void handle_help(const GameState& state);
void handle_inventory(const GameState& state);
// True when the player moved: the command then ends at once.
bool handle_go(GameState& state);
void handle_examine(const GameState& state);
void handle_take(GameState& state);
void handle_use(const GameState& state);
[[noreturn]] void game_won();

}  // namespace world
