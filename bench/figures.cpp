// The figures of the README's Performance section, measured on the real
// binary in a real X window (Xvfb): wake-ups and processor time while the
// game idles on its screens, the time from a key press to the frame that
// shows it, the time to the first frame of the prologue, peak memory.
#include <dirent.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "x_harness.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double ms_between(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// What every thread of the process has used so far: CPU seconds (to the
// nanosecond) and the times it went to sleep of its own accord.
struct Usage {
  double cpu_seconds = 0;
  long wakeups = 0;
};

Usage process_usage(pid_t pid) {
  Usage usage;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  if (DIR* dir = opendir(tasks.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      const std::string task = tasks + "/" + entry->d_name;
      std::ifstream stat(task + "/schedstat");
      double ns = 0;
      if (stat >> ns) usage.cpu_seconds += ns / 1e9;
      std::ifstream status(task + "/status");
      for (std::string line; std::getline(status, line);)
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) usage.wakeups += std::stol(line.substr(24));
    }
    closedir(dir);
  }
  return usage;
}

struct Idle {
  double cpu_percent;
  double wakeups_per_second;
};

Idle idle_on(e2e::Game& game, double seconds) {
  std::this_thread::sleep_for(1s);
  const Usage before = process_usage(game.pid());
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const Usage after = process_usage(game.pid());
  return {100.0 * (after.cpu_seconds - before.cpu_seconds) / seconds,
          static_cast<double>(after.wakeups - before.wakeups) / seconds};
}

struct Spread {
  double median, p90, max;
};

Spread spread_of(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) {
    return samples[static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1))];
  };
  return {at(0.5), at(0.9), samples.back()};
}

const std::string prologue_last_row = " Press 'Enter' to Begin Your Descent into the Vorthandrelmiquax.";

}  // namespace

int main() {
  e2e::XServer x;
  const double seconds = 10;

  // The whole prologue is drawn before the first frame is shown, so its
  // last row lighting up marks that frame.
  std::vector<double> start_ms, mapped_ms;
  for (int i = 0; i < 9; ++i) {
    e2e::Game game(x);
    while (!game.row_is_lit(23) && Clock::now() - game.started() < 10s) std::this_thread::sleep_for(200us);
    const auto shown = Clock::now();
    start_ms.push_back(ms_between(game.started(), shown));
    mapped_ms.push_back(ms_between(game.window_seen(), shown));
    if (e2e::row_of(game.capture(), 23) != prologue_last_row) std::printf("the first frame is not the prologue\n");
    game.close_window();
    game.wait_exit();
  }

  e2e::Game game(x);
  game.wait_for_row(23, prologue_last_row, 10'000);
  const Idle prologue = idle_on(game, seconds);
  game.key("Return Return");
  game.wait_for_row(16, "If you are stuck just type HELP.");
  const Idle prompt = idle_on(game, seconds);

  // Key press to the frame that shows the letter (the echo comes one frame
  // after the frame that takes the key), at a random moment of the frame.
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> phase_us(0, 100'000);
  std::vector<double> latency_ms;
  for (int i = 0; i < 40; ++i) {
    std::this_thread::sleep_for(150ms + std::chrono::microseconds(phase_us(random)));
    const std::string before = e2e::row_of(game.capture(), 23);
    const auto pressed = Clock::now();
    game.key("x", 0);
    while (e2e::row_of(game.capture(), 23) == before && Clock::now() - pressed < 2s) {
    }
    latency_ms.push_back(ms_between(pressed, Clock::now()));
    if (i % 20 == 19) {
      game.key("Return");  // a fresh prompt before the line runs long
      game.wait_until_still();
    }
  }

  game.type("help");
  game.key("Return");
  game.wait_for_row(18, "PRESS ANY KEY...");
  const Idle help = idle_on(game, seconds);
  game.key("space space");
  game.wait_for_row(16, "If you are stuck just type HELP.");

  game.type("quit");
  game.key("Return");
  game.wait_for_row(30, "Press any key to continue");
  const Idle end = idle_on(game, seconds);
  const long peak_kb = game.peak_rss_kb();
  game.key("space");
  const auto code = game.wait_exit();

  const Spread start = spread_of(start_ms), mapped = spread_of(mapped_ms), latency = spread_of(latency_ms);
  std::printf("start to first prologue frame: median %.1f ms, max %.1f ms (of %zu)\n", start.median, start.max,
              start_ms.size());
  std::printf("window mapped to first prologue frame: median %.1f ms, max %.1f ms\n", mapped.median, mapped.max);
  std::printf("idle %.0f s, CPU and wake-ups a second (all threads):\n", seconds);
  const std::pair<const char*, Idle> screens[] = {
      {"prologue", prologue}, {"prompt", prompt}, {"help screen", help}, {"end prompt", end}};
  for (const auto& [name, idle] : screens)
    std::printf("  %-12s %.3f %% of a core, %.1f wake-ups/s\n", name, idle.cpu_percent, idle.wakeups_per_second);
  std::printf(
      "key press to the frame that shows it: median %.0f ms, p90 %.0f ms, max %.0f ms (of %zu; a frame is 33 ms)\n",
      latency.median, latency.p90, latency.max, latency_ms.size());
  std::printf("peak resident memory: %ld kB\n", peak_kb);
  std::printf("exit code: %d\n", code ? *code : -1);
  return code == 0 ? 0 : 1;
}
