#pragma once
// The text page: 80 x 30 cells with a cursor, the deferred wrap after
// column 80 and a scrolling text region (rows 1 to 29 unless changed).
// Plain data and rules; no locking, no display.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

constexpr int page_columns = 80;
constexpr int page_rows = 30;
constexpr int screen_width_pixels = 640;
constexpr int screen_height_pixels = 480;
constexpr int cell_width = 8;
constexpr int cell_height = 16;

struct Cell {
  unsigned char byte = ' ';
  std::uint8_t foreground = 15;
  std::uint8_t background = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// One page of cells, rows and columns counted from 1.
struct ScreenPage {
  std::array<Cell, page_columns * page_rows> cells{};

  Cell& at(int row, int column) { return cells[static_cast<std::size_t>((row - 1) * page_columns + column - 1)]; }
  const Cell& at(int row, int column) const {
    return cells[static_cast<std::size_t>((row - 1) * page_columns + column - 1)];
  }
  // The bytes of one row, 80 characters.
  std::string row_text(int row) const;
  // Cells are three bytes without padding: whole pages compare as memory.
  friend bool operator==(const ScreenPage& a, const ScreenPage& b) {
    return std::memcmp(a.cells.data(), b.cells.data(), sizeof a.cells) == 0;
  }
};
static_assert(sizeof(Cell) == 3, "a page compares as plain memory");

// The RGB colour of each of the 16 palette entries.
std::uint32_t palette_rgb(int index);

// The shown page (0), the spare page (1), the cursor and its rules.
class TextScreen {
 public:
  TextScreen();

  void set_screen_mode(int mode);  // only 12: 640 x 480, 80 x 30 cells
  void set_colors(int foreground, int background);
  void clear_screen();
  void move_cursor(int row, int column);
  int get_cursor_row() const;
  int get_cursor_column() const;
  void fit_text_on_line(std::string_view text);
  void print_text(std::string_view text, bool line_end);
  void copy_page(int source, int destination);
  // Confines text output (and scrolling) to rows top..bottom.
  void set_text_region(int top, int bottom);

  const ScreenPage& page(int index) const { return pages_[static_cast<std::size_t>(index)]; }
  bool wrap_pending() const { return wrap_pending_; }
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }

 private:
  void new_line();
  Cell blank() const { return Cell{' ', foreground_, background_}; }

  std::array<ScreenPage, 2> pages_{};
  int row_ = 1;
  int column_ = 1;
  bool wrap_pending_ = false;
  std::uint8_t foreground_ = 15;
  std::uint8_t background_ = 0;
  int region_top_ = 1;
  int region_bottom_ = page_rows - 1;
};

}  // namespace platform
