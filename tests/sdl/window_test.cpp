// The SDL window on the offscreen driver: what the renderer draws reads
// back as the page, and the game thread and the main loop meet through
// the platform: frames, title, close.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "offscreen.hpp"
#include "platform/operations.hpp"
#include "world/icon.hpp"

namespace {

using platform::ScreenPage;
using platform::sdl::SdlFrontEnd;

// Rows 4 to 7 hold 64 bytes each in columns 9 to 72: byte 219 lands on row 4 + 3 = 7, column 9 +
// 27 = 36. The foreground 15 - byte % 15 runs from 15 down to 1 and never reaches 0, which would
// draw black on black and leave the decoder nothing to read.
ScreenPage every_byte_page() {
  ScreenPage page;
  const std::string heading = "All 256 glyphs, mixed with text";
  for (std::size_t i = 0; i < heading.size(); ++i)
    page.at(1, 1 + static_cast<int>(i)) = {static_cast<unsigned char>(heading[i]), 11, 0};
  for (int byte = 0; byte < 256; ++byte)
    page.at(4 + byte / 64, 9 + byte % 64) = {static_cast<unsigned char>(byte),
                                             static_cast<std::uint8_t>(15 - byte % 15), 0};
  return page;
}

TEST(Window, ReadsBackAsThePageDrawn) {
  SdlFrontEnd front_end;
  sdl_test::open_offscreen(front_end);
  const ScreenPage page = every_byte_page();
  front_end.present(page);
  const auto shown = sdl_test::read_window(front_end);
  EXPECT_EQ(shown.undecodable, 0) << sdl_test::show(shown);
  for (int row = 1; row <= platform::page_rows; ++row) {
    for (int column = 1; column <= platform::page_columns; ++column) {
      const unsigned char byte = page.at(row, column).byte;
      // Bytes 0 and 255 draw the same blank as 32, and the decoder gives one code per shape, so
      // both come back as a space.
      const unsigned char expected = byte == 0 || byte == 255 ? ' ' : byte;
      ASSERT_EQ(shown.at(row, column), expected) << "row " << row << " column " << column << "\n"
                                                 << sdl_test::show(shown);
    }
  }
}

// The second present meets a window that already shows the first page, so a row left stale or
// wrongly cleared is caught when all rows are compared.
TEST(Window, AFrameThatChangesSomeRowsReadsBackWhole) {
  SdlFrontEnd front_end;
  sdl_test::open_offscreen(front_end);
  ScreenPage page = every_byte_page();
  front_end.present(page);
  // Only rows 2 and 7 change; the rows between and around them stay.
  for (int column = 1; column <= platform::page_columns; ++column) {
    page.at(2, column) = {static_cast<unsigned char>('a' + column % 26), 15, 0};
    // Row 7 held bytes 192 to 255, so this needs old glyphs erased, while row 2 goes from blank to
    // letters.
    page.at(7, column) = {' ', 15, 0};
  }
  front_end.present(page);
  const auto shown = sdl_test::read_window(front_end);
  for (int row = 1; row <= platform::page_rows; ++row)
    for (int column = 1; column <= platform::page_columns; ++column)
      ASSERT_EQ(shown.at(row, column), platform::sdl::decoded_form(page.at(row, column).byte))
          << "row " << row << " column " << column << "\n"
          << sdl_test::show(shown);
}

// Pumps the main loop, as run() does, until `done` or the step limit.
bool pump_until(SdlFrontEnd& front_end, const std::function<bool()>& done, int steps = 500) {
  // `done` is tested before each step, so a condition that already holds costs no pump, and again
  // after the loop, so one met by the last step still counts. It must bear repeated calls.
  for (int i = 0; i < steps && !done(); ++i) front_end.pump_once();
  return done();
}

bool row_shows(SdlFrontEnd& front_end, int row, std::string_view text) {
  return sdl_test::read_window(front_end).row_text(row).substr(0, text.size()) == text;
}

// Game and test take turns: the game stops at a key wait, the test checks the window, then pushes
// the event that lets the game go on.
TEST(Window, ShowsAutomaticAndHandedFramesAndTheTitle) {
  SdlFrontEnd front_end;
  sdl_test::open_offscreen(front_end);
  front_end.start_game([] {
    platform::set_window_title("Test window - v1.0");
    platform::set_window_icon(world::program_icon());
    platform::print_text("shown by the display tick", true);
    platform::sleep_until_key();
    platform::read_key_char();
    platform::display_frame();  // the next tick's frame ends automatic display
    platform::print_text("handed over", true);
    platform::display_frame();
    platform::wait_key_char();
  });
  EXPECT_TRUE(pump_until(front_end, [&] { return row_shows(front_end, 1, "shown by the display tick"); }))
      << sdl_test::show(sdl_test::read_window(front_end));
  // The game sets the title before it prints, so once the text shows the title needs no wait of
  // its own.
  EXPECT_STREQ(SDL_GetWindowTitle(front_end.window()), "Test window - v1.0");

  sdl_test::push_press({'a', KMOD_NONE, "a"});
  EXPECT_TRUE(pump_until(front_end, [&] { return row_shows(front_end, 2, "handed over"); }))
      << sdl_test::show(sdl_test::read_window(front_end));

  sdl_test::push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
  EXPECT_TRUE(pump_until(front_end, [&] { return front_end.game_has_stopped(); }));
  EXPECT_EQ(front_end.finish_game(), 0);
}

// The window closing ends the game from any wait, paused or not, and run
// returns the exit code 0.
TEST(Window, ClosingEndsTheGameFromEveryWait) {
  // The two `for (;;)` entries have no exit of their own, so run can return only if a platform
  // call inside them breaks out.
  const std::vector<std::pair<const char*, std::function<void()>>> waits = {
      {"key wait", [] { platform::wait_key_char(); }},
      {"sleep until key", [] { platform::sleep_until_key(); }},
      {"display frame",
       [] {
         platform::display_frame();
         for (;;) platform::limit_frame_rate(30);
       }},
      {"busy loop",
       [] {
         for (;;) platform::statement_check();
       }},
      {"end program", [] { platform::end_program(); }},
  };
  for (const auto& [name, wait] : waits) {
    for (const bool paused : {false, true}) {
      SdlFrontEnd front_end;
      sdl_test::open_offscreen(front_end);
      // Both events are queued before run starts, the pause key ahead of the quit.
      if (paused) sdl_test::push_press({SDLK_PAUSE});
      sdl_test::push(SDL_QUIT);
      EXPECT_EQ(front_end.run(wait), 0) << name << (paused ? ", paused" : "");
    }
  }
}

// The exception must not escape run: it comes back as exit code 1, where a closed window gives 0.
TEST(Window, AGameThatFailsStillEndsTheProgram) {
  SdlFrontEnd front_end;
  sdl_test::open_offscreen(front_end);
  EXPECT_EQ(front_end.run([] { throw std::runtime_error("broken on purpose"); }), 1);
}

}  // namespace
