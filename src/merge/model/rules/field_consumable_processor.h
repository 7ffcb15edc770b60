#pragma once

#include "merge/model/rules/field_action_processor.h"

namespace paws::merge {

struct UserServiceModel;

/// A tap on a selected consumable uses it up. It pays at once, and then flies to its counter.
class FieldConsumableProcessor final : public FieldActionProcessorBase {
 public:
  FieldConsumableProcessor();

  void ProcessClick(FieldCellComponent& cell) override;

 private:
  /// Leaves alone whatever has taken its cell meanwhile.
  void Remove(const FieldElementPtr& consumable) const;

  UserServiceModel* _user = nullptr;
};

}  // namespace paws::merge
