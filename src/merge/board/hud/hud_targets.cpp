/*
 * Keeps one table for the whole program, from panel type to the transform that flights aim at; HUD
 * panels and HudTargetComponent both fill it.
 */
#include "merge/board/hud/hud_targets.h"

#include <map>

#include "platform/content/schema.h"

namespace paws::merge {
namespace {

// Built on first use, so it is ready however early a component registers.
std::map<HudPanelType, Ref<Transform>>& Targets() {
  static std::map<HudPanelType, Ref<Transform>> targets;
  return targets;
}

}  // namespace

void HudTargets::AddTarget(HudPanelType type, Transform& target) { Targets()[type] = &target; }

// A type that was never registered gets a null entry here and reads as null.
Transform* HudTargets::GetTarget(HudPanelType type) { return Targets()[type]; }

void HudTargetComponent::Describe(Schema<HudTargetComponent>& schema) {
  schema.Field("hudPanelType", &HudTargetComponent::_hudPanelType).Required();
}

void HudTargetComponent::OnCreated() { HudTargets::AddTarget(_hudPanelType, GetTransform()); }

}  // namespace paws::merge
