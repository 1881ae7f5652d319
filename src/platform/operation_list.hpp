#pragma once
// The operations the game calls on the platform, each once: its result,
// name, parameters and arguments. Platform declares a member for each, and
// operations.hpp a free function that forwards to the platform running the
// game on the calling thread; adding an operation is a line here and its
// definition in platform.cpp. (end_program, which never returns, stands on
// its own beside them.)
#include <string>
#include <string_view>

#include "platform/front_end.hpp"

#define VORTH_PLATFORM_OPERATIONS(X)                                              \
  X(void, statement_check, (), ())                                                \
  X(void, set_window_title, (std::string_view title), (title))                    \
  X(void, set_window_icon, (const WindowIcon& icon), (icon))                      \
  X(void, set_screen_mode, (int mode), (mode))                                    \
  X(void, set_colors, (int foreground, int background), (foreground, background)) \
  X(void, clear_screen, (), ())                                                   \
  X(void, move_cursor, (int row, int column), (row, column))                      \
  X(int, get_cursor_row, (), ())                                                  \
  X(int, get_cursor_column, (), ())                                               \
  X(int, get_screen_width, (), ())                                                \
  X(void, fit_text_on_line, (std::string_view text), (text))                      \
  X(void, print_text, (std::string_view text, bool line_end), (text, line_end))   \
  X(void, copy_page, (int source, int destination), (source, destination))        \
  X(void, display_frame, (), ())                                                  \
  X(void, enable_auto_display, (), ())                                            \
  X(std::string, read_key_char, (), ())                                           \
  X(int, read_key_event, (), ())                                                  \
  X(void, sleep_until_key, (), ())                                                \
  /* Blocks until key_char_queue holds a key, then takes it. */                   \
  X(std::string, wait_key_char, (), ())                                           \
  X(double, read_time_of_day, (double accuracy), (accuracy))                      \
  X(void, limit_frame_rate, (int rate), (rate))
