#pragma once
// Time: the rules of the time of day and of the frame pacer, as plain
// functions of the clock's readings.
#include <optional>

namespace platform {

// Seconds rounded to the nearest multiple of the accuracy, halves to the
// even multiple. The accuracy must be above 0.
double round_to_accuracy(double seconds, double accuracy);

// The frame pacer's schedule: one release time for the whole program.
class FramePacer {
 public:
  // What a call at `now_ms` must do: the time to wait until (nullopt: return
  // at once, the release time already moved to now).
  std::optional<double> begin(double now_ms, int rate);
  // After the wait: moves the release time on by one period, or to now
  // when the clock reads more than 32 ms past the end of the period.
  void finish(double now_ms, int rate);

 private:
  std::optional<double> release_ms_;
};

}  // namespace platform
