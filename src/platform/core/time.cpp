#include "platform/core/time.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace paws {
namespace {

using Microseconds = std::chrono::microseconds;

std::atomic<bool> followsSystem = true;
/// Added to the system's clock, or the whole time once `Set` has been called.
std::atomic<int64_t> offsetMicroseconds = 0;

}  // namespace

int64_t Clock::UnixSeconds() {
  Microseconds now(offsetMicroseconds);
  if (followsSystem) {
    now += std::chrono::floor<Microseconds>(std::chrono::system_clock::now().time_since_epoch());
  }
  return std::chrono::floor<std::chrono::seconds>(now).count();
}

void Clock::Set(int64_t unixSeconds) {
  followsSystem = false;
  offsetMicroseconds = Microseconds(std::chrono::seconds(unixSeconds)).count();
}

void Clock::Shift(double seconds) { offsetMicroseconds += std::llround(seconds * std::micro::den); }

void Clock::Advance(double seconds) {
  if (!followsSystem) Shift(seconds);
}

}  // namespace paws
