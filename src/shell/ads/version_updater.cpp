/*
 * Compares the installed version with the published one from the advertising data, and shows the
 * notice only if the installed one is lower.
 */
#include "shell/ads/version_updater.h"

#include <charconv>
#include <optional>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/services/device.h"
#include "shell/ads/remote_config_ads_data.h"

namespace paws::shell {
namespace {

// The whole text must be one number. "1.2" gives 1.2, but "1.2.3" gives nothing, because reading
// stops at the second point, short of the end.
std::optional<double> ReadDecimal(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

void VersionUpdater::Describe(Schema<VersionUpdater>& schema) {
  schema.Field("remoteConfigAdsData", &VersionUpdater::_remoteConfigAdsData).Required();
  schema.Field("pannel", &VersionUpdater::_pannel).Required();
  schema.Operation("VersionUpdateLink", &VersionUpdater::VersionUpdateLink);
  schema.Operation("Status", &VersionUpdater::Status);
}

void VersionUpdater::IsUpdateVersionAvailable() {
  Log::Error("Version Update");
  const auto installed = ReadDecimal(Device::Version());
  const auto newest = ReadDecimal(_remoteConfigAdsData->UpdateVersionStatus());
  // Installed 1.4 against newest 1.5 shows the panel; equal versions hide it. If either is
  // unreadable, the panel keeps its present state.
  if (installed && newest) Status(*installed < *newest);
}

void VersionUpdater::VersionUpdateLink() { Device::OpenStorePage(Device::Identifier()); }

}  // namespace paws::shell
