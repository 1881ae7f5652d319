#pragma once
// The platform's operations as the game calls them: free functions on the
// platform that runs the game on this thread.
#include <string>
#include <string_view>

namespace platform {

class Platform;
void set_current(Platform* platform);
Platform& current();

void statement_check();
void set_window_title(std::string_view title);
void set_window_icon();
void set_screen_mode(int mode);
void set_colors(int foreground, int background);
void clear_screen();
void move_cursor(int row, int column);
int get_cursor_row();
int get_cursor_column();
int get_screen_width();
void fit_text_on_line(std::string_view text);
void print_text(std::string_view text, bool line_end);
void copy_page(int source, int destination);
void display_frame();
void enable_auto_display();
std::string read_key_char();
int read_key_event();
void sleep_until_key();
std::string wait_key_char();
double read_time_of_day(double accuracy);
void limit_frame_rate(int rate);
[[noreturn]] void end_program();

}  // namespace platform
