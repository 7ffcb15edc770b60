#pragma once

#include "framework/bindable.h"
#include "merge/board/elements/field_element_presenter.h"

namespace paws {
class Image;
}

namespace paws::merge {

/// A dial that fills while a countdown runs, and hides when it ends.
class GeneratorTimerComponent final : public Component {
 public:
  static void Describe(Schema<GeneratorTimerComponent>& schema);

  /// Does nothing unless time is left. The countdown must last until it reaches 0, or until the
  /// timer is deactivated.
  void StartTimer(Bindable<float>& remainChargeTime, float fullRemainTime);

 private:
  void OnDisabled() override { StopFollowing(); }
  void OnRemainTimeChanged(float remaining);
  void StopFollowing();

  Ref<Image> _fill;
  float _remainFullTime = 0;
  Bindable<float>* _remainChargeTime = nullptr;
};

/// An element's view with a timer and, for the first lesson, a pointing hand.
class FieldElementGeneratorView final : public FieldElementView {
 public:
  static void Describe(Schema<FieldElementGeneratorView>& schema);

  void SetTimer(Bindable<float>& remainChargeTime, float fullRemainTime);
  void HideTimer();
  /// Marks a generator that has yet to be opened.
  void SetClosed(bool isClosed);

 private:
  void OnStarted() override;
  void ShowHandIcon();
  Routine PointUntilLearnt();

  Ref<GeneratorTimerComponent> _timer;
  Ref<SceneObject> _handIcon;
  Ref<SceneObject> _openIcon;
  Ref<SceneObject> _closedIcon;
};

/// Starts its view's timer whenever the generator is empty or opening.
class FieldElementGeneratorPresenter final : public FieldElementPresenter {
 public:
  void Update(FieldElementPtr fieldElement) override;
  void Release() override { _generatorView->HideTimer(); }

 private:
  void OnInitialize(FieldElementView& view) override;
  /// Runs `react` on each such message about this generator.
  template <class GeneratorMessage>
  void Follow(void (FieldElementGeneratorPresenter::*react)() const);
  void Check() const;
  void CheckOpening() const;

  Ref<FieldElementGeneratorView> _generatorView;
};

}  // namespace paws::merge
