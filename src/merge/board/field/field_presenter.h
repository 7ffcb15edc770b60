#pragma once

#include "framework/mvp/presenter.h"
#include "framework/mvp/view.h"
#include "merge/model/messages.h"

namespace paws {
class IMessageBus;
}

namespace paws::merge {

class IEffectsFactory;
class IFieldElementPresenter;
class IFieldElementVisualFactory;
struct FieldLogicModel;

/// The board: the container that the grid is fitted into, and the frame around the grid.
class FieldView final : public View {
 public:
  static void Describe(Schema<FieldView>& schema);

  RectTransform& CellsContainer() const { return *_cellsContainer; }
  float CellSpacing() const { return _cellSpacing; }
  /// Sizes the frame, if there is one, for a grid of that size.
  void FrameGrid(Vec2 gridSize) const;

 private:
  Ref<RectTransform> _cellsContainer;
  float _cellSpacing = 0;
  Ref<RectTransform> _board;
  /// How much wider and higher than the grid the frame is.
  Vec2 _boardMargin{0};
};

/// Builds the grid, and keeps the elements' views in step with the board's messages.
class FieldPresenter final : public Presenter<FieldView> {
 public:
  using Presenter::Initialize;
  /// Once the logical map is filled.
  void Initialize();

 private:
  void BuildGrid();

  void OnSelected(const SelectedElementMessage& message) { MoveSelection(message.point); }
  void OnResetSelection(const ResetSelectionMessage& /*message*/) {
    MoveSelection(GridPoint::kDefault);
  }
  void OnMerge(const MergeElementsMessage& message);
  void OnSplit(const SplitElementMessage& message);
  void OnUnlock(const UnlockElementMessage& message);
  void OnResetPosition(const ResetPositionMessage& message);
  void OnSwap(const SwapElementsMessage& message);
  void OnCreate(const CreateElementMessage& message);
  void OnRemove(const RemoveElementMessage& message);

  FieldCellComponent& Cell(GridPoint point) const;
  void MoveSelection(GridPoint point) const;
  /// Makes the element's view on its cell, in place of any other.
  IFieldElementPresenter& Place(const FieldElementPtr& element) const;
  void FlyIn(IFieldElementPresenter& presenter, Vec3 from) const;

  FieldLogicModel* _field = nullptr;
  IFieldElementVisualFactory* _visualFactory = nullptr;
  IMessageBus* _messageBus = nullptr;
  IEffectsFactory* _effectsFactory = nullptr;
};

}  // namespace paws::merge
