#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace paws {
template <class T>
class Schema;
}

namespace paws::shell {

/// The rules that spare weak devices some or all advertisements.
struct DeviceLimits {
  static void Describe(Schema<DeviceLimits>& schema);

  /// It gets still pictures in place of videos.
  bool IsLowRam() const;
  /// It gets no advertisements at all.
  bool IsExcluded() const;
  /// Enough memory is free just now for a full-screen advertisement.
  bool IsMemorySufficient() const;

  bool stopShowingAdsOnLowEndMemoryThreshold = true;
  int64_t memoryThresholdLowRamMB = 200;
  int64_t memoryThresholdMB = 300;
  bool stopShowingVideoAdsOnLowEndDevices = true;
  int minRamSizeGB = 1;
  bool stopShowingAdsOnThisDevices = false;
  /// Words of model names.
  std::vector<std::string> exculdeDevicesList;
};

}  // namespace paws::shell
