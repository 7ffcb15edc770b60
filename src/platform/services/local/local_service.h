#pragma once

#include "platform/animation/tween.h"
#include "platform/services/device.h"

namespace paws {

/// Base of the local services, which answer a frame later as a distant one would.
class LocalService : public Tracked {
 protected:
  static constexpr const char* kOffline = "No connection";

  static bool IsOnline() { return Device::Info().isInternetReachable; }
  void Later(Action answer) { Tween::After(this, 0, std::move(answer)).RealTime(); }
};

}  // namespace paws
