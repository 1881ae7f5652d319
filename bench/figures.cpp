// The figures of the README's Performance section, measured on the real
// binary in a real X window (Xvfb): processor time while the game idles on
// its screens, the time from a key press to the frame that shows it, the
// time from start to the first frame of the prologue, peak memory.
#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "x_harness.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// CPU time of every thread of the process, in seconds, to the nanosecond.
double process_cpu_seconds(pid_t pid) {
  double total = 0;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* dir = opendir(tasks.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
      double ns = 0;
      if (stat >> ns) total += ns / 1e9;
    }
    closedir(dir);
  }
  return total;
}

double idle_percent(e2e::Game& game, double seconds) {
  std::this_thread::sleep_for(1s);
  const double before = process_cpu_seconds(game.pid());
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  return 100.0 * (process_cpu_seconds(game.pid()) - before) / seconds;
}

const std::string prologue_last_row = " Press 'Enter' to Begin Your Descent into the Vorthandrelmiquax.";

}  // namespace

int main() {
  e2e::XServer x;
  const double seconds = 10;

  // Start to the first shown frame of the prologue: the whole prologue is
  // drawn before the first frame is shown, so its last row lighting up marks
  // that frame.
  std::vector<double> start_ms;
  for (int i = 0; i < 7; ++i) {
    e2e::Game game(x);
    while (!game.row_is_lit(23) && Clock::now() - game.started() < 10s) std::this_thread::sleep_for(1ms);
    start_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - game.started()).count());
    if (e2e::row_of(game.capture(), 23) != prologue_last_row) std::printf("the first frame is not the prologue\n");
    game.close_window();
    game.wait_exit();
  }
  std::sort(start_ms.begin(), start_ms.end());

  e2e::Game game(x);
  game.wait_for_row(23, prologue_last_row, 10'000);
  const double prologue_cpu = idle_percent(game, seconds);
  game.key("Return Return");
  game.wait_for_row(16, "If you are stuck just type HELP.");
  const double prompt_cpu = idle_percent(game, seconds);

  // Key press to the frame that shows the letter (echo one frame after the
  // frame that takes the key): polled as fast as the window can be read.
  std::vector<double> latency_ms;
  for (int i = 0; i < 10; ++i) {
    const std::string before = e2e::row_of(game.capture(), 23);
    const auto pressed = Clock::now();
    game.key("x", 0);
    for (;;) {
      if (e2e::row_of(game.capture(), 23) != before) break;
      if (Clock::now() - pressed > 2s) break;
    }
    latency_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
    std::this_thread::sleep_for(200ms);
  }
  std::sort(latency_ms.begin(), latency_ms.end());
  game.key("Return");
  game.wait_until_still();

  game.type("help");
  game.key("Return");
  game.wait_for_row(18, "PRESS ANY KEY...");
  const double help_cpu = idle_percent(game, seconds);
  game.key("space space");
  game.wait_for_row(16, "If you are stuck just type HELP.");

  game.type("quit");
  game.key("Return");
  game.wait_for_row(30, "Press any key to continue");
  const double end_cpu = idle_percent(game, seconds);
  const long peak_kb = game.peak_rss_kb();
  game.key("space");
  const auto code = game.wait_exit();

  std::printf("start to first prologue frame: median %.0f ms (of %zu, %.0f to %.0f)\n", start_ms[start_ms.size() / 2],
              start_ms.size(), start_ms.front(), start_ms.back());
  std::printf("process CPU, %.0f s idle: prologue %.2f %%, prompt %.2f %%, help screen %.2f %%, end prompt %.2f %%\n",
              seconds, prologue_cpu, prompt_cpu, help_cpu, end_cpu);
  std::printf("key press to the frame that shows it: median %.0f ms, worst %.0f ms (of %zu; a frame is 33 ms)\n",
              latency_ms[latency_ms.size() / 2], latency_ms.back(), latency_ms.size());
  std::printf("peak resident memory: %ld kB\n", peak_kb);
  std::printf("exit code: %d\n", code ? *code : -1);
  return code == 0 ? 0 : 1;
}
