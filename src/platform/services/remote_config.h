#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/event.h"

namespace paws {

/// `Pending` is a fetch that was given up before it had an answer.
enum class FetchStatus { Success, Failure, Throttled, Pending };
PAWS_ENUM_NAMES(FetchStatus, Success, Failure, Throttled, Pending)

/// Values that can change without a new release. They count once they are activated.
class IRemoteConfig {
 public:
  struct Update {
    std::vector<std::string> keys;
    std::optional<std::string> error;
  };

  virtual ~IRemoteConfig() = default;

  virtual void Fetch(Delegate<FetchStatus> done) = 0;
  /// Unix seconds.
  virtual int64_t LastFetchTime() const = 0;
  virtual void Activate(Delegate<> done) = 0;

  /// An unknown key is false, or empty.
  virtual bool GetBool(std::string_view key) const = 0;
  virtual std::string GetString(std::string_view key) const = 0;

  /// New values have arrived unasked, and wait to be activated.
  Event<const Update&> updated;
};

}  // namespace paws
