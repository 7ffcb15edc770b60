#pragma once

#include "platform/render/world/model_renderer.h"

namespace paws {

/// While enabled, draws a line round the silhouette of the model on the same object: round the
/// parts that cast its shadow.
class Outline final : public Component {
 public:
  static void Describe(Schema<Outline>& schema);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Color _color;
  float _width = OutlineStyle().width;
};

}  // namespace paws
