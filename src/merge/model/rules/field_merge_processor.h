#pragma once

#include "merge/model/rules/field_action_processor.h"

namespace paws::merge {

class IEvolutionsService;
class IFieldElementFactory;

/// Counts taps and selects, and settles every drop: a merge, a move, a swap or a return.
class FieldMergeProcessor final : public FieldActionProcessorBase {
 public:
  FieldMergeProcessor();

  void ProcessClick(FieldCellComponent& cell) override;
  void ProcessEndDrag(GridPoint fromPoint, SceneObject* toSceneObject) override;

 private:
  /// False when the dragged element has to go back.
  bool TryDrop(GridPoint from, const FieldCellComponent& target);
  /// The target may be locked; the result never is.
  bool TryMerge(GridPoint from, GridPoint to);

  IFieldElementFactory* _elementFactory = nullptr;
  IEvolutionsService* _evolutionsService = nullptr;
};

}  // namespace paws::merge
