#include "platform/sdl/sdl_front_end.hpp"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <string_view>

#include "platform/sdl/render.hpp"

namespace platform::sdl {
namespace {

std::string sdl_error(std::string_view what) { return std::string(what) + ": " + SDL_GetError(); }

bool given(const char* value) { return value && *value; }

// SDL wakes its event wait from the game thread by sending the window a
// message on a connection of its own, so a last wake-up can still be on its
// way to the X server as the window goes. Its error, a BadWindow for the
// message, comes back when SDL closes that connection, and Xlib's own
// handler would then end the process with exit code 1. This handler goes in
// before SDL starts, so that SDL keeps it as the one to call after its own
// and puts it back when it quits; it lets that one error go and hands every
// other to Xlib's.
XErrorHandler xlib_error_handler = nullptr;

int on_x_error(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return xlib_error_handler ? xlib_error_handler(display, error) : 0;
}

}  // namespace

DisplayChoice choose_display(const char* video_driver, const char* x_display, const char* wayland_display) {
  const std::string x = given(x_display) ? x_display : "";
  const std::string wayland = given(wayland_display) ? wayland_display : "";
  if (given(video_driver)) {
    const std::string driver = video_driver;
    if (driver == "x11") return {driver, "display '" + x + "'", ""};
    if (driver == "wayland") return {driver, "Wayland display '" + wayland + "'", ""};
    return {driver, "the " + driver + " video driver", ""};
  }
  // Only the window system whose display the environment names is tried,
  // so that a missing one says nothing of its own on the way.
  if (!x.empty() && !wayland.empty()) return {"", "display '" + x + "' or Wayland display '" + wayland + "'", ""};
  if (!x.empty()) return {"x11", "display '" + x + "'", ""};
  if (!wayland.empty()) return {"wayland", "Wayland display '" + wayland + "'", ""};
  return {"", "", "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set"};
}

SdlFrontEnd::SdlFrontEnd() : platform_(*this), wake_fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

SdlFrontEnd::~SdlFrontEnd() {
  if (game_thread_.joinable()) {
    platform_.request_shutdown();
    game_thread_.join();
  }
  close();
  if (wake_fd_ >= 0) ::close(wake_fd_);
}

bool SdlFrontEnd::open(std::string& error) {
  // The software renderer straight onto the window's surface: pushing it
  // through a software GL costs more than ten times as much.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  const DisplayChoice choice =
      choose_display(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
  if (!choice.error.empty()) {
    error = choice.error;
    return false;
  }
  if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked && !*asked) unsetenv("SDL_VIDEODRIVER");
  if (!choice.driver.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, choice.driver.c_str());
  if (const XErrorHandler before = XSetErrorHandler(on_x_error); before != on_x_error) xlib_error_handler = before;
  errno = 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const int why = errno;
    error = "cannot open a window on " + choice.display + ": " + SDL_GetError();
    if (why != 0) error += " (" + std::string(std::strerror(why)) + ")";
    return false;
  }
  sdl_started_ = true;
  // Without a display SDL quietly falls back to a window nobody can see;
  // unless that was asked for, there is no window to speak of.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view driver_name = driver ? driver : "";
  if (!std::getenv("SDL_VIDEODRIVER") && (driver_name == "offscreen" || driver_name == "dummy")) {
    error = "no display to open a window on " + choice.display;
    return false;
  }
  window_ = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, screen_width_pixels,
                             screen_height_pixels, SDL_WINDOW_SHOWN);
  if (!window_) {
    error = sdl_error("cannot open the window");
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    error = sdl_error("cannot draw in the window");
    return false;
  }
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screen_width_pixels,
                               screen_height_pixels);
  if (!texture_) {
    error = sdl_error("cannot draw in the window");
    return false;
  }
  wake_event_ = SDL_RegisterEvents(1);
  if (wake_event_ == static_cast<Uint32>(-1)) {
    error = sdl_error("cannot register an event");
    return false;
  }
  if (wake_fd_ < 0) {
    error = "cannot make the game thread's wake-up";
    return false;
  }
  fit_to_output();
  present(ScreenPage{});
  return true;
}

int SdlFrontEnd::run(const std::function<void()>& game) {
  start_game(game);
  while (!game_has_stopped()) pump_once();
  const int exit_code = finish_game();
  close();
  return exit_code;
}

void SdlFrontEnd::start_game(const std::function<void()>& game) {
  game_thread_ = std::thread([this, game] {
    try {
      exit_code_ = platform_.run_game(game);
    } catch (const std::exception& failure) {
      std::fprintf(stderr, "vorthandrelmiquax: %s\n", failure.what());
      exit_code_ = 1;
      game_stopped();
    } catch (...) {
      std::fprintf(stderr, "vorthandrelmiquax: the game stopped on an unknown error\n");
      exit_code_ = 1;
      game_stopped();
    }
  });
}

void SdlFrontEnd::pump_once() {
  SDL_Event event;
  int got = 0;
  if (frame_due_ms_) {
    const double wait = *frame_due_ms_ - now_ms();
    if (wait <= 0) {
      display_tick();
      return;
    }
    got = SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(std::ceil(wait))));
  } else {
    // Nothing to show until the platform says so: sleep until an event.
    got = SDL_WaitEvent(&event);
  }
  if (got == 1) {
    handle(event);
    handle_pending_events();
  }
}

void SdlFrontEnd::handle_pending_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) handle(event);
  apply_full_screen_switches();
}

// Alt+Enter presses are counted while events are handled and carried out
// once the queue is empty: a switch blocks in the window system for a
// while, and switching again before the window system's answers to the
// last switch have been handled leaves the window at a size SDL no longer
// knows. A burst of presses comes down to the one switch its count gives.
void SdlFrontEnd::apply_full_screen_switches() {
  const bool switch_now = pending_switches_ % 2 == 1;
  pending_switches_ = 0;
  if (switch_now) toggle_full_screen();
}

void SdlFrontEnd::display_tick() {
  frame_due_ms_.reset();
  last_frame_ms_ = now_ms();
  if (auto frame = platform_.display_tick()) show(frame->page);
  // A frame handed over whose wake-up got lost.
  if (auto handed = platform_.take_handed_frame()) show(*handed);
}

void SdlFrontEnd::show(const ScreenPage& page) {
  if (!shown_ || page != *shown_) present(page);
}

int SdlFrontEnd::finish_game() {
  if (game_thread_.joinable()) game_thread_.join();
  return exit_code_;
}

void SdlFrontEnd::close() {
  if (scaled_) SDL_DestroyTexture(scaled_);
  scaled_ = nullptr;
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (sdl_started_) SDL_Quit();
  sdl_started_ = false;
}

void SdlFrontEnd::present(const ScreenPage& page) {
  if (!texture_) return;
  // Only the rows that changed are drawn again and sent to the texture:
  // at the prompt that is the time left, once a second.
  int first = 1, last = page_rows;
  if (shown_ && pixels_.size() == static_cast<std::size_t>(screen_width_pixels * screen_height_pixels)) {
    const auto row_differs = [&](int row) {
      return std::memcmp(&page.at(row, 1), &shown_->at(row, 1), sizeof(Cell) * page_columns) != 0;
    };
    while (first <= page_rows && !row_differs(first)) ++first;
    while (last >= first && !row_differs(last)) --last;
  } else {
    pixels_.assign(static_cast<std::size_t>(screen_width_pixels * screen_height_pixels), 0);
  }
  if (first <= last) {
    std::uint32_t* top = pixels_.data() + static_cast<std::size_t>((first - 1) * cell_height * screen_width_pixels);
    render_rows(page, first, last, pixels_.data(), screen_width_pixels);
    const SDL_Rect rect{0, (first - 1) * cell_height, screen_width_pixels, (last - first + 1) * cell_height};
    SDL_UpdateTexture(texture_, &rect, top, screen_width_pixels * static_cast<int>(sizeof(std::uint32_t)));
  }
  shown_ = page;
  redraw();
}

void SdlFrontEnd::redraw() {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect area{placement_.x, placement_.y, placement_.width, placement_.height};
  if (placement_.whole() || (placement_.multiple > 1 && !scaled_)) {
    SDL_RenderCopy(renderer_, texture_, nullptr, &area);
  } else if (placement_.multiple > 1) {
    // Sharp scaling: a whole multiple first, then smoothly down to the area.
    SDL_SetRenderTarget(renderer_, scaled_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, scaled_, nullptr, &area);
  } else {
    // Smaller than the page: smoothly down.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer_, texture_, nullptr, &area);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  }
  SDL_RenderPresent(renderer_);
}

void SdlFrontEnd::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      platform_.request_shutdown();
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          platform_.request_shutdown();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          fit_to_output();
          redraw();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          redraw();
          break;
        default:
          break;
      }
      return;
    case SDL_KEYDOWN:
      handle_key_down(event.key);
      return;
    case SDL_KEYUP:
      platform_.on_key(keys_.release(event.key));
      return;
    default:
      break;
  }
  if (event.type == wake_event_) handle_wake(static_cast<Wake>(event.user.code));
}

void SdlFrontEnd::handle_key_down(const SDL_KeyboardEvent& event) {
  // The layout's character for the key comes as the very next event; take
  // it now, so that the key is queued at its press.
  SDL_Event next;
  std::string text;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT &&
      SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1)
    text = next.text.text;
  const KeyInput input = keys_.press(event, text.empty() ? nullptr : text.c_str());
  if (platform_.on_key(input) == KeyAction::toggle_full_screen) ++pending_switches_;
}

void SdlFrontEnd::handle_wake(Wake why) {
  switch (why) {
    case Wake::frame:
      if (auto frame = platform_.take_handed_frame()) {
        show(*frame);
        last_frame_ms_ = now_ms();
      }
      break;
    case Wake::frame_wanted:
      if (!frame_due_ms_) frame_due_ms_ = automatic_frame_due(last_frame_ms_, now_ms());
      break;
    case Wake::window:
      apply_window_changes();
      break;
    case Wake::stopped:
      break;  // the loop sees the new state
  }
}

void SdlFrontEnd::apply_window_changes() {
  if (!window_) return;
  const std::string title = platform_.window_title();
  if (title != applied_title_) {
    SDL_SetWindowTitle(window_, title.c_str());
    applied_title_ = title;
  }
  WindowIcon icon = platform_.window_icon();
  if (icon.width > 0 && icon.height > 0 && icon.argb != applied_icon_) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.argb.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface) {
      SDL_SetWindowIcon(window_, surface);
      SDL_FreeSurface(surface);
      applied_icon_ = std::move(icon.argb);
    }
  }
}

// Desktop full screen is a request to the window manager, which also gives
// the window back its place and frame afterwards. Without one nothing would
// change on screen while SDL draws for the display's size, so the window
// then covers the display itself, borderless, and is put back by hand. A
// window with a frame around it has a window manager.
void SdlFrontEnd::toggle_full_screen() {
  if (!window_) return;
  full_screen_ = !full_screen_;
  if (full_screen_) {
    int top = 0;
    managed_ = SDL_GetWindowBordersSize(window_, &top, nullptr, nullptr, nullptr) == 0 && top > 0;
    SDL_GetWindowPosition(window_, &windowed_x_, &windowed_y_);
    SDL_Rect display{};
    if (!managed_ && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    if (!managed_) {
      SDL_SetWindowBordered(window_, SDL_TRUE);
      // Without a window manager SDL would keep the full-screen size.
      SDL_SetWindowSize(window_, screen_width_pixels, screen_height_pixels);
      SDL_SetWindowPosition(window_, windowed_x_, windowed_y_);
    }
  }
  fit_to_output();
  redraw();
}

// The page's place in the window, and the whole multiple of the page that
// a scale between two whole numbers is drawn at first.
void SdlFrontEnd::fit_to_output() {
  if (!renderer_) return;
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return;
  placement_ = place_page(width, height);
  const bool needs_scaled = !placement_.whole() && placement_.multiple > 1;
  if (scaled_ && (!needs_scaled || scaled_multiple_ != placement_.multiple)) {
    SDL_DestroyTexture(scaled_);
    scaled_ = nullptr;
  }
  if (needs_scaled && !scaled_) {
    scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                placement_.multiple * screen_width_pixels, placement_.multiple * screen_height_pixels);
    if (scaled_) SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
    scaled_multiple_ = placement_.multiple;
  }
}

double SdlFrontEnd::now_ms() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

double SdlFrontEnd::local_time_of_day() {
  const auto now = std::chrono::system_clock::now();
  const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(now);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - whole_seconds).count();
  const std::time_t t = std::chrono::system_clock::to_time_t(whole_seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(ms) / 1000.0;
}

// The game thread blocks in poll(), whose timeout is relative to the call
// and so also runs right when the clock is faked; a timed wait on a
// condition variable waits until an absolute time and hangs then.
void SdlFrontEnd::wait(std::unique_lock<std::mutex>& lock, std::optional<double> until_ms) {
  int timeout = -1;
  if (until_ms) {
    const double ms = *until_ms - now_ms();
    if (ms <= 0) return;
    timeout = std::max(1, static_cast<int>(std::ceil(ms)));
  }
  lock.unlock();
  pollfd wake{wake_fd_, POLLIN, 0};
  if (poll(&wake, 1, timeout) > 0) {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto taken = read(wake_fd_, &count, sizeof count);  // empties it
  }
  lock.lock();
}

void SdlFrontEnd::notify() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto given = write(wake_fd_, &one, sizeof one);
}

void SdlFrontEnd::frame_wanted() { wake(Wake::frame_wanted); }

void SdlFrontEnd::frame_handed_over() { wake(Wake::frame); }

void SdlFrontEnd::window_changed() { wake(Wake::window); }

void SdlFrontEnd::game_stopped() {
  game_stopped_.store(true);
  wake(Wake::stopped);
}

// The one SDL call the game thread makes.
void SdlFrontEnd::wake(Wake why) {
  if (wake_event_ == 0) return;
  SDL_Event event{};
  event.type = wake_event_;
  event.user.code = static_cast<Sint32>(why);
  SDL_PushEvent(&event);
}

}  // namespace platform::sdl
