#pragma once
// Runs the real game binary in a real X window on a private Xvfb server:
// keys are sent with xdotool, the window is read back and decoded into its
// 80 x 30 cells through the font the game draws with, and the window can
// be closed as its close box does, with a WM_DELETE_WINDOW message.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "window_decode.hpp"

namespace e2e {

using Page = platform::sdl::DecodedPage;

// The text of a decoded row, without trailing spaces.
std::string row_of(const Page& page, int row);
std::string screen_of(const Page& page);

class XServer {
 public:
  // Starts Xvfb on a free display with one screen of the given size, and
  // the window manager given by its command, if any, once the server runs.
  explicit XServer(const std::string& screen = "1024x768", const std::string& window_manager = "");
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  pid_t window_manager_ = -1;
  std::string display_;
};

class Game {
 public:
  // Starts the binary on the server; `faketime` (e.g. "@2026-12-27 23:30:00 x60")
  // runs it under libfaketime.
  explicit Game(const XServer& server, const std::string& faketime = "");
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Keys by their X names ("Return", "shift+a", "Pause", "alt+Return"),
  // `delay_ms` apart; returns `delay_ms` / 2 after the last key's release.
  void key(const std::string& keys, int delay_ms = 150);
  // Types text one key at a time (letters, spaces).
  void type(const std::string& text, int delay_ms = 150);
  void key_down(const std::string& key);
  void key_up(const std::string& key);

  // The window's cells now, read from where the page stands in the window
  // at any size (full screen: the largest 4:3 area, scaled).
  Page capture();
  // Whether any pixel of the row is lit: a cheap look, without decoding.
  bool row_is_lit(int row);
  // Waits (up to `timeout_ms`) until the row shows the text; returns the
  // page then, or nullopt.
  std::optional<Page> wait_for_row(int row, const std::string& text, int timeout_ms = 5000);
  // Waits (up to `timeout_ms`) until a page satisfies `done`; that page, or
  // nullopt when the time ran out or the game ended first.
  std::optional<Page> wait_for(const std::function<bool(const Page&)>& done, int timeout_ms = 5000);
  // Waits until the page stops changing for `quiet_ms`.
  Page wait_until_still(int quiet_ms = 300, int timeout_ms = 5000);

  // Sends WM_DELETE_WINDOW, as a close box does.
  void close_window();
  // Waits for the process to end; its exit code, or nullopt on time-out.
  std::optional<int> wait_exit(int timeout_ms = 3000);
  bool running();

  // Window geometry; the position is that of the inside of the window, on
  // the screen.
  int window_width();
  int window_height();
  std::pair<int, int> window_position();

  // The game's process (under faketime not the wrapper's, while the game runs).
  pid_t pid() const;
  // Process CPU time (user + system), in seconds.
  double cpu_seconds();
  // Peak resident memory, in kB.
  long peak_rss_kb();
  std::chrono::steady_clock::time_point started() const { return started_; }
  // When the harness first saw the game's window mapped, with its title.
  std::chrono::steady_clock::time_point window_seen() const { return window_seen_; }

 private:
  void xdotool(const std::vector<std::string>& args);
  unsigned long find_window(int timeout_ms);

  std::string display_;
  pid_t pid_ = -1;
  std::optional<int> exit_code_;
  bool faked_ = false;  // started through the faketime wrapper
  unsigned long window_ = 0;
  void* x_ = nullptr;  // the harness's own X connection
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point window_seen_;
};

// Where the game's binary is (set by the build).
std::string game_binary();

}  // namespace e2e
