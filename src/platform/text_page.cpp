/*
 * Keeps pages of character cells and a cursor that prints into page 0, wrapping at the last column
 * and scrolling within a text region. Text that ends exactly in the last column leaves its wrap
 * pending, so that a full bottom line does not scroll until more is printed. Meanwhile the stored
 * cursor stays on that column, and the getters report where the next character will go.
 */
#include "platform/text_page.hpp"

#include <stdexcept>

namespace platform {

std::string ScreenPage::row_text(int row) const {
  std::string text(page_columns, ' ');
  for (int column = 1; column <= page_columns; ++column)
    text[static_cast<std::size_t>(column - 1)] = static_cast<char>(at(row, column).byte);
  return text;
}

std::uint32_t palette_rgb(int index) {
  static constexpr std::uint32_t palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // The mask keeps the index inside the table: 17 gives colour 1.
  return palette[index & 15];
}

TextScreen::TextScreen() { set_screen_mode(12); }

void TextScreen::set_screen_mode(int mode) {
  if (mode != 12) throw std::invalid_argument("unsupported screen mode");
  foreground_ = 15;
  background_ = 0;
  for (auto& page : pages_) page.cells.fill(blank());
  region_top_ = 1;
  // The last row stays outside the region, so scrolling leaves it in place.
  region_bottom_ = page_rows - 1;
  row_ = 1;
  column_ = 1;
  wrap_pending_ = false;
}

void TextScreen::set_colors(int foreground, int background) {
  if (foreground < 0 || foreground > 15 || background < 0 || background > 15)
    throw std::invalid_argument("colour out of range");
  foreground_ = static_cast<std::uint8_t>(foreground);
  background_ = static_cast<std::uint8_t>(background);
}

void TextScreen::clear_screen() {
  pages_[0].cells.fill(blank());
  row_ = region_top_;
  column_ = 1;
}

void TextScreen::move_cursor(int row, int column) {
  if (row < 1 || row > page_rows || column < 1 || column > page_columns)
    throw std::invalid_argument("cursor position off the page");
  row_ = row;
  column_ = column;
  wrap_pending_ = false;
}

int TextScreen::get_cursor_row() const {
  // On the region's bottom row the pending wrap will scroll instead of moving down, so the row
  // number stays as it is.
  if (wrap_pending_ && row_ < region_bottom_) return row_ + 1;
  return row_;
}

int TextScreen::get_cursor_column() const { return wrap_pending_ ? 1 : column_; }

void TextScreen::new_line() {
  column_ = 1;
  if (row_ < region_bottom_) {
    ++row_;
    return;
  }
  auto& page = pages_[0];
  // Copying from the top down reads each row before it is overwritten; a region of one row is only
  // blanked.
  for (int row = region_top_; row < region_bottom_; ++row)
    for (int column = 1; column <= page_columns; ++column) page.at(row, column) = page.at(row + 1, column);
  for (int column = 1; column <= page_columns; ++column) page.at(region_bottom_, column) = blank();
}

void TextScreen::fit_text_on_line(std::string_view text) {
  if (wrap_pending_ || column_ == 1) return;
  // From column 71, 10 bytes end in column 80 and stay, while 11 start a new line.
  if (column_ + static_cast<int>(text.size()) - 1 > page_columns) new_line();
}

void TextScreen::print_text(std::string_view text, bool line_end) {
  // A line end alone uses up the pending wrap, and the new_line() at the end moves down just once.
  // An empty text without a line end leaves it pending.
  if (wrap_pending_ && (!text.empty() || line_end)) {
    wrap_pending_ = false;
    if (!text.empty()) new_line();
  }
  bool past_end = false;  // the last byte went into column 80
  for (const char byte : text) {
    // The wrap waits for another byte: 80 bytes from column 1 with a line end move down one row,
    // not two.
    if (past_end) {
      new_line();
      past_end = false;
    }
    pages_[0].at(row_, column_) = Cell{static_cast<unsigned char>(byte), foreground_, background_};
    if (column_ == page_columns)
      past_end = true;
    else
      ++column_;
  }
  if (line_end)
    new_line();
  else if (past_end)
    wrap_pending_ = true;
}

void TextScreen::copy_page(int source, int destination) {
  if (source < 0 || source > 1 || destination < 0 || destination > 1) throw std::invalid_argument("no such page");
  // Only cells are copied; the cursor, colours and region are shared by the pages.
  pages_[static_cast<std::size_t>(destination)] = pages_[static_cast<std::size_t>(source)];
}

void TextScreen::set_text_region(int top, int bottom) {
  if (top < 1 || bottom > page_rows || top > bottom) throw std::invalid_argument("text region off the page");
  region_top_ = top;
  region_bottom_ = bottom;
  row_ = top;
  column_ = 1;
  wrap_pending_ = false;
}

}  // namespace platform
