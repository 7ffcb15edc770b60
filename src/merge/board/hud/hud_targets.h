#pragma once

#include "platform/core/enum_names.h"
#include "platform/scene/component.h"

namespace paws::merge {

enum class HudPanelType { None, UserProgress, SoftCurrency, HardCurrency, Energy, ElementStock };
PAWS_ENUM_NAMES(HudPanelType, None, UserProgress, SoftCurrency, HardCurrency, Energy, ElementStock)

/// Where on the screen things fly to. It outlives the scene; a target that is gone reads as null.
class HudTargets {
 public:
  /// Replaces any earlier target of that type.
  static void AddTarget(HudPanelType type, Transform& target);
  static Transform* GetTarget(HudPanelType type);
};

/// Makes its object the target of one type, for a place that is not a panel of the display.
class HudTargetComponent final : public Component {
 public:
  static void Describe(Schema<HudTargetComponent>& schema);

 private:
  void OnCreated() override;

  HudPanelType _hudPanelType = HudPanelType::None;
};

}  // namespace paws::merge
