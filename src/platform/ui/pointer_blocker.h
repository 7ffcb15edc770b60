#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer.h"

namespace paws {

/// Keeps presses and drags on its object from the handlers of the object's ancestors.
class PointerBlocker final : public Component, public PointerHandler, public DragHandler {
 public:
  bool AcceptsTaps() const override { return false; }
};

}  // namespace paws
