#pragma once
// Inside the platform only: which platform runs the game on this thread.
namespace platform {

class Platform;

// Makes `platform` the one the free operations reach on this thread for
// the guard's life, and none again after it, however the game ends.
class GameThread {
 public:
  explicit GameThread(Platform& platform);
  ~GameThread();
  GameThread(const GameThread&) = delete;
  GameThread& operator=(const GameThread&) = delete;
};

}  // namespace platform
