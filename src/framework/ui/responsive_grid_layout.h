#pragma once

#include "platform/scene/component.h"
#include "platform/ui/arranged.h"

namespace paws {

class GridLayout;

/// Keeps the cells of its object's grid square, and so wide that its columns fill the parent.
class ResponsiveGridLayout final : public Component, private Arranged {
 private:
  void OnCreated() override;
  void OnEnabled() override { SetArranged(true); }
  void OnDisabled() override { SetArranged(false); }
  bool Arrange() override;

  Ref<GridLayout> _gridLayout;
};

}  // namespace paws
