/*
 * Decides from the device's model and memory whether advertisements may run. IsExcluded judges the
 * model and total memory, and IsMemorySufficient the memory free at the moment of showing, with a
 * threshold chosen by IsLowRam. Each rule has a switch that turns it off.
 */
#include "shell/ads/device_limits.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/services/device.h"

namespace paws::shell {
namespace {

constexpr int64_t kMegabytesPerGigabyte = 1024;
constexpr int64_t kLeastMegabytesForAds = 600;

bool EqualIgnoringCase(std::string_view first, std::string_view second) {
  // Taking the letter as unsigned matters: std::tolower is undefined for negative values other
  // than EOF.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(first, second, {}, lower, lower);
}

}  // namespace

void DeviceLimits::Describe(Schema<DeviceLimits>& schema) {
  schema.Field("stopShowingAdsOnLowEndMemoryThreshold",
               &DeviceLimits::stopShowingAdsOnLowEndMemoryThreshold);
  schema.Field("memoryThresholdLowRamMB", &DeviceLimits::memoryThresholdLowRamMB).AtLeast(0);
  schema.Field("memoryThresholdMB", &DeviceLimits::memoryThresholdMB).AtLeast(0);
  schema.Field("stopShowingVideoAdsOnLowEndDevices",
               &DeviceLimits::stopShowingVideoAdsOnLowEndDevices);
  schema.Field("minRamSizeGB", &DeviceLimits::minRamSizeGB).AtLeast(0);
  schema.Field("stopShowingAdsOnThisDevices", &DeviceLimits::stopShowingAdsOnThisDevices);
  schema.Field("exculdeDevicesList", &DeviceLimits::exculdeDevicesList);
}

bool DeviceLimits::IsLowRam() const {
  // The bound is inclusive: with `minRamSizeGB` at 2, a device reporting 2048 MB is low on memory
  // and one reporting 2049 MB is not.
  return stopShowingVideoAdsOnLowEndDevices &&
         Device::Info().memoryMegabytes <= minRamSizeGB * kMegabytesPerGigabyte;
}

bool DeviceLimits::IsExcluded() const {
  if (!stopShowingAdsOnThisDevices) return false;
  std::string model = Device::Info().model;
  // Hyphens split words just as spaces do: "AB-12 Lite" gives "AB", "12" and "Lite", so the entry
  // "lite" matches. An entry that itself holds a space or hyphen can never match.
  std::ranges::replace(model, '-', ' ');
  std::istringstream parts(model);
  for (std::string part; parts >> part;) {
    const auto isPart = [&part](const std::string& word) { return EqualIgnoringCase(word, part); };
    if (std::ranges::any_of(exculdeDevicesList, isPart)) return true;
  }
  // A model that is not listed is still excluded below 600 MB of total memory; exactly 600 passes.
  return Device::Info().memoryMegabytes < kLeastMegabytesForAds;
}

bool DeviceLimits::IsMemorySufficient() const {
  const DeviceInfo& device = Device::Info();
  // With the rule off, or on another platform, nothing is measured and the answer is yes.
  if (!stopShowingAdsOnLowEndMemoryThreshold || device.platform != "Android") {
    Log::Warning("Estimating available memory for platform: {}", device.platform);
    return true;
  }
  Log::Info("Available Memory: {} MB", device.availableMemoryMegabytes);
  Log::Info("Total Memory: {} MB", device.memoryMegabytes);
  // Free memory equal to the threshold is enough. With the low-end switch off, IsLowRam is false
  // and `memoryThresholdMB` applies to every device.
  const bool isSufficient =
      device.availableMemoryMegabytes >= (IsLowRam() ? memoryThresholdLowRamMB : memoryThresholdMB);
  Log::Error("{}{}", IsLowRam() ? "LowRam" : "Ram", isSufficient);
  return isSufficient;
}

}  // namespace paws::shell
