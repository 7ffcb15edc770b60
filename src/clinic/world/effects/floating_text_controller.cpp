/*
 * Shows short texts that grow, drift and vanish. `SpawnFloatingText` takes an object from the pool
 * of the wanted style, places it and activates it; growth and drift then run side by side. The
 * static functions reach the controller through one shared reference, which `Inititalise` sets, so
 * that must run before them.
 */
#include "clinic/world/effects/floating_text_controller.h"

#include "platform/content/schema.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

Ref<FloatingTextController> instance;

}  // namespace

void FloatingTextBaseBehaviour::Describe(Schema<FloatingTextBaseBehaviour>& schema) {
  using Self = FloatingTextBaseBehaviour;
  schema.Field("floatingText", &Self::_floatingText).Required();
  schema.Field("offset", &Self::_offset);
  schema.Field("time", &Self::_time).Positive();
  schema.Field("easing", &Self::_easing);
  schema.Field("scaleTime", &Self::_scaleTime).Positive();
}

// Read before the first `Activate` sets the scale to zero, so that a reused text grows to its full
// size again.
void FloatingTextBaseBehaviour::OnCreated() { _defaultScale = GetTransform().LocalScale(); }

void FloatingTextBaseBehaviour::Activate(const std::string& text) {
  Transform& transform = GetTransform();
  _floatingText->SetText(text);
  transform.SetLocalScale(0.0F);
  // The subclass picks the easing of the growth through this call.
  EaseGrowth(Tween::Scale(&transform, _defaultScale, _scaleTime));
  // The drift alone decides when the text goes. With a `_time` of 1 and a `_scaleTime` of 2, the
  // object is switched off halfway through its growth.
  Tween::Move(&transform, transform.Position() + _offset, _time).Ease(_easing).Then(this, [this] {
    Object().SetActive(false);
  });
}

void FloatingTextBehaviour::Describe(Schema<FloatingTextBehaviour>& schema) {
  schema.Extends<FloatingTextBaseBehaviour>();
  schema.Field("scaleAnimationCurve", &FloatingTextBehaviour::_scaleAnimationCurve).Required();
}

void FloatingTextFollowBehaviour::Describe(Schema<FloatingTextFollowBehaviour>& schema) {
  schema.Extends<FloatingTextBaseBehaviour>();
  schema.Field("scaleEasing", &FloatingTextFollowBehaviour::_scaleEasing);
}

void FloatingTextCase::Describe(Schema<FloatingTextCase>& schema) {
  schema.Field("floatingTextStyle", &FloatingTextCase::floatingTextStyle).Required();
  schema.Field("floatingTextBehaviour", &FloatingTextCase::floatingTextPool).Required();
}

void FloatingTextController::Describe(Schema<FloatingTextController>& schema) {
  schema.Field("floatingTextCases", &FloatingTextController::_floatingTextCases);
}

void FloatingTextController::Inititalise() {
  instance = this;
  for (FloatingTextCase& style : _floatingTextCases) style.floatingTextPool.SetHome(Object());
}

FloatingTextBaseBehaviour* FloatingTextController::SpawnFloatingText(FloatingTextStyle style,
                                                                     const std::string& text,
                                                                     Vec3 position) {
  for (FloatingTextCase& listed : instance->_floatingTextCases) {
    // If a style is listed twice, the first entry serves every request.
    if (listed.floatingTextStyle != style) continue;
    auto& floating = listed.floatingTextPool.Get().Require<FloatingTextBaseBehaviour>();
    // Must come before `Activate`, which reckons the end of the drift from the present position:
    // placed at height 2 with an offset of 3, the text ends at 5.
    floating.GetTransform().SetPosition(position);
    floating.Activate(text);
    return &floating;
  }
  return nullptr;
}

void FloatingTextController::Unload() {
  // Goes through the pools of all styles and leaves the shared reference as it is.
  for (FloatingTextCase& style : instance->_floatingTextCases) style.floatingTextPool.ReturnAll();
}

}  // namespace paws::clinic
