/*
 * Keeps frames on a steady schedule by counting from the planned release time rather than from
 * each wake-up, and rounds clock readings.
 */
#include "platform/clock.hpp"

#include <cmath>
#include <stdexcept>

namespace platform {

// With accuracy 0.5, 1.25 gives 2.5 steps, which round to the even 2 and so to 1.0.
double round_to_accuracy(double seconds, double accuracy) {
  // Written as a negation so that NaN is refused too.
  if (!(accuracy > 0)) throw std::invalid_argument("accuracy must be above 0");
  return std::nearbyint(seconds / accuracy) * accuracy;
}

std::optional<double> FramePacer::begin(double now_ms, int rate) {
  if (rate <= 0) throw std::invalid_argument("frame rate must be above 0");
  // Starts the schedule on the first call, and again if the clock has gone back.
  if (!release_ms_ || now_ms < *release_ms_) {
    release_ms_ = now_ms;
    return std::nullopt;
  }
  return *release_ms_ + 1000.0 / rate;
}

// Needs a release time, so begin must have run first.
void FramePacer::finish(double now_ms, int rate) {
  const double end_of_period = *release_ms_ + 1000.0 / rate;
  // At rate 30 from 1000, the period ends at 1033.3. A reading of 1040 keeps 1033.3, so small
  // delays don't add up; 1070 starts afresh from 1070.
  release_ms_ = now_ms > end_of_period + 32.0 ? now_ms : end_of_period;
}

}  // namespace platform
