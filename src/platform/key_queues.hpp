#pragma once
// The two keyboard queues. Plain data; the platform guards them.
#include <array>
#include <cstddef>
#include <string>

namespace platform {

// Every press and release as a code: 8192 slots hold at most 8191 codes;
// a code that arrives while it is full pushes out the oldest one.
class KeyEventQueue {
 public:
  static constexpr std::size_t capacity = 8191;
  void push(int code);  // 0 is never queued
  int pop();            // 0 when empty
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  void clear() { head_ = count_ = 0; }

 private:
  std::array<int, capacity + 1> slots_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

// Up to 15 keys of one byte (a character) or two bytes (0, then the scan
// code of an extended key); a key that arrives while it is full is dropped.
class KeyCharQueue {
 public:
  static constexpr std::size_t capacity = 15;
  void push(const std::string& key);  // keys of 1 or 2 bytes only
  std::string pop();                  // empty when the queue is
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  void clear() { head_ = count_ = 0; }

 private:
  std::array<std::string, capacity + 1> slots_{};
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace platform
