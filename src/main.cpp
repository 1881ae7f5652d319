// Opens the window and runs the game on a thread of its own; the main
// thread serves the window until the game ends.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/sdl/sdl_front_end.hpp"
#include "world/game.hpp"

int main(int, char**) {
  // On the heap: the front end holds the pages and the key queues, more
  // than a small main stack has room for.
  const auto front_end = std::make_unique<platform::sdl::SdlFrontEnd>();
  std::string error;
  if (!front_end->open(error)) {
    std::fprintf(stderr, "vorthandrelmiquax: %s\n", error.c_str());
    return 1;
  }
  return front_end->run([] { world::game_main(); });
}
