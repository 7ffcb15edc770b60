#include "platform/host/frame_pacer.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

#include "platform/scene/main_loop.h"

namespace paws {

FramePacer::Seconds FramePacer::Now() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

double FramePacer::NextFrame() {
  constexpr Seconds kFrame(MainLoop::kFrameSeconds);
  std::this_thread::sleep_for(_due - Now());
  const Seconds start = Now();
  // A little lateness is made up in the next frame; a stall is not.
  _due = std::max(_due + kFrame, start);
  return (start - std::exchange(_lastStart, start)).count();
}

}  // namespace paws
