#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace paws {
class Material;
class ModelRenderer;
}  // namespace paws

namespace paws::clinic {

class Zone;

/// Beside a `Zone`: its locked look, its open look, and the change from one to the other.
class ZoneOpenAnimation : public Component {
 public:
  static void Describe(Schema<ZoneOpenAnimation>& schema);

  /// Shows the look that suits the zone, at once.
  void OnZoneInitialised(const Zone& zone);
  void OnZoneOpened();

 private:
  virtual void PaintSurfaces(bool /*open*/) {}
  Routine Reveal();

  Ref<SceneObject> _activeEnvironmentObject;
  std::vector<Ref<Transform>> _activeObjects;
  Ref<SceneObject> _disabledEnvironmentObject;
  std::vector<Ref<Transform>> _disabledObjects;
};

/// Also changes the material of the floors and walls.
class FirstZoneOpenAnimation final : public ZoneOpenAnimation {
 public:
  static void Describe(Schema<FirstZoneOpenAnimation>& schema);

 private:
  void PaintSurfaces(bool open) override;

  const Material* _environmentMaterial = nullptr;
  const Material* _environmentDisabledMaterial = nullptr;
  std::vector<Ref<ModelRenderer>> _floorMeshRenderers;
  std::vector<Ref<ModelRenderer>> _wallsMeshRenderers;
};

/// Changes objects only.
class SecondZoneOpenAnimation final : public ZoneOpenAnimation {
 public:
  static void Describe(Schema<SecondZoneOpenAnimation>& schema);
};

}  // namespace paws::clinic
