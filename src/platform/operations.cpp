/*
 * Routes the game's free functions to the Platform that a GameThread has set for the calling
 * thread; without one, current() throws.
 */
#include "platform/operations.hpp"

#include <stdexcept>

#include "platform/game_thread.hpp"
#include "platform/platform.hpp"

namespace platform {
namespace {
thread_local Platform* running = nullptr;
}

GameThread::GameThread(Platform& platform) { running = &platform; }
GameThread::~GameThread() { running = nullptr; }

Platform& current() {
  if (!running) throw std::logic_error("no platform runs the game on this thread");
  return *running;
}

// Returning a void call is legal, so this one shape also serves the operations without a result.
#define VORTH_FORWARD(result, name, parameters, arguments) \
  result name parameters { return current().name arguments; }
VORTH_PLATFORM_OPERATIONS(VORTH_FORWARD)
#undef VORTH_FORWARD
void end_program() { current().end_program(); }

}  // namespace platform
