/*
 * Lays pooled arrows at a parent's position and swings them towards a target, one shared case for
 * each arrow. RegisterArrow takes an object from the pool, gives the case its target, lets it
 * appear and lists it as active. The late update then moves the listed cases and drops those
 * marked as reached. The static calls go through `instance`, so Initialise has to run before the
 * first of them.
 */
#include "clinic/world/effects/navigation_controller.h"

#include "platform/content/schema.h"
#include "platform/render/world/model_renderer.h"

namespace paws::clinic {
namespace {

using ArrowCase = NavigationController::ArrowCase;

constexpr float kScaleSeconds = 0.4F;
/// Of the way that is left, in each frame.
constexpr float kTurnShare = 0.075F;
// Below this length a direction has no usable heading, as when the arrow stands right on its
// target, and the arrow keeps the rotation it has.
constexpr float kShortestDirection = 0.00001F;

Ref<NavigationController> instance;

}  // namespace

ArrowCase::ArrowCase(Transform& parent, Transform& arrow, Color color)
    : _parentTransform(&parent),
      _arrowTransform(&arrow),
      _renderer(&arrow.Object().Child(0).Require<ModelRenderer>()) {
  _renderer->SetColor(color);
  // A pooled arrow may come back with its renderer off, because Update hides arrows that way.
  _renderer->SetEnabled(true);
}

// Drops any followed transform, so the arrow points at a fixed place. The overload below relies on
// this order: it calls this one first and sets its transform afterwards.
void ArrowCase::UpateData(Vec3 targetPosition, float hideDistance, bool autoDisable) {
  _targetTransform = nullptr;
  _targetPosition = targetPosition;
  _hideDistance = hideDistance;
  _autoDisable = autoDisable;
}

void ArrowCase::UpateData(Transform& target, float hideDistance, bool autoDisable) {
  UpateData(target.Position(), hideDistance, autoDisable);
  _targetTransform = &target;
}

void ArrowCase::Appear() {
  _arrowTransform->SetPosition(_parentTransform->Position());
  _arrowTransform->SetLocalScale(0.0F);
  // A share of 1 turns the whole way at once, so the arrow grows already facing its target instead
  // of swinging round from its last use.
  TurnToTarget(1);
  _scaling = Tween::Scale(_arrowTransform, 1.0F, kScaleSeconds).Ease(Easing::SineIn);
}

// The flag goes up before the shrinking starts, so the controller can drop the case while the
// arrow is still visible. The callback therefore captures the transform and not the case, which
// may be destroyed by then. Repeated calls do nothing.
void ArrowCase::DisableArrow() {
  if (_isTargetReached) return;
  _isTargetReached = true;
  _scaling.Kill();
  Transform* arrow = _arrowTransform;
  if (arrow == nullptr) return;
  Tween::Scale(arrow, 0.0F, kScaleSeconds).Ease(Easing::SineOut).Then(arrow, [arrow] {
    arrow->Object().SetActive(false);
  });
}

void ArrowCase::Update() {
  // With the parent gone this sets the reached flag, and the next line returns before the parent
  // is used.
  if (!_parentTransform) DisableArrow();
  if (_isTargetReached) return;
  _arrowTransform->SetPosition(_parentTransform->Position());

  const float distance = glm::distance(_arrowTransform->Position(), _targetPosition);
  if (_autoDisable && distance < _hideDistance) DisableArrow();
  if (_hideDistance != kNeverHide) _renderer->SetEnabled(distance >= _hideDistance);
  if (!_renderer->Enabled()) return;
  TurnToTarget(kTurnShare);
  if (_targetTransform) _targetPosition = _targetTransform->Position();
}

void ArrowCase::TurnToTarget(float share) {
  Vec3 direction = _targetPosition - _arrowTransform->Position();
  direction.y = 0;
  if (glm::length(direction) <= kShortestDirection) return;
  // The share applies to the remaining angle in each call: a gap of 90 degrees becomes 83.25 after
  // one update and about 77 after the next, so the turn slows as it closes.
  _arrowTransform->SetRotation(
      glm::slerp(_arrowTransform->Rotation(), LookRotation(direction), share));
}

void NavigationController::Describe(Schema<NavigationController>& schema) {
  schema.Field("arrowTemplate", &NavigationController::_arrowPool).Required();
}

void NavigationController::Initialise() {
  instance = this;
  _arrowPool.SetHome(Object());
}

std::shared_ptr<ArrowCase> NavigationController::RegisterArrow(Transform& parent, Transform& target,
                                                               Color color, float hideDistance,
                                                               bool autoDisable) {
  auto arrow = RegisterArrow(parent, target.Position(), color, hideDistance, autoDisable);
  arrow->UpateData(target, hideDistance, autoDisable);
  return arrow;
}

std::shared_ptr<ArrowCase> NavigationController::RegisterArrow(Transform& parent,
                                                               Vec3 targetPosition, Color color,
                                                               float hideDistance,
                                                               bool autoDisable) {
  auto arrow =
      std::make_shared<ArrowCase>(parent, instance->_arrowPool.Get().GetTransform(), color);
  arrow->UpateData(targetPosition, hideDistance, autoDisable);
  // Comes after UpateData, because the first turn reads the target position.
  arrow->Appear();
  instance->_activeArrows.push_back(arrow);
  return arrow;
}

const std::vector<std::shared_ptr<ArrowCase>>& NavigationController::ActiveArrows() {
  return instance->_activeArrows;
}

void NavigationController::OnLateUpdate() {
  for (const auto& arrow : _activeArrows) arrow->Update();
  // Updates only mark the cases. Erasing waits until the loop is over, since it would invalidate
  // the loop's iterators.
  std::erase_if(_activeArrows, [](const auto& arrow) { return arrow->IsTargetReached(); });
}

void NavigationController::Unload() {
  // Callers may still hold these cases, so each is marked as reached before the list lets go of
  // it.
  for (const auto& arrow : instance->_activeArrows) arrow->DisableArrow();
  instance->_activeArrows.clear();
  instance->_arrowPool.ReturnAll();
}

}  // namespace paws::clinic
