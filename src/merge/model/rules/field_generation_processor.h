#pragma once

#include "merge/model/rules/field_action_processor.h"

namespace paws::merge {

class IGameFieldService;
struct UserServiceModel;

/// A tap on a selected generator drops an item, for one energy. A refusal changes nothing, and the
/// player is told why.
class FieldGenerationProcessor final : public FieldActionProcessorBase {
 public:
  FieldGenerationProcessor();

  void ProcessClick(FieldCellComponent& cell) override;

 private:
  void Drop(FieldElement& generator, const ElementConfig& item, GridPoint target);
  void RefuseForFullField() const;
  void RefuseForCharging(GridPoint point) const;
  static void AdvanceTutorial();

  /// The drops made during the tutorial in this run, which move its hand.
  static inline int _counter = 0;
  UserServiceModel* _user = nullptr;
  IGameFieldService* _fieldService = nullptr;
};

}  // namespace paws::merge
