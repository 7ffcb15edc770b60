/*
 * Declares how layers are read from content: the list and each layer's name are required, while an
 * order left out stays 0.
 */
#include "framework/windows/layers_config.h"

#include "platform/content/schema.h"

namespace paws {

void LayerParameters::Describe(Schema<LayerParameters>& schema) {
  schema.Field("name", &LayerParameters::name).Required();
  schema.Field("order", &LayerParameters::order);
}

void LayersConfig::Describe(Schema<LayersConfig>& schema) {
  schema.Field("layers", &LayersConfig::layers).Required();
}

}  // namespace paws
