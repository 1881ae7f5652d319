/*
 * Both queues are rings: head_ is the oldest entry, count_ the number held, and the next free slot
 * is head_ + count_, wrapped round the array.
 */
#include "platform/key_queues.hpp"

namespace platform {

void KeyEventQueue::push(int code) {
  if (code == 0) return;
  if (count_ == capacity) {
    // Forgets the oldest code; from slot 8191 the head goes on to slot 0.
    head_ = (head_ + 1) % slots_.size();
    --count_;
  }
  slots_[(head_ + count_) % slots_.size()] = code;
  ++count_;
}

int KeyEventQueue::pop() {
  if (count_ == 0) return 0;
  const int code = slots_[head_];
  head_ = (head_ + 1) % slots_.size();
  --count_;
  return code;
}

void KeyCharQueue::push(const std::string& key) {
  if (key.empty() || key.size() > 2 || count_ == capacity) return;
  slots_[(head_ + count_) % slots_.size()] = key;
  ++count_;
}

std::string KeyCharQueue::pop() {
  if (count_ == 0) return {};
  std::string key = std::move(slots_[head_]);
  head_ = (head_ + 1) % slots_.size();
  --count_;
  return key;
}

}  // namespace platform
