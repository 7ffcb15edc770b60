#pragma once

#include "framework/mvp/view.h"

namespace paws {
class Canvas;
class IAnimationController;
}  // namespace paws

namespace paws::merge {

/// One element on the board. Its object needs a canvas, a raycaster and an animation controller.
class FieldElementView : public View {
 public:
  static void Describe(Schema<FieldElementView>& schema);

  Canvas& GetCanvas() const;
  IAnimationController& AnimationController() const;
  /// The part that animates, which holds the element's picture.
  SceneObject& IconContainer() const { return *_iconContainer; }

  void Lock(bool isLocked) { _blocker->SetActive(isLocked); }
  /// Covers the element, to keep the player to the first lesson's pieces.
  void TutorialGridLock(bool isLocked) { _tutorial->SetActive(isLocked); }
  /// Whether the lock or the lesson's cover shows.
  bool IsCovered() const { return _blocker->ActiveSelf() || _tutorial->ActiveSelf(); }
  /// Draws it over the other elements, or among them again.
  void SetRaised(bool raised) const;
  /// Reports that no hint is playing.
  void ResetState() const { resetStateEvent.Raise(); }

  Event<> resetStateEvent;

 private:
  Ref<SceneObject> _iconContainer;
  Ref<SceneObject> _blocker;
  Ref<SceneObject> _tutorial;
};

}  // namespace paws::merge
