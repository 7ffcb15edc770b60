#pragma once

#include "merge/model/field/field_element.h"

namespace paws {
class IMessageBus;
class SceneObject;
}  // namespace paws

namespace paws::merge {

class FieldCellComponent;
class IGameSaveService;
struct FieldLogicModel;

/// A rule of the board. Every rule sees every tap and drop, and decides whether it is concerned.
class IFieldActionProcessor {
 public:
  virtual ~IFieldActionProcessor() = default;
  virtual void ProcessClick(FieldCellComponent& cell) = 0;
  /// `toSceneObject` is what lay under the pointer, or null.
  virtual void ProcessEndDrag(GridPoint fromPoint, SceneObject* toSceneObject) = 0;
};

/// A rule takes its services from the container when it is made.
class FieldActionProcessorBase : public Tracked, public IFieldActionProcessor {
 public:
  FieldActionProcessorBase();

  void ProcessClick(FieldCellComponent& /*cell*/) override {}
  void ProcessEndDrag(GridPoint /*fromPoint*/, SceneObject* /*toSceneObject*/) override {}

 protected:
  /// The cell's element, unless this tap is the one that selected it.
  FieldElementPtr TappedAgain(const FieldCellComponent& cell) const;

  IMessageBus* _messageBus = nullptr;
  IGameSaveService* _saveService = nullptr;
  FieldLogicModel* _field = nullptr;
};

}  // namespace paws::merge
