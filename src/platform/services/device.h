#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace paws {

/// What is known of the machine. Tests change it to play another one.
struct DeviceInfo {
  std::string platform;
  std::string model;
  int64_t memoryMegabytes = 0;
  /// Only a phone reports this.
  int64_t availableMemoryMegabytes = 0;
  /// The local services need no network, so they are in reach until a test says otherwise.
  bool isInternetReachable = true;
};

/// The machine and its desktop.
class Device {
 public:
  static DeviceInfo& Info();

  /// The game's name in a store.
  static std::string_view Identifier();
  /// The game's release as a decimal number, such as "1.0".
  static std::string_view Version();

  static void KeepScreenAwake();
  /// A short notice above everything else, which goes away by itself.
  static void ShowToast(std::string_view message);

  /// Hands an http, https or market link to the system; any other is refused with an error line.
  /// A game without a visible window opens nothing.
  static void OpenUrl(const std::string& url);
  static void OpenStorePage(std::string_view identifier);
  /// Raised for each link that is accepted.
  static Event<const std::string&>& OnUrlOpened();

  /// Raised by the host with false when the window is minimised, and with true when it is back.
  static Event<bool>& OnForegroundChanged();
};

}  // namespace paws
