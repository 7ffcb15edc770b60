#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/resources.h"

namespace paws {

namespace SortingLayers {
inline constexpr std::string_view kDefault = "Default";
}

struct LayerParameters {
  static void Describe(Schema<LayerParameters>& schema);

  bool operator==(const LayerParameters&) const = default;

  /// A sorting layer of the interface.
  std::string name;
  int order = 0;
};

/// The layers that windows stack up on.
struct LayersConfig final : Asset {
  static void Describe(Schema<LayersConfig>& schema);

  std::vector<LayerParameters> layers;
};

}  // namespace paws
