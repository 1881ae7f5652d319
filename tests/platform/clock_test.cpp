#include "platform/clock.hpp"

#include <gtest/gtest.h>

TEST(TimeOfDay, RoundsToTheAccuracyHalvesToEven) {
  struct Case {
    double seconds, accuracy, expected;
  };
  for (const Case c : {Case{100.04, 0.1, 100.0}, Case{100.06, 0.1, 100.1}, Case{100.25, 0.5, 100.0},
                       Case{100.75, 0.5, 101.0}, Case{2.5, 1, 2}, Case{3.5, 1, 4}, Case{86399.96, 0.1, 86400.0}}) {
    EXPECT_NEAR(platform::round_to_accuracy(c.seconds, c.accuracy), c.expected, 1e-9) << c.seconds;
  }
  EXPECT_THROW(platform::round_to_accuracy(1, 0), std::invalid_argument);
  EXPECT_THROW(platform::round_to_accuracy(1, -0.1), std::invalid_argument);
}

TEST(FramePacer, TheThreeCases) {
  platform::FramePacer pacer;
  const double period = 1000.0 / 30;
  // The first call, and a clock earlier than the release time: at once.
  EXPECT_FALSE(pacer.begin(1000, 30));
  // On time: wait to the end of the period, then move on by exactly one.
  auto until = pacer.begin(1010, 30);
  ASSERT_TRUE(until);
  EXPECT_DOUBLE_EQ(*until, 1000 + period);
  pacer.finish(*until, 30);
  // Up to 32 ms late keeps the schedule: no wait, the release time moves on by one period.
  until = pacer.begin(1000 + 2 * period + 31, 30);
  ASSERT_TRUE(until);
  EXPECT_DOUBLE_EQ(*until, 1000 + 2 * period);
  pacer.finish(1000 + 2 * period + 31, 30);
  until = pacer.begin(1000 + 2 * period + 33, 30);
  EXPECT_DOUBLE_EQ(*until, 1000 + 3 * period);
  pacer.finish(1000 + 3 * period + 5, 30);
  // Later than 32 ms past the period: a new schedule from now.
  until = pacer.begin(5000, 30);
  EXPECT_DOUBLE_EQ(*until, 1000 + 4 * period);
  pacer.finish(5000, 30);
  EXPECT_DOUBLE_EQ(*pacer.begin(5001, 30), 5000 + period);
  // A clock that went back: a new schedule at once.
  EXPECT_FALSE(pacer.begin(10, 30));
  EXPECT_DOUBLE_EQ(*pacer.begin(11, 30), 10 + period);
}
