/*
 * Switches a room between its locked and its open look. `OnZoneInitialised` sets either look
 * instantly, while `OnZoneOpened` starts the `Reveal` routine, which shrinks the locked objects,
 * grows the open ones and then rebuilds the navigation mesh. Derived classes join both paths
 * through `PaintSurfaces`.
 */
#include "clinic/world/zones/zone_open_animation.h"

#include <algorithm>

#include "clinic/world/zones/zone.h"
#include "platform/animation/tween.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/render/world/model_renderer.h"

namespace paws::clinic {
namespace {

constexpr float kDisappearSeconds = 0.3F;
constexpr float kShortestAppearSeconds = 0.5F;
constexpr float kLongestAppearSeconds = 1;

}  // namespace

void ZoneOpenAnimation::Describe(Schema<ZoneOpenAnimation>& schema) {
  using Self = ZoneOpenAnimation;
  schema.Field("activeEnvironmentObject", &Self::_activeEnvironmentObject).Required();
  schema.Field("activeObjects", &Self::_activeObjects);
  schema.Field("disabledEnvironmentObject", &Self::_disabledEnvironmentObject).Required();
  schema.Field("disabledObjects", &Self::_disabledObjects);
}

void ZoneOpenAnimation::OnZoneInitialised(const Zone& zone) {
  const bool open = zone.IsAvailable();
  PaintSurfaces(open);
  _activeEnvironmentObject->SetActive(open);
  _disabledEnvironmentObject->SetActive(!open);
}

void ZoneOpenAnimation::OnZoneOpened() { StartRoutine(Reveal()); }

Routine ZoneOpenAnimation::Reveal() {
  PaintSurfaces(true);
  _activeEnvironmentObject->SetActive(true);
  // Both environments are visible during the change, since the locked objects must still be seen
  // as they shrink.
  _disabledEnvironmentObject->SetActive(true);

  std::vector<Tween> motions;
  for (const Ref<Transform>& object : _disabledObjects) {
    motions.push_back(Tween::Scale(object, 0.0F, kDisappearSeconds).Ease(Easing::SineIn));
    // The lambda holds its own copy of the reference, as it runs long after the loop has ended.
    motions.back().Then(this, [object] { object->Object().SetActive(false); });
  }
  for (const Ref<Transform>& object : _activeObjects) {
    // The authored scale is read before it is zeroed, because it is the target of the growth. Each
    // object draws its own time between 0.5 and 1 second, so they do not all finish together.
    const Vec3 scale = object->LocalScale();
    object->SetLocalScale(0.0F);
    const float seconds = Random::Range(kShortestAppearSeconds, kLongestAppearSeconds);
    motions.push_back(Tween::Scale(object, scale, seconds).Ease(Easing::BackOut));
  }
  while (std::ranges::any_of(motions, &Tween::IsActive)) co_await NextFrame();

  co_await NextFrame();
  _disabledEnvironmentObject->SetActive(false);
  co_await NextFrame();
  // Baked last, with the locked environment off and the open objects at full scale, so that the
  // mesh fits the finished room.
  NavMeshController::Bake();
}

void FirstZoneOpenAnimation::Describe(Schema<FirstZoneOpenAnimation>& schema) {
  using Self = FirstZoneOpenAnimation;
  schema.Extends<ZoneOpenAnimation>();
  schema.Field("environmentMaterial", &Self::_environmentMaterial);
  schema.Field("environmentDisabledMaterial", &Self::_environmentDisabledMaterial);
  schema.Field("floorMeshRenderers", &Self::_floorMeshRenderers);
  schema.Field("wallsMeshRenderers", &Self::_wallsMeshRenderers);
}

// Floors and walls share one material, swapped in a single step.
void FirstZoneOpenAnimation::PaintSurfaces(bool open) {
  const Material* material = open ? _environmentMaterial : _environmentDisabledMaterial;
  for (ModelRenderer* floor : _floorMeshRenderers) floor->SetMaterial(material);
  for (ModelRenderer* wall : _wallsMeshRenderers) wall->SetMaterial(material);
}

void SecondZoneOpenAnimation::Describe(Schema<SecondZoneOpenAnimation>& schema) {
  schema.Extends<ZoneOpenAnimation>();
}

}  // namespace paws::clinic
