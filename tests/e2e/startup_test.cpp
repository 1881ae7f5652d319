// Starting the program where no window can be had: one line on standard
// error naming the display it tried and why, and exit code 1, never a game
// running without a window. And starting it with a small stack.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "play.hpp"

using namespace e2e;

namespace {

struct Outcome {
  std::optional<int> exit_code;  // none: still running after the time given
  std::string error_output;
};

// Runs the game with only the given environment and, if given, a limit,
// for up to `timeout_ms`; what it wrote to standard error.
Outcome run_game(const std::vector<std::string>& environment, int limit = -1, rlim_t value = 0, int timeout_ms = 5000) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDERR_FILENO);
    // Only the three standard streams go with it, whatever the test runner
    // left open.
    for (int fd = 3; fd < 1024; ++fd) close(fd);
    if (limit >= 0) {
      const rlimit r{value, value};
      setrlimit(limit, &r);
    }
    std::vector<char*> env;
    for (const auto& e : environment) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
    const std::string binary = game_binary();
    char* argv[] = {const_cast<char*>(binary.c_str()), nullptr};
    execve(argv[0], argv, env.data());
    _exit(127);
  }
  close(fds[1]);
  Outcome outcome;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (bool open = true; open && std::chrono::steady_clock::now() < end;) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 50) > 0) {
      char buffer[512];
      const ssize_t n = read(fds[0], buffer, sizeof buffer);
      if (n <= 0)
        open = false;
      else
        outcome.error_output.append(buffer, static_cast<std::size_t>(n));
    }
  }
  close(fds[0]);
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() >= end) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      break;
    }
    usleep(10'000);
  }
  return outcome;
}

bool one_line_containing(const std::string& text, const std::string& part) {
  return text.rfind("vorthandrelmiquax: ", 0) == 0 && text.find('\n') == text.size() - 1 &&
         text.find(part) != std::string::npos;
}

}  // namespace

TEST(StartUp, WithoutADisplayItSaysSoInOneLineAndEndsWithCode1) {
  struct Case {
    const char* name;
    std::vector<std::string> environment;
    std::string named;
  };
  const Case cases[] = {
      {"nothing set", {}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"an empty SDL_VIDEODRIVER", {"SDL_VIDEODRIVER="}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"an empty DISPLAY", {"DISPLAY="}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
      {"a display nobody serves", {"DISPLAY=:97"}, "display ':97': "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = run_game(c.environment);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_TRUE(one_line_containing(outcome.error_output, c.named)) << outcome.error_output;
  }
}

TEST(StartUp, OutOfFileDescriptorsItNamesTheDisplayAndTheReason) {
  XServer x;
  const Outcome outcome = run_game({"DISPLAY=" + x.display()}, RLIMIT_NOFILE, 4);
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_TRUE(one_line_containing(outcome.error_output, "display '" + x.display() + "': ")) << outcome.error_output;
  EXPECT_NE(outcome.error_output.find("Too many open files"), std::string::npos) << outcome.error_output;
}

// With a 64 KiB stack the game still plays: nothing large lives there.
TEST(StartUp, RunsWithASmallStack) {
  XServer x;
  rlimit saved{};
  getrlimit(RLIMIT_STACK, &saved);
  const rlimit small{64 * 1024, saved.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_STACK, &small), 0);
  std::optional<Game> game;
  try {
    game.emplace(x);  // started with the harness's limits: this one included
  } catch (...) {
    setrlimit(RLIMIT_STACK, &saved);
    throw;
  }
  setrlimit(RLIMIT_STACK, &saved);
  leave_prologue(*game);
  command(*game, "help");
  need_row(*game, 18, "PRESS ANY KEY...");
  game->close_window();
  EXPECT_EQ(need_exit(*game), 0);
}
