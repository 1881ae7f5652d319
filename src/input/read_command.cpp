/*
 * Edits one command line in a frame loop and ends either with the typed text or with the end of
 * the program. Each pass puts the saved page back, prints the line so far where the cursor first
 * stood, takes at most one key code, and works out the torch's time afresh from the clock. The key
 * code is shared between the passes and the loop's end test: key_step turns it into an edit, and
 * 13 ends the loop. A spent torch leaves by torch_out, which does not come back.
 */
#include "input/read_command.hpp"

#include <cmath>

#include "platform/number_template.hpp"
#include "platform/operations.hpp"

namespace input {

// torch_out prints the rows in this order, one to a line. The count is part of the type and must
// match the declaration in the header.
const std::array<std::string_view, 22> game_over_screen = {
    "__Game Over____________________________________________________________________",
    "",
    " The last sputtering glow of your torch dims, flickers, and then dies.        ",
    " Darkness swallows you whole, a void so complete that it seems to press upon  ",
    " you from all sides. You stand motionless, every breath shallow, ears         ",
    " straining to catch the slightest sound. But silence reigns, as thick and     ",
    " suffocating as the pitch-black that surrounds you.                           ",
    "",
    " In that silent eternity, the weight of the ancient temple settles upon you.  ",
    " You feel it in the chill that seeps up from the stone floor, in the faint    ",
    " whispers that begin to crawl through the shadows around you, murmuring your  ",
    " name in voices that seem both familiar and horribly, horribly wrong. Your    ",
    " heartbeat pounds louder, echoing in the vastness, until even that betrays    ",
    " you, slowing... fading... merging with the oppressive quiet. And then you    ",
    " realize-you are not alone. Something stirs in the darkness, something that   ",
    " has waited for centuries. Cold fingers graze your shoulder, icy breaths      ",
    " flutter against your neck. The darkness is alive, ravenous, and inescapable. ",
    "",
    " Your fate is sealed, and now, it is only a matter of time before you, too,   ",
    " become a whisper in the shadows, lost to the endless dark.                   ",
    "",
    " Press 'Enter' to Begin Your Descent back into reality. the Sun.              ",
};

namespace {

// Replaces the page with the game-over text and shows it before ending the program. The noreturn
// mark rests on end_program not coming back, so read_command needs no way out after the call.
[[noreturn]] void torch_out() {
  platform::clear_screen();
  for (const auto row : game_over_screen) {
    platform::fit_text_on_line(row);
    platform::print_text(row, false);
    platform::print_text("", true);
  }
  platform::display_frame();
  platform::end_program();
}

// Empties both keyboard queues; a pass takes one code and up to two keys.
void flush_keyboard(float& key_code, std::string& discarded_key) {
  // With three codes and three keys waiting, the first three passes take one code each and the
  // fourth reads code 0 and no key, which ends the loop. The caller's key_code is therefore 0 on
  // return.
  for (;;) {
    key_code = static_cast<float>(platform::read_key_event());
    discarded_key = platform::read_key_char();
    const bool no_code = key_code == 0;
    const bool no_key = platform::read_key_char().empty();
    if (no_code && no_key) return;
  }
}

// Applies one key code to the line. Codes outside the branches, such as 13, digits and negative
// codes, leave the text alone but stay in key_code for the caller's end test.
void key_step(float& key_code, std::string& input_buffer) {
  key_code = static_cast<float>(platform::read_key_event());
  if (key_code == 8) {
    // Backspace on an empty line does nothing; pop_back on an empty string is undefined.
    if (!input_buffer.empty()) input_buffer.pop_back();
  } else if ((key_code >= 65 && key_code <= 90) || (key_code >= 97 && key_code <= 122) || key_code == 32) {
    const auto code = static_cast<int>(std::nearbyint(key_code));
    input_buffer += static_cast<char>(code);
    // Letters are kept as capitals: 'a' is 97, and 97 - 97 + 65 gives 'A'.
    if (input_buffer.back() >= 'a' && input_buffer.back() <= 'z')
      input_buffer.back() = static_cast<char>(input_buffer.back() - 'a' + 'A');
  }
}

}  // namespace

// Rounds to whole seconds before splitting, so the seconds never show as 60: 119.6 becomes 120 and
// then 2 and 0, not 1 and 60. A time of 0.4 shows as 0 and 0 although the torch still burns.
void split_time_left(long double time_left, float& minutes_left, float& seconds_left) {
  const float whole = std::round(static_cast<float>(time_left));
  minutes_left = std::trunc(whole / 60);
  seconds_left = whole - 60 * minutes_left;
}

std::string torch_display(float minutes_left, float seconds_left) {
  std::string text;
  // The first call returns the place in the template where the second must go on, so the minutes
  // have to be formatted before the seconds.
  const int next = platform::format_number_template(torch_template, minutes_left, 0, text);
  platform::format_number_template(torch_template, seconds_left, next, text);
  return text;
}

std::string read_command(double torch_deadline) {
  float start_column = 0;
  float start_row = 0;
  float key_code = 0;
  std::string discarded_key;
  std::string input_buffer;
  long double time_left = 0;
  float minutes_left = 0;
  float seconds_left = 0;

  // The start position is taken before the loop, because each pass later moves the cursor to row 2
  // for the torch.
  start_column = static_cast<float>(platform::get_cursor_column());
  start_row = static_cast<float>(platform::get_cursor_row());
  // Page 1 keeps the page without the typed line. Copying it back on each pass wipes the old text,
  // so a line shortened by Backspace leaves no letter behind.
  platform::copy_page(0, 1);
  // Keys pressed before the prompt was ready are dropped, so they don't end up in the command.
  flush_keyboard(key_code, discarded_key);
  do {
    platform::limit_frame_rate(input_frame_rate);
    platform::copy_page(1, 0);
    platform::move_cursor(static_cast<int>(std::nearbyint(start_row)), static_cast<int>(std::nearbyint(start_column)));
    platform::fit_text_on_line(input_buffer);
    platform::print_text(input_buffer, true);
    // The key is taken after the line is printed, so a letter appears in the next pass's frame.
    // Enter adds nothing, so the last frame already holds the whole line.
    key_step(key_code, input_buffer);
    // The difference is taken in double precision, then held as is.
    time_left = static_cast<long double>(torch_deadline - platform::read_time_of_day(0.1));
    split_time_left(time_left, minutes_left, seconds_left);
    platform::move_cursor(2, 32);
    platform::print_text(torch_display(minutes_left, seconds_left), true);
    // Tested before the end of the loop, so an Enter taken in the pass where the time runs out is
    // lost and the game-over page comes instead.
    if (time_left <= 0) torch_out();
    platform::display_frame();
  } while (key_code != 13);
  std::string result = input_buffer;
  platform::enable_auto_display();
  return result;
}

}  // namespace input
