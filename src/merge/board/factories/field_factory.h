#pragma once

#include "framework/di/di_container.h"
#include "merge/model/field/grid_point.h"

namespace paws {
class SceneObject;
}

namespace paws::merge {

class FieldCellComponent;
class FieldPresenter;
class IResourcesLoaderService;

/// Each operation gives null when its template is missing or lacks the component.
class IFieldFactory {
 public:
  virtual ~IFieldFactory() = default;

  /// A board whose grid `FieldPresenter::Initialize` is still to build.
  virtual FieldPresenter* CreateField(SceneObject& parent) = 0;
  /// Cells alternate between two templates, like a chessboard's.
  virtual FieldCellComponent* CreateFieldCell(SceneObject& parent, GridPoint gridPoint) = 0;
};

class FieldFactory final : public IFieldFactory {
 public:
  using Interfaces = TypeList<IFieldFactory>;

  void Introduce(Injector& inject);
  FieldPresenter* CreateField(SceneObject& parent) override;
  FieldCellComponent* CreateFieldCell(SceneObject& parent, GridPoint gridPoint) override;

 private:
  IResourcesLoaderService* _resources = nullptr;
};

}  // namespace paws::merge
