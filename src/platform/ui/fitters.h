#pragma once

// Components that keep their object's rectangle in step with another one.

#include "platform/scene/component.h"
#include "platform/ui/arranged.h"

namespace paws {

class Fitter : public Component, private Arranged {
 protected:
  /// Sets one side's length, and says whether that changed it.
  bool Resize(int axis, float length) const;

 private:
  void OnEnabled() final { SetArranged(true); }
  void OnDisabled() final { SetArranged(false); }
};

/// Scales its object, whole, to the largest size that fits its parent.
class ScaleFitter final : public Fitter {
 private:
  bool Arrange() override;
};

/// Makes its object `margin` higher than `content`, up to a limit.
class HeightFitter final : public Fitter {
 public:
  static void Describe(Schema<HeightFitter>& schema);

 private:
  bool Arrange() override;

  Ref<RectTransform> _content;
  float _margin = 0;
  float _maxHeight = 0;
};

/// Gives its object the width of its parent that `neighbour` and `margin` leave.
class WidthFitter final : public Fitter {
 public:
  static void Describe(Schema<WidthFitter>& schema);

 private:
  bool Arrange() override;

  Ref<RectTransform> _neighbour;
  float _margin = 0;
};

}  // namespace paws
