/*
 * Turns pointer events into a click event and a squash animation, and keeps the list of enabled
 * buttons. A press records the resting scale and shrinks from it; the release springs back and
 * then forgets it. A set _restScale therefore means a squash is unfinished, and disabling uses it
 * to restore the scale at once.
 */
#include "platform/ui/button.h"

#include <memory>

#include "platform/content/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace paws {
namespace {

constexpr Vec3 kSquashed{0.96F, 0.9F, 1};
constexpr float kSquashSeconds = 0.06F;
constexpr float kSpringSeconds = 0.22F;

std::vector<Button*>& EnabledButtons() {
  // Never freed: scene objects may be destroyed after this file's statics.
  static auto* const enabled = std::make_unique<std::vector<Button*>>().release();
  return *enabled;
}

}  // namespace

void Button::Describe(Schema<Button>& schema) {
  schema.Field("onClick", &Button::_onClick);
  schema.Field("interactable", &Button::_interactable);
  schema.Field("squash", &Button::_squash);
  schema.Field("disabledColor", &Button::_disabledColor);
  schema.Operation("SetInteractable", &Button::SetInteractable);
}

Button::~Button() { std::erase(EnabledButtons(), this); }

const std::vector<Button*>& Button::Enabled() { return EnabledButtons(); }

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (auto* graphic = Get<Graphic>()) {
    // With no disabled colour this clears the override in both cases.
    graphic->SetOverrideColor(interactable ? std::nullopt : _disabledColor);
  }
}

void Button::Click() {
  if (!AcceptsTaps()) return;
  _onClick.Raise();
}

bool Button::AcceptsTaps() const {
  return IsActiveAndEnabled() && _interactable && CanvasGroup::AllowsInteraction(Object());
}

void Button::OnEnabled() {
  EnabledButtons().push_back(this);
  // Applies the current flag to the graphic, which may not show it yet.
  SetInteractable(_interactable);
}

void Button::OnDisabled() {
  std::erase(EnabledButtons(), this);
  _motion.Kill();
  // The motion is stopped first, so its callback cannot be relied on to restore or clear the
  // scale.
  if (_restScale) GetTransform().SetLocalScale(*std::exchange(_restScale, std::nullopt));
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  if (!_squash || !AcceptsTaps()) return;
  // A press during the spring back keeps the scale recorded earlier; reading it anew would take a
  // half-sprung scale for the resting one.
  if (!_restScale) _restScale = GetTransform().LocalScale();
  _motion.Kill();
  _motion = Tween::Scale(&GetTransform(), *_restScale * kSquashed, kSquashSeconds).RealTime();
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
  if (!_restScale) return;
  // Even the quickest tap shows the whole squash.
  _motion.Kill();
  GetTransform().SetLocalScale(*_restScale * kSquashed);
  _motion = Tween::Scale(&GetTransform(), *_restScale, kSpringSeconds)
                .Ease(Easing::BackOut)
                .RealTime()
                .Then(this, [this] { _restScale.reset(); });
}

void Button::OnPointerClick(const PointerEvent& /*event*/) { Click(); }

}  // namespace paws
