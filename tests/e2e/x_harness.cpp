#include "x_harness.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/sdl/placement.hpp"

namespace e2e {
namespace {

using namespace std::chrono_literals;

Display* dpy(void* x) { return static_cast<Display*>(x); }

// Xlib's default handler ends the process on any error, and a window that
// goes away while it is read (the game ended, or it is being resized) gives
// one: the calls report failure instead, and the harness says what failed.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// Starts a program with stdin and stdout on /dev/null; stderr stays, for
// the program's own messages. `own_group` gives it a process group of its
// own, so that it can be killed together with what it starts.
// Reads the page out of a window of any size, as the game places it there:
// each pixel of the page at the middle of its place in the window. A page
// scaled by a fraction blends the pixels across a glyph's edge, so a pixel
// counts as lit above a quarter of full brightness.
class PageSampler {
 public:
  PageSampler(int width, int height) : place_(platform::sdl::place_page(width, height)) {}
  int x(int page_x) const { return along(page_x, place_.x, place_.width, platform::screen_width_pixels); }
  int y(int page_y) const { return along(page_y, place_.y, place_.height, platform::screen_height_pixels); }
  bool lit(std::uint32_t rgb) const {
    if (place_.whole()) return (rgb & 0xFFFFFFu) != 0;
    return (rgb >> 16 & 0xFF) >= 0x40 || (rgb >> 8 & 0xFF) >= 0x40 || (rgb & 0xFF) >= 0x40;
  }

 private:
  static int along(int page, int offset, int length, int page_length) {
    return offset + static_cast<int>((2L * page + 1) * length / (2L * page_length));
  }
  platform::sdl::Placement place_;
};

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env,
            bool own_group = false) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (own_group) setpgid(0, 0);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  return pid;
}

bool wait_pid(pid_t pid, std::optional<int>& exit_code, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      return true;
    }
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(5ms);
  }
}

}  // namespace

std::string game_binary() { return VORTH_GAME_BINARY; }

std::string row_of(const Page& page, int row) {
  std::string text(page.row_text(row));
  const auto last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string screen_of(const Page& page) {
  std::string out;
  for (int r = 1; r <= platform::page_rows; ++r) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d|", r);
    out += number + std::string(page.row_text(r)) + "|\n";
  }
  if (page.undecodable) out += "(" + std::to_string(page.undecodable) + " cells matched no glyph)\n";
  return out;
}

XServer::XServer(const std::string& screen, const std::string& window_manager) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    const std::string fd = std::to_string(fds[1]);
    const std::string geometry = screen + "x24";
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", geometry.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
  display_ = ":" + number;
  if (window_manager.empty()) return;
  // The window manager runs once it has named itself on the root window and
  // is still there a little later: on a loaded machine one has been seen to
  // die during its start-up, and it is then started again.
  Display* x = XOpenDisplay(display_.c_str());
  if (!x) throw std::runtime_error("cannot open display " + display_);
  const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
  const auto named = [&] {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type, &format,
                                          &items, &left, &data) == Success &&
                       items > 0;
    if (data) XFree(data);
    return found;
  };
  bool running = false;
  for (int attempt = 0; attempt < 3 && !running; ++attempt) {
    if (window_manager_ > 0) waitpid(window_manager_, nullptr, 0);
    window_manager_ = spawn({window_manager}, {{"DISPLAY", display_}}, true);
    for (int i = 0; i < 1000 && !named(); ++i) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(500ms);
    std::optional<int> code;
    running = named() && !wait_pid(window_manager_, code, 0ms);
  }
  XCloseDisplay(x);
  if (!running) throw std::runtime_error(window_manager + " did not start");
}

XServer::~XServer() {
  if (window_manager_ > 0) {
    kill(-window_manager_, SIGTERM);
    std::optional<int> code;
    if (!wait_pid(window_manager_, code, 3000ms)) {
      kill(-window_manager_, SIGKILL);
      waitpid(window_manager_, nullptr, 0);
    }
  }
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    std::optional<int> code;
    if (!wait_pid(pid_, code, 3000ms)) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
}

namespace {

// The mapped window of the game's title below `parent`, looking into the
// frames a window manager puts around its windows.
Window find_titled(Display* x, Window parent, int depth) {
  Window root = 0, up = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(x, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(x, children[i], &name) && name) {
      const bool ours = std::strncmp(name, "Vorthandrelmiquax", 17) == 0;
      XFree(name);
      XWindowAttributes attributes;
      if (ours && XGetWindowAttributes(x, children[i], &attributes) && attributes.map_state == IsViewable)
        found = children[i];
    }
    if (!found && depth > 0) found = find_titled(x, children[i], depth - 1);
  }
  if (children) XFree(children);
  return found;
}

// The windows below `parent`, with their names and whether they show, for
// a failure message.
std::string window_tree(Display* x, Window parent, int depth, const std::string& indent = "") {
  Window root = 0, up = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(x, parent, &root, &up, &children, &count)) return "";
  std::string out;
  for (unsigned int i = 0; i < count; ++i) {
    char* name = nullptr;
    std::string title = XFetchName(x, children[i], &name) && name ? name : "";
    if (name) XFree(name);
    XWindowAttributes attributes{};
    const bool known = XGetWindowAttributes(x, children[i], &attributes);
    const std::string state = !known ? "gone" : attributes.map_state == IsViewable ? "shown" : "hidden";
    out += indent + std::to_string(children[i]) + " \"" + title + "\" " + state + "\n";
    if (depth > 0) out += window_tree(x, children[i], depth - 1, indent + "  ");
  }
  if (children) XFree(children);
  return out;
}

}  // namespace

Game::Game(const XServer& server, const std::string& faketime) : display_(server.display()) {
  std::vector<std::string> argv;
  if (!faketime.empty()) argv = {"faketime", "-f", faketime};
  argv.push_back(game_binary());
  XSetErrorHandler(ignore_x_error);
  started_ = std::chrono::steady_clock::now();
  pid_ = spawn(argv, {{"DISPLAY", display_}, {"SDL_VIDEODRIVER", "x11"}}, true);
  faked_ = !faketime.empty();
  for (int i = 0; i < 200 && !x_; ++i) {
    x_ = XOpenDisplay(display_.c_str());
    if (!x_) std::this_thread::sleep_for(10ms);
  }
  // Generous: under a loaded machine a window manager that has just started
  // may take seconds to map a new window.
  if (x_) window_ = find_window(30'000);
  window_seen_ = std::chrono::steady_clock::now();
  if (!window_) {
    // No destructor runs for an object not made: end the game here.
    const std::string failure = x_ ? "the game's window did not appear; the windows there:\n" +
                                         window_tree(dpy(x_), DefaultRootWindow(dpy(x_)), 3)
                                   : "cannot open display " + display_;
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    if (x_) XCloseDisplay(dpy(x_));
    throw std::runtime_error(failure);
  }
}

Game::~Game() {
  if (running()) {
    // SIGTERM closes the game as its close box does, and lets the faketime
    // wrapper clean up after it; SIGKILL to the group if that does not help.
    kill(pid(), SIGTERM);
    if (!wait_exit(2000)) {
      kill(-pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  if (x_) XCloseDisplay(dpy(x_));
}

// Under faketime the process started is the wrapper, which runs the game as
// its child and waits for it.
pid_t Game::pid() const {
  if (!faked_) return pid_;
  std::ifstream children("/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/children");
  pid_t child = -1;
  return children >> child ? child : pid_;
}

unsigned long Game::find_window(int timeout_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (std::chrono::steady_clock::now() < end) {
    if (const Window found = find_titled(dpy(x_), DefaultRootWindow(dpy(x_)), 4)) return found;
    if (!running()) return 0;
    std::this_thread::sleep_for(1ms);
  }
  return 0;
}

void Game::xdotool(const std::vector<std::string>& args) {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  const pid_t pid = spawn(argv, {{"DISPLAY", display_}});
  std::optional<int> code;
  if (!wait_pid(pid, code, 60'000ms) || code != 0) throw std::runtime_error("xdotool failed");
}

void Game::key(const std::string& keys, int delay_ms) {
  std::vector<std::string> args{"key", "--delay", std::to_string(delay_ms)};
  std::istringstream words(keys);
  for (std::string word; words >> word;) args.push_back(word);
  // xdotool holds each key for half the delay and waits the other half
  // after its release, the last key's included.
  xdotool(args);
}

void Game::type(const std::string& text, int delay_ms) {
  std::string keys;
  for (const char c : text) keys += c == ' ' ? std::string(" space") : std::string(" ") + c;
  key(keys, delay_ms);
}

void Game::key_down(const std::string& key) { xdotool({"keydown", key}); }
void Game::key_up(const std::string& key) { xdotool({"keyup", key}); }

int Game::window_width() {
  XWindowAttributes attributes;
  XGetWindowAttributes(dpy(x_), window_, &attributes);
  return attributes.width;
}

int Game::window_height() {
  XWindowAttributes attributes;
  XGetWindowAttributes(dpy(x_), window_, &attributes);
  return attributes.height;
}

std::pair<int, int> Game::window_position() {
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(dpy(x_), window_, DefaultRootWindow(dpy(x_)), 0, 0, &x, &y, &child);
  return {x, y};
}

Page Game::capture() {
  XImage* image = nullptr;
  int width = 0, height = 0;
  // A read can fail while the window changes size under it: try again.
  for (int attempt = 0; !image; ++attempt) {
    XSync(dpy(x_), False);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy(x_), window_, &attributes)) throw std::runtime_error("the window is gone");
    width = attributes.width;
    height = attributes.height;
    image = XGetImage(dpy(x_), window_, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes,
                      ZPixmap);
    if (!image && attempt == 20) throw std::runtime_error("cannot read the window");
    if (!image) std::this_thread::sleep_for(10ms);
  }
  const PageSampler sample(width, height);
  Page page = platform::sdl::decode_page([&](int x, int y) -> std::uint32_t {
    return sample.lit(static_cast<std::uint32_t>(XGetPixel(image, sample.x(x), sample.y(y)))) ? 0xFFFFFFu : 0u;
  });
  XDestroyImage(image);
  return page;
}

bool Game::row_is_lit(int row) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(dpy(x_), window_, &attributes)) return false;
  const PageSampler sample(attributes.width, attributes.height);
  const int top = sample.y((row - 1) * platform::cell_height);
  const int bottom = sample.y(row * platform::cell_height - 1);
  XImage* image = XGetImage(dpy(x_), window_, 0, top, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(bottom - top + 1), AllPlanes, ZPixmap);
  if (!image) return false;
  bool lit = false;
  for (int y = (row - 1) * platform::cell_height; y < row * platform::cell_height && !lit; ++y)
    for (int x = 0; x < platform::screen_width_pixels && !lit; ++x)
      lit = sample.lit(static_cast<std::uint32_t>(XGetPixel(image, sample.x(x), sample.y(y) - top)));
  XDestroyImage(image);
  return lit;
}

std::optional<Page> Game::wait_for_row(int row, const std::string& text, int timeout_ms) {
  return wait_for([&](const Page& page) { return row_of(page, row) == text; }, timeout_ms);
}

std::optional<Page> Game::wait_for(const std::function<bool(const Page&)>& done, int timeout_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    Page page = capture();
    if (done(page)) return page;
    if (std::chrono::steady_clock::now() >= end || !running()) return std::nullopt;
    std::this_thread::sleep_for(20ms);
  }
}

Page Game::wait_until_still(int quiet_ms, int timeout_ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  Page last = capture();
  auto still_since = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(30ms);
    Page now = capture();
    if (now.bytes != last.bytes) {
      last = now;
      still_since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - still_since >= std::chrono::milliseconds(quiet_ms)) {
      break;
    }
  }
  return last;
}

void Game::close_window() {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = XInternAtom(dpy(x_), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy(x_), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(dpy(x_), window_, False, NoEventMask, &event);
  XFlush(dpy(x_));
}

std::optional<int> Game::wait_exit(int timeout_ms) {
  if (!exit_code_) wait_pid(pid_, exit_code_, std::chrono::milliseconds(timeout_ms));
  return exit_code_;
}

bool Game::running() {
  if (exit_code_) return false;
  wait_pid(pid_, exit_code_, 0ms);
  return !exit_code_;
}

double Game::cpu_seconds() {
  std::ifstream stat("/proc/" + std::to_string(pid()) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i == 14 || i == 15) ticks += std::stod(field);
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long Game::peak_rss_kb() {
  std::ifstream status("/proc/" + std::to_string(pid()) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace e2e
