#include "platform/operations.hpp"

#include <stdexcept>

#include "platform/platform.hpp"

namespace platform {
namespace {
Platform* running = nullptr;
}

void set_current(Platform* platform) { running = platform; }

Platform& current() {
  if (!running) throw std::logic_error("no platform runs the game");
  return *running;
}

void statement_check() { current().statement_check(); }
void set_window_title(std::string_view title) { current().set_window_title(title); }
void set_window_icon() { current().set_window_icon(); }
void set_screen_mode(int mode) { current().set_screen_mode(mode); }
void set_colors(int foreground, int background) { current().set_colors(foreground, background); }
void clear_screen() { current().clear_screen(); }
void move_cursor(int row, int column) { current().move_cursor(row, column); }
int get_cursor_row() { return current().get_cursor_row(); }
int get_cursor_column() { return current().get_cursor_column(); }
int get_screen_width() { return current().get_screen_width(); }
void fit_text_on_line(std::string_view text) { current().fit_text_on_line(text); }
void print_text(std::string_view text, bool line_end) { current().print_text(text, line_end); }
void copy_page(int source, int destination) { current().copy_page(source, destination); }
void display_frame() { current().display_frame(); }
void enable_auto_display() { current().enable_auto_display(); }
std::string read_key_char() { return current().read_key_char(); }
int read_key_event() { return current().read_key_event(); }
void sleep_until_key() { current().sleep_until_key(); }
std::string wait_key_char() { return current().wait_key_char(); }
double read_time_of_day(double accuracy) { return current().read_time_of_day(accuracy); }
void limit_frame_rate(int rate) { current().limit_frame_rate(rate); }
void end_program() { current().end_program(); }

}  // namespace platform
