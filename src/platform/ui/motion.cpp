/*
 * Drives transform and canvas group changes from real time for three components. PopIn and Toast
 * start from the beginning each time they are enabled, PopIn with tweens and Toast with a routine
 * that ends by deactivating the object. Sway instead works out a new pose on each update and hands
 * it to Pose, which applies just the change since the last one.
 */
#include "platform/ui/motion.h"

#include <cmath>
#include <numbers>

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace paws {

void PopIn::Describe(Schema<PopIn>& schema) {
  schema.Field("target", &PopIn::_target);
  schema.Field("seconds", &PopIn::_seconds).Positive();
  schema.Field("from", &PopIn::_from).AtLeast(0);
  schema.Operation("Play", &PopIn::Play);
  schema.Operation("Close", &PopIn::Close);
}

void PopIn::Play() {
  Transform& target = _target ? *_target : GetTransform();
  // A spring left over from an earlier call would go on writing the same scale as the new one.
  _spring.Kill();
  target.SetLocalScale(_from);
  _spring = Tween::Scale(&target, 1.0F, _seconds).Ease(Easing::BackOut).RealTime();
  if (auto* group = Get<CanvasGroup>()) {
    group->SetAlpha(0);
    group->Fade(1, _seconds / 2).RealTime();
  }
}

void PopIn::OnEnabled() { Play(); }

void Sway::Describe(Schema<Sway>& schema) {
  schema.Field("move", &Sway::_move);
  schema.Field("grow", &Sway::_grow).AtLeast(0).AtMost(0.9);
  schema.Field("tilt", &Sway::_tilt);
  schema.Field("spin", &Sway::_spin);
  schema.Field("period", &Sway::_period).Positive();
}

void Sway::OnEnabled() { _startTime = Time::RealNow(); }

// Takes the applied sway out again and leaves `_swing` and `_turn` at zero, ready for the next
// start.
void Sway::OnDisabled() { Pose(0, 0); }

void Sway::OnUpdate() {
  const double elapsed = Time::RealNow() - _startTime;
  // With a period of 2, half a second gives sin(π/2) = 1, the far end of the swing. The steady
  // turn is wrapped at 360 while still a double, so it keeps its precision however long this runs.
  const auto swing = static_cast<float>(std::sin(2 * std::numbers::pi * elapsed / _period));
  Pose(swing, swing * _tilt + static_cast<float>(std::fmod(elapsed * _spin, 360)));
}

void Sway::Pose(float swing, float turn) {
  Transform& transform = GetTransform();
  if (_move != Vec2(0)) {
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(_move * (swing - _swing), 0));
  }
  if (_grow != 0) {
    // Divides out the old factor as it multiplies in the new one. With `_grow` 0.2, going from
    // swing 0 to 1 scales by 1.2 and going back by 1 / 1.2. The limit of 0.9 on the field keeps
    // the divisor at 0.1 or more.
    transform.SetLocalScale(transform.LocalScale() * (1 + _grow * swing) / (1 + _grow * _swing));
  }
  if (turn != _turn) {
    transform.SetLocalRotation(
        glm::normalize(transform.LocalRotation() * FromEuler({0, 0, turn - _turn})));
  }
  _swing = swing;
  _turn = turn;
}

void Toast::Describe(Schema<Toast>& schema) {
  schema.Field("label", &Toast::_label);
  schema.Field("seconds", &Toast::_seconds).Positive();
  schema.Operation("Show", &Toast::Show);
}

void Toast::Show(std::string message) {
  _label->SetText(std::move(message));
  // Switching off and on makes OnEnabled run again even if the notice is already up, which starts
  // a new Linger.
  Object().SetActive(false);
  Object().SetActive(true);
}

void Toast::OnEnabled() { StartRoutine(Linger()); }

Routine Toast::Linger() {
  constexpr float kFadeSeconds = 0.25F;
  co_await RealSeconds(_seconds);
  if (auto* group = Get<CanvasGroup>()) {
    group->Fade(0, kFadeSeconds).RealTime();
    co_await RealSeconds(kFadeSeconds);
  }
  Object().SetActive(false);
}

}  // namespace paws
