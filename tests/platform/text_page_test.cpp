// The print rules of the page: deferred wrap, line ends, scrolling, the
// cursor queries and the page copy.
#include "platform/text_page.hpp"

#include <gtest/gtest.h>

#include <string>

using platform::TextScreen;

namespace {

std::string row(const TextScreen& s, int r) { return std::string(s.page(0).row_text(r)); }
std::string trimmed_row(const TextScreen& s, int r) {
  auto text = row(s, r);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

// A prompt "> " then a line of n characters with fit_text_on_line and a
// line end, as the command echo prints it.
TEST(PrintRules, EchoLengthsFromColumnThree) {
  struct Case {
    int length;
    int text_row;     // where the text starts
    int text_column;  // and in which column
    int cursor_row;   // where the cursor ends, column 1
  };
  for (const Case c : {Case{78, 10, 3, 11}, Case{79, 11, 1, 12}, Case{80, 11, 1, 12}, Case{81, 11, 1, 13},
                       Case{160, 11, 1, 13}, Case{161, 11, 1, 14}}) {
    SCOPED_TRACE(c.length);
    TextScreen s;
    s.move_cursor(10, 1);
    s.print_text("> ", false);
    const std::string text(static_cast<std::size_t>(c.length), 'A');
    s.fit_text_on_line(text);
    s.print_text(text, true);
    EXPECT_EQ(s.page(0).at(c.text_row, c.text_column).byte, 'A');
    if (c.text_column > 1) {
      EXPECT_EQ(s.page(0).at(c.text_row, c.text_column - 1).byte, ' ');
    }
    EXPECT_EQ(trimmed_row(s, 10), c.length >= 79 ? ">" : "> " + std::string(78, 'A'));
    EXPECT_EQ(s.cursor_row(), c.cursor_row);
    EXPECT_EQ(s.cursor_column(), 1);
    EXPECT_FALSE(s.wrap_pending());
  }
}

TEST(PrintRules, EightyCharactersWithLineEndAdvanceOneRow) {
  TextScreen s;
  s.print_text(std::string(80, '_'), true);
  s.print_text("next", true);
  EXPECT_EQ(row(s, 1), std::string(80, '_'));
  EXPECT_EQ(trimmed_row(s, 2), "next");
}

TEST(PrintRules, WrapIsDeferredUntilTheNextPrint) {
  TextScreen s;
  s.print_text(std::string(80, 'x'), false);
  EXPECT_TRUE(s.wrap_pending());
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_column(), 80);
  EXPECT_EQ(s.get_cursor_row(), 2);
  EXPECT_EQ(s.get_cursor_column(), 1);
  s.print_text("", false);  // an empty text without a line end changes nothing
  EXPECT_TRUE(s.wrap_pending());
  s.print_text("y", false);  // a non-empty text moves on once
  EXPECT_FALSE(s.wrap_pending());
  EXPECT_EQ(s.page(0).at(2, 1).byte, 'y');
  EXPECT_EQ(s.cursor_column(), 2);
}

TEST(PrintRules, EmptyTextWithLineEndWhileWrapPendingMovesOneRow) {
  TextScreen s;
  s.print_text(std::string(80, 'x'), false);
  s.print_text("", true);
  EXPECT_FALSE(s.wrap_pending());
  EXPECT_EQ(s.cursor_row(), 2);
  EXPECT_EQ(s.cursor_column(), 1);
}

TEST(PrintRules, MoveCursorClearsWrapWithoutMoving) {
  TextScreen s;
  s.print_text(std::string(80, 'x'), false);
  s.move_cursor(5, 7);
  EXPECT_FALSE(s.wrap_pending());
  EXPECT_EQ(s.get_cursor_row(), 5);
  EXPECT_EQ(s.get_cursor_column(), 7);
}

TEST(PrintRules, FitTextOnLine) {
  TextScreen s;
  s.move_cursor(4, 70);
  s.fit_text_on_line("eleven char");  // 70 + 11 - 1 = 80: fits
  EXPECT_EQ(s.cursor_row(), 4);
  s.fit_text_on_line("twelve chars");  // 81: ends the line first
  EXPECT_EQ(s.cursor_row(), 5);
  EXPECT_EQ(s.cursor_column(), 1);
  s.fit_text_on_line(std::string(100, 'z'));  // column 1: nothing to do
  EXPECT_EQ(s.cursor_row(), 5);
  s.print_text(std::string(80, 'x'), false);
  s.fit_text_on_line("any");  // wrap pending: nothing to do
  EXPECT_TRUE(s.wrap_pending());
}

TEST(PrintRules, LineEndOnRow29ScrollsRowsOneTo29) {
  TextScreen s;
  s.print_text("first", true);
  s.move_cursor(30, 1);
  s.set_text_region(1, 29);
  s.move_cursor(29, 1);
  s.print_text("bottom", true);
  EXPECT_EQ(trimmed_row(s, 1), "");  // "first" scrolled away
  EXPECT_EQ(trimmed_row(s, 28), "bottom");
  EXPECT_EQ(trimmed_row(s, 29), "");
  EXPECT_EQ(s.cursor_row(), 29);
  // A wrap on row 29 stays there for get_cursor_row.
  s.print_text(std::string(80, 'w'), false);
  EXPECT_EQ(s.get_cursor_row(), 29);
}

TEST(PrintRules, Row30IsOutsideTheScrollingText) {
  TextScreen s;
  s.clear_screen();
  s.set_text_region(30, 30);
  s.print_text("stays", false);
  s.set_text_region(1, 29);
  for (int i = 0; i < 40; ++i) s.print_text("line", true);
  EXPECT_EQ(trimmed_row(s, 30), "stays");
}

TEST(Page, ClearScreenKeepsWrapPendingAndHomesTheCursor) {
  TextScreen s;
  s.print_text("abc", false);
  s.move_cursor(3, 1);
  s.print_text(std::string(80, 'x'), false);
  s.clear_screen();
  EXPECT_EQ(trimmed_row(s, 1), "");
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_column(), 1);
  EXPECT_TRUE(s.wrap_pending());
}

TEST(Page, CopyPageCopiesCellsOnly) {
  TextScreen s;
  EXPECT_EQ(s.page(1), platform::ScreenPage{});  // page 1 starts blank
  s.print_text("snapshot", false);
  s.copy_page(0, 1);
  s.set_colors(4, 1);
  s.print_text(" more", true);
  s.copy_page(1, 0);
  EXPECT_EQ(trimmed_row(s, 1), "snapshot");
  EXPECT_EQ(s.cursor_row(), 2);  // the cursor is not part of a page
  s.print_text("x", false);
  EXPECT_EQ(s.page(0).at(2, 1).foreground, 4);  // nor are the colours
}

TEST(Page, ColoursAndModes) {
  TextScreen s;
  EXPECT_THROW(s.set_screen_mode(13), std::invalid_argument);
  EXPECT_THROW(s.set_colors(16, 0), std::invalid_argument);
  s.set_colors(15, 0);
  s.print_text("a", false);
  EXPECT_EQ(s.page(0).at(1, 1), (platform::Cell{'a', 15, 0}));
  EXPECT_EQ(platform::palette_rgb(15), 0xFFFFFFu);
  EXPECT_EQ(platform::palette_rgb(0), 0u);
}
