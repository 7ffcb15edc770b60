#pragma once

#include "framework/mvp/presenter.h"
#include "merge/model/field/grid_point.h"

namespace paws::merge {

/// What the board knows of one element beyond its record.
class FieldElementModel final : public IModel {
 public:
  bool Selected() const { return _selected; }
  /// Selecting announces the element on the bus; deselecting forgets its taps.
  void SetSelected(bool selected);

  /// An effect is moving it.
  bool isBusy = false;
  bool isLocked = false;
  /// Taps since it was last deselected.
  int clicksCount = 0;
  GridPoint point;

 private:
  bool _selected = false;
};

}  // namespace paws::merge
