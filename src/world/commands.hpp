#pragma once
// The turn loop's pieces and the handlers of the command chain.

#include <initializer_list>
#include <string_view>

namespace world {

// Whether command_text is one of the texts, compared whole.
bool command_is(std::initializer_list<std::string_view> texts);

void main_loop();
// The state as the start-up leaves it before the prologue, for tests that
// drive a part of the game on its own.
void game_main_state_for_tests();
void main_screen_header();
void compass();
void command_prompt();
void normalise_command();
void command_chain();

void handle_quit();
void handle_help();
void handle_inventory();
// True when the player moved: the command then ends at once.
bool handle_go();
void handle_examine();
void handle_take();
void handle_use();
[[noreturn]] void game_won();

}  // namespace world
