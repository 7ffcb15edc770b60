#pragma once

#include "framework/mvp/presenter.h"
#include "merge/board/elements/field_element_animation.h"
#include "merge/board/elements/field_element_model.h"
#include "merge/board/elements/field_element_view.h"
#include "merge/model/field/field_element.h"

namespace paws::merge {

/// How cells, rules, hints and effects handle an element on the board.
class IFieldElementPresenter {
 public:
  virtual ~IFieldElementPresenter() = default;

  virtual FieldElementView& GetView() const = 0;
  virtual FieldElementModel& GetModel() = 0;
  virtual const FieldElementPtr& Element() const = 0;
  virtual FieldElementState State() const = 0;
  virtual bool IsBusy() const = 0;
  virtual bool IsLocked() const = 0;
  /// Only an available element can be dragged.
  bool IsAvailable() const { return !IsBusy() && !IsLocked(); }
  RectTransform& GetTransform() const { return GetView().GetRect(); }

  /// Shows that element.
  virtual void Update(FieldElementPtr fieldElement) = 0;
  virtual void Activate(bool isActive) = 0;
  /// Lets go of whatever it follows, before it is put away.
  virtual void Release() = 0;
  /// Destroys the view, and so this presenter, at the end of the frame.
  virtual void Remove() = 0;

  /// Makes the view fill `parent`.
  virtual void SetParent(SceneObject& parent) = 0;
  /// Back to the middle of its cell.
  virtual void ResetPosition() = 0;
  virtual void SetPoint(GridPoint point) = 0;
  virtual void SetLock(bool block) = 0;
  virtual void SetBusy(bool isBusy) = 0;
  virtual void Select(bool select) = 0;
  virtual void StartDrag() = 0;
  virtual void EndDrag() = 0;
  virtual void SetState(FieldElementState state) = 0;
};

/// The presenter of a regular element, and the base of a generator's.
class FieldElementPresenter : public Presenter<FieldElementView, FieldElementModel>,
                              public IFieldElementPresenter,
                              public IAnimationListener {
 public:
  FieldElementView& GetView() const override { return View(); }
  FieldElementModel& GetModel() override { return Model(); }
  const FieldElementPtr& Element() const override { return _fieldElement; }
  FieldElementState State() const override { return _state; }
  bool IsBusy() const override { return Model().isBusy; }
  bool IsLocked() const override { return Model().isLocked; }

  void Update(FieldElementPtr fieldElement) override;
  void Activate(bool isActive) override;
  void Release() override {}
  void Remove() override;

  void SetParent(SceneObject& parent) override;
  void ResetPosition() override;
  void SetPoint(GridPoint point) override;
  void SetLock(bool block) override;
  void BalckBG(bool isBlack) { SetLock(isBlack); }
  void SetBusy(bool isBusy) override { Model().isBusy = isBusy; }
  void Select(bool select) override { Model().SetSelected(select); }
  void StartDrag() override { SetDragged(true); }
  void EndDrag() override { SetDragged(false); }
  void SetState(FieldElementState state) override;
  void ResetAnimationState() override { View().ResetState(); }

 protected:
  void OnInitialize(FieldElementView& view) override;

 private:
  void SetDragged(bool dragged) const;

  FieldElementPtr _fieldElement;
  FieldElementState _state = FieldElementState::Idle;
};

}  // namespace paws::merge
