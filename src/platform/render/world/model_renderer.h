#pragma once

#include <optional>
#include <vector>

#include "platform/render/world/material.h"
#include "platform/scene/component.h"

namespace paws {

class Model;

struct OutlineStyle {
  Color color;
  /// In world units.
  float width = 0.14F;
};

/// Shows a model, with all its limbs, to the perspective cameras. Its colour tints the whole model.
/// It costs nothing in a frame that is not drawn.
class ModelRenderer final : public Component, public Tintable {
 public:
  /// What one of the model's limbs follows, and the final colour of each of its pieces.
  struct LimbLook {
    Ref<SceneObject> joint;
    std::vector<Color> colors;
  };

  static void Describe(Schema<ModelRenderer>& schema);
  /// Those that are active and enabled.
  static const std::vector<ModelRenderer*>& All();

  const Model* GetModel() const { return _model; }

  /// Without one, the model looks as modelled.
  const Material* GetMaterial() const { return _material; }
  void SetMaterial(const Material* material);

  Color GetColor() const override { return _color; }
  void SetColor(Color color) override;

  const std::optional<OutlineStyle>& GetOutline() const { return _outline; }
  void SetOutline(std::optional<OutlineStyle> outline) { _outline = outline; }

  /// One for each of the model's limbs, once the renderer is created.
  const std::vector<LimbLook>& Looks();

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Repaint();

  const Model* _model = nullptr;
  const Material* _material = nullptr;
  /// These replace the model's colours of the same names.
  NamedColors _colors;
  Color _color;
  std::optional<OutlineStyle> _outline;
  std::vector<LimbLook> _looks;
  bool _needsRepaint = true;
};

}  // namespace paws
