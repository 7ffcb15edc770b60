/*
 * Runs a countdown that is shown as a draining fill and ends in one callback. `Initialise` sets
 * the time and fades the canvas in, `OnUpdate` drains the fill, and `Disable` serves both an early
 * stop and the normal end.
 */
#include "clinic/world/zones/waiting_indicator_behaviour.h"

#include <utility>

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace paws::clinic {
namespace {

constexpr float kFadeSeconds = 0.4F;

}  // namespace

void WaitingIndicatorBehaviour::Describe(Schema<WaitingIndicatorBehaviour>& schema) {
  schema.Field("canvasGroup", &WaitingIndicatorBehaviour::_canvasGroup).Required();
  schema.Field("fillbarImage", &WaitingIndicatorBehaviour::_fillbarImage).Required();
}

void WaitingIndicatorBehaviour::Initialise(float seconds, Delegate<> completeCallback) {
  _duration = seconds;
  _elapsed = 0;
  _completeCallback = std::move(completeCallback);
  _isActive = true;
  _fillbarImage->SetFillAmount(1);
  _canvasGroup->SetAlpha(0);
  _canvasGroup->Fade(1, kFadeSeconds);
}

void WaitingIndicatorBehaviour::Disable() {
  _isActive = false;
  _completeCallback = {};
  _canvasGroup->Fade(0, kFadeSeconds).Then(this, [this] { Object().SetActive(false); });
}

void WaitingIndicatorBehaviour::OnUpdate() {
  if (!_isActive) return;
  _elapsed += Time::Delta();
  if (_elapsed < _duration) {
    // With a duration of 4 and 1 second elapsed, the fill is 0.75. A duration of 0 never gets
    // here, so nothing is divided by zero.
    _fillbarImage->SetFillAmount(1 - _elapsed / _duration);
    return;
  }
  _fillbarImage->SetFillAmount(0);
  // Moved out first, because `Disable` empties the member.
  const Delegate<> callback = std::exchange(_completeCallback, {});
  Disable();
  callback();
}

}  // namespace paws::clinic
