/*
 * Checks the two key queues at their limits, where they act in opposite ways: a full event queue
 * gives up its oldest code, while a full character queue refuses the new key.
 */
#include "platform/key_queues.hpp"

#include <gtest/gtest.h>

TEST(KeyEventQueue, HoldsAtMost8191AndDropsTheOldest) {
  platform::KeyEventQueue q;
  EXPECT_EQ(q.pop(), 0);
  // 0 is what pop gives on an empty queue, so pushing it stores nothing.
  q.push(0);
  EXPECT_TRUE(q.empty());
  for (int code = 1; code <= 8192; ++code) q.push(code);
  EXPECT_EQ(q.size(), 8191u);
  EXPECT_EQ(q.pop(), 2);  // code 1 was pushed out by the 8192nd
  for (int code = 3; code <= 8192; ++code) ASSERT_EQ(q.pop(), code);
  EXPECT_EQ(q.pop(), 0);
  q.push(-5);
  EXPECT_EQ(q.pop(), -5);
}

TEST(KeyCharQueue, HoldsAtMost15AndDropsTheNewKey) {
  platform::KeyCharQueue q;
  EXPECT_EQ(q.pop(), "");
  for (int i = 0; i < 20; ++i) q.push(std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(q.size(), 15u);
  q.push(std::string{'\0', 'H'});  // dropped too: the queue is full
  for (int i = 0; i < 15; ++i) ASSERT_EQ(q.pop(), std::string(1, static_cast<char>('a' + i)));
  EXPECT_EQ(q.pop(), "");
  q.push(std::string{'\0', 'H'});
  EXPECT_EQ(q.pop(), std::string({'\0', 'H'}));
  // Keys of 0 or 3 bytes are refused.
  q.push("");
  q.push("abc");
  EXPECT_TRUE(q.empty());
}
