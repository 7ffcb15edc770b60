/*
 * Turns pointer events on one board cell into taps, drags and messages, and shows the cell's
 * frame, tint, particles and bounce. Initialize comes first, then AttachObject gives the cell a
 * presenter that the pointer handlers act on until DetachObject takes it away. The _isDragging
 * flag ties the drag handlers together: OnBeginDrag sets it, and whichever of OnEndDrag and
 * DetachObject comes first clears it and ends the drag.
 */
#include "merge/board/field/field_cell_component.h"

#include "framework/di/di_container.h"
#include "framework/messages/message_bus.h"
#include "merge/board/elements/field_element_presenter.h"
#include "merge/model/messages.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "shell/audio/audio_manager.h"
#include "shell/puzzle/puzzle_tutorial.h"
#include "shell/puzzle_progress.h"

namespace paws::merge {
namespace {

// An element springs back to scale 1 in 0.28 seconds from either start, so a merge, starting at
// 0.35, grows much further than a tap at 0.82.
constexpr float kBounceSeconds = 0.28F;
constexpr float kTappedScale = 0.82F;
constexpr float kMergedScale = 0.35F;

void Burst(ParticleSystem& particles) {
  particles.Object().SetActive(true);
  particles.Play();
}

}  // namespace

void FieldCellComponent::Describe(Schema<FieldCellComponent>& schema) {
  schema.Field("pointerClickTime", &FieldCellComponent::_pointerClickTime).Positive();
  schema.Field("selector", &FieldCellComponent::_selector).Required();
  schema.Field("objectContainer", &FieldCellComponent::_objectContainer).Required();
  schema.Field("defaultColor", &FieldCellComponent::_defaultColor);
  schema.Field("selectedColor", &FieldCellComponent::_selectedColor);
  schema.Field("mergeParticle", &FieldCellComponent::_mergeParticle).Required();
  schema.Field("removeParticle", &FieldCellComponent::_removeParticle).Required();
}

// Must run before the cell is selected or dragged, since those paths use the message bus and the
// game model fetched here.
void FieldCellComponent::Initialize(GridPoint gridPoint) {
  _gridPoint = gridPoint;
  _image = &Object().Require<Image>();
  _gameServiceModel = DiContainer::Get<GameServiceModel>();
  _messageBus = DiContainer::Get<IMessageBus>();
  _messageBus->AddListener<ResetPositionMessage>(this, [this](const ResetPositionMessage& message) {
    if (message.from == _gridPoint) ToggleSelector(true);
  });
}

// Null leaves the held presenter where it is; emptying the cell takes DetachObject.
void FieldCellComponent::AttachObject(IFieldElementPresenter* presenter) {
  if (presenter == nullptr) {
    ToggleSelector(false);
    return;
  }
  _fieldElementPresenter = presenter;
  presenter->SetParent(_objectContainer->Object());
  presenter->SetPoint(_gridPoint);
}

IFieldElementPresenter* FieldCellComponent::DetachObject() {
  // Clearing the flag makes later drag events for this cell do nothing, so no
  // EndDragElementMessage follows. Hints, paused by OnBeginDrag, are switched on again here.
  if (std::exchange(_isDragging, false)) {
    _fieldElementPresenter->EndDrag();
    _messageBus->Fire(ActivateHintsMessage{.active = true});
  }
  return std::exchange(_fieldElementPresenter, nullptr);
}

void FieldCellComponent::ToggleSelector(bool activate) {
  _selector->SetActive(activate);
  if (activate) {
    _messageBus->Fire<ResetHintsMessage>();
  } else if (_fieldElementPresenter) {
    _fieldElementPresenter->Select(false);
  }
}

void FieldCellComponent::SetVisualColor(bool activate) {
  _image->SetColor(activate ? _selectedColor : _defaultColor);
}

void FieldCellComponent::ParticleMerge() {
  Burst(*_mergeParticle);
  Bounce(kMergedScale);
  shell::AudioManager::Instance().MeregItems();
}

void FieldCellComponent::ParticleRemove() {
  Burst(*_removeParticle);
  shell::AudioManager::Instance().Click();
}

void FieldCellComponent::Tutorial() {
  if (shell::PuzzleProgress::IsTutorialDone()) return;
  if (auto* lesson = shell::TutorialGP::Instance()) lesson->Tutorial();
}

void FieldCellComponent::OnPointerDown(const PointerEvent& /*event*/) {
  if (HoldsStillElement()) _pointerDownTime = Time::RealNow();
}

void FieldCellComponent::OnPointerUp(const PointerEvent& /*event*/) {
  // With the default limit of 0.2, a press at 10.00 released at 10.15 is a tap, and one released
  // at 10.25 is not. The initial press time is the lowest double, so a release with no recorded
  // press counts as far too long.
  if (!HoldsStillElement() || Time::RealNow() - _pointerDownTime > _pointerClickTime) return;
  // A quick release during a drag still reports a click, but does not bounce the element.
  if (!_isDragging) Bounce(kTappedScale);
  _messageBus->Fire(ClickElementMessage{.cell = this});
}

void FieldCellComponent::OnBeginDrag(const PointerEvent& event) {
  if (!_fieldElementPresenter || !_fieldElementPresenter->IsAvailable()) return;
  _isDragging = true;
  _bounce.Complete();
  // Measured from where the press began, so the element does not jump to the pointer. With the
  // container at x = 5 and the press at 4.8, the offset is 0.2, and a pointer at 7 puts the
  // element at 7.2.
  _offset = _objectContainer->Position() - ToWorld(event.pressPosition);
  // Selecting it shows it in the information panel, where it stays although the frame goes.
  _fieldElementPresenter->Select(true);
  _fieldElementPresenter->StartDrag();
  _messageBus->Fire(ActivateHintsMessage{.active = false});
  ToggleSelector(false);
}

void FieldCellComponent::OnDrag(const PointerEvent& event) {
  if (!_isDragging) return;
  _fieldElementPresenter->GetTransform().SetPosition(ToWorld(event.position) + _offset);
}

void FieldCellComponent::OnEndDrag(const PointerEvent& event) {
  // The flag is cleared before the messages go out, so a listener that detaches the element during
  // the drop does not end the drag a second time.
  if (!std::exchange(_isDragging, false)) return;
  _fieldElementPresenter->EndDrag();
  _messageBus->Fire(EndDragElementMessage{
      .fromPoint = _gridPoint, .toSceneObject = event.hit, .position = event.position});
  _messageBus->Fire(ActivateHintsMessage{.active = true});
}

bool FieldCellComponent::HoldsStillElement() const {
  return _fieldElementPresenter && !_fieldElementPresenter->IsBusy();
}

Vec3 FieldCellComponent::ToWorld(Vec2 screenPoint) const {
  return _gameServiceModel->MainCamera()->ScreenToWorldPoint(Vec3(screenPoint, 0));
}

void FieldCellComponent::Bounce(float from) {
  // The old tween has to stop first, or it would go on changing the scale set on the next line.
  _bounce.Kill();
  _objectContainer->SetLocalScale(from);
  _bounce = Tween::Scale(_objectContainer, 1.0F, kBounceSeconds).Ease(Easing::BackOut).RealTime();
}

}  // namespace paws::merge
