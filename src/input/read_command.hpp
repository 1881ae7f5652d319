#pragma once
#include <array>
#include <string>
#include <string_view>

namespace input {

// Reads one command line at the prompt, over a snapshot of the page, at up
// to 30 frames a second, with the time left until `torch_deadline` (the
// time of day, in seconds, when the torch dies) at row 2. Returns the typed
// text (capitals and spaces) on Enter; when the torch is spent it shows the
// game-over screen and ends the program instead.
std::string read_command(double torch_deadline);

constexpr int input_frame_rate = 30;
constexpr std::string_view torch_template = " [  ####:##  ]";

// The 14 characters of the time left, from the template.
std::string torch_display(float minutes_left, float seconds_left);
// Whole minutes and seconds shown for a time left.
void split_time_left(long double time_left, float& minutes_left, float& seconds_left);

extern const std::array<std::string_view, 22> game_over_screen;

}  // namespace input
