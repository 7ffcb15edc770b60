/*
 * Works out world poses and rectangles on demand. Setters that change a value call `Invalidate`,
 * which marks the subtree stale; reading the matrix or the version then calls `Refresh`, which
 * brings the ancestors up to date first. A rectangle derives its place and size from its parent's
 * rectangle, and so relies on the same marks.
 */
#include "platform/scene/transform.h"

#include "platform/scene/component.h"

namespace paws {

Transform* Transform::Parent() const {
  return _object.Parent() != nullptr ? &_object.Parent()->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
  if (std::exchange(_rotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

// Multiplied up the chain at each call rather than taken from the matrix, whose axes also carry
// scale.
Quat Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->Rotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quat rotation) {
  const Transform* parent = Parent();
  // The conjugate undoes the parent's rotation only while that is a unit quaternion.
  SetLocalRotation(parent != nullptr ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

// A product by component that leaves rotation out: (2, 1, 1) over (3, 1, 1) gives (6, 1, 1),
// however the child is turned.
Vec3 Transform::Scale() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->Scale() * _scale : _scale;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  constexpr float kSmallestVolume = 1e-30F;
  const glm::mat3 axes(LocalToWorld());
  // The determinant is the volume scale. A scale of 0.001 on each axis gives about 1e-9 and
  // passes; zero on a single axis gives 0, which has no inverse.
  if (std::abs(glm::determinant(axes)) < kSmallestVolume) return Vec3(0);
  return glm::inverse(axes) * (world - Position());
}

void Transform::Invalidate() {
  // Refreshing a transform refreshes its ancestors, so everything under a stale one is stale.
  if (std::exchange(_isStale, true)) return;
  for (const SceneObject* child : _object.Children()) child->GetTransform().Invalidate();
}

void Transform::Refresh() const {
  const glm::mat3 axes = glm::mat3_cast(_rotation);
  const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0),
                   Vec4(axes[2] * _scale.z, 0), Vec4(LocalPosition(), 1));
  const Transform* parent = Parent();
  _localToWorld = parent != nullptr ? parent->LocalToWorld() * local : local;
  _isStale = false;
  ++_version;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  Invalidate();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (std::exchange(_pivot, pivot) != pivot) Invalidate();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // `_position` holds the offset from the anchors, so this skips the override, which would
  // subtract the anchor point.
  Transform::SetLocalPosition(Vec3(position, _position.z));
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) Invalidate();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Reads the size delta just set, so the order matters. With min 10, max -30 and pivot 0.5 the
  // delta is -40 and the position 10 - 20 = -10.
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Vec2 RectTransform::Size() const {
  if (_anchorMin == _anchorMax) return _sizeDelta;
  // The first refresh makes the version 1 against a stored 0, so the first call computes. Later
  // calls reuse the size until the version moves.
  if (const unsigned version = Version(); version != std::exchange(_sizeVersion, version)) {
    _size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  }
  return _size;
}

void RectTransform::SetSize(Vec2 size) {
  SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-_pivot * size, (1.0F - _pivot) * size};
}

Vec3 RectTransform::LocalPosition() const { return _position + Vec3(AnchorPoint(), 0); }

void RectTransform::SetLocalPosition(Vec3 position) {
  Transform::SetLocalPosition(position - Vec3(AnchorPoint(), 0));
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  return parent != nullptr && parent->HasRect() ? parent->GetRect().LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // For a parent from -50 to 50, anchors 0.2 and 0.6 and pivot 0.5, the mix is 0.4 and the point
  // -50 + 100 * 0.4 = -10.
  return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

}  // namespace paws
