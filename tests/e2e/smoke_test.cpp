/*
 * Checks that the game reaches its prologue and exits with 0 when its window is closed there.
 */
#include <gtest/gtest.h>

#include "x_harness.hpp"

TEST(Smoke, Prologue) {
  e2e::XServer x;
  e2e::Game game(x);
  auto page = game.wait_for_row(23, " Press 'Enter' to Begin Your Descent into the Vorthandrelmiquax.");
  ASSERT_TRUE(page) << e2e::screen_of(game.capture());
  game.close_window();
  EXPECT_EQ(game.wait_exit(), 0);
}
