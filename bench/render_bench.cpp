// Rendering one full 640 x 480 frame from a page of text in many colours.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/render.hpp"

namespace {

void BM_RenderFullPage(benchmark::State& state) {
  platform::ScreenPage page;
  for (std::size_t i = 0; i < page.cells.size(); ++i)
    page.cells[i] = {static_cast<unsigned char>(33 + i % 200), static_cast<std::uint8_t>(1 + i % 15),
                     static_cast<std::uint8_t>(i / 80 % 8)};
  std::vector<std::uint32_t> pixels(640u * 480u);
  for (auto _ : state) {
    platform::sdl::render_page(page, pixels.data(), 640);
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RenderFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace
