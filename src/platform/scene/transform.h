#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace paws {

class SceneObject;

/// Where a scene object is. Values without "Local" in their name are in world space; those are
/// worked out when asked for, so moving an object costs little.
class Transform : public Tracked {
 public:
  explicit Transform(SceneObject& object) : _object(object) {}

  SceneObject& Object() const { return _object; }
  Transform* Parent() const;

  virtual Vec3 LocalPosition() const { return _position; }
  virtual void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(_rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Scale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  const Mat4& LocalToWorld() const {
    if (_isStale) Refresh();
    return _localToWorld;
  }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
  /// Zero when the object is scaled to nothing.
  Vec3 InverseTransformPoint(Vec3 world) const;

  /// Changes whenever the world pose, or a rectangle's size, may have changed.
  unsigned Version() const {
    if (_isStale) Refresh();
    return _version;
  }

 protected:
  /// Marks this transform and all below it as out of date.
  void Invalidate();

  Vec3 _position{0};

 private:
  friend class SceneObject;

  void Refresh() const;

  SceneObject& _object;
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};
  mutable Mat4 _localToWorld{1};
  mutable unsigned _version = 0;
  mutable bool _isStale = true;
};

/// A transform that is also a rectangle, hung in its parent's by two anchors (fractions of the
/// parent, from its lower left corner). Its position is that of its pivot. A new one fills its
/// parent.
class RectTransform final : public Transform {
 public:
  using Transform::Transform;

  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);

  /// The pivot, measured from the anchors.
  Vec2 AnchoredPosition() const { return _position; }
  void SetAnchoredPosition(Vec2 position);
  /// The size beyond the span of the anchors: with both in one place, the size itself.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  /// Places the lower left and upper right corners, each measured from its anchor.
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// The rectangle in its own space, where the pivot is the origin.
  Rect LocalRect() const;
  Vec3 WorldCenter() const { return TransformPoint(Vec3(LocalRect().Center(), 0)); }

  Vec3 LocalPosition() const override;
  void SetLocalPosition(Vec3 position) override;

 private:
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  Vec2 _anchorMin{0};
  Vec2 _anchorMax{1};
  Vec2 _pivot{0.5F};
  Vec2 _sizeDelta{0};
  mutable Vec2 _size{0};
  mutable unsigned _sizeVersion = 0;

  friend class Transform;
};

}  // namespace paws
