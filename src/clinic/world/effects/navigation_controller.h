#pragma once

#include <memory>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/object_pool.h"

namespace paws {
class ModelRenderer;
}  // namespace paws

namespace paws::clinic {

/// Guidance arrows, which lie at someone's feet and turn towards a target.
class NavigationController final : public Component {
 public:
  /// As a hide distance: the arrow always shows.
  static constexpr float kNeverHide = -1;

  /// One arrow. Safe to keep after it has gone.
  class ArrowCase {
   public:
    ArrowCase(Transform& parent, Transform& arrow, Color color);

    /// Closer than `hideDistance` the arrow hides, or with `autoDisable` goes for good.
    void UpateData(Vec3 targetPosition, float hideDistance, bool autoDisable);
    void UpateData(Transform& target, float hideDistance, bool autoDisable);
    void DisableArrow();
    bool IsTargetReached() const { return _isTargetReached; }
    Vec3 TargetPosition() const { return _targetPosition; }

   private:
    friend class NavigationController;
    void Appear();
    void Update();
    void TurnToTarget(float share);

    Ref<Transform> _parentTransform;
    Ref<Transform> _arrowTransform;
    Ref<ModelRenderer> _renderer;
    Ref<Transform> _targetTransform;
    Vec3 _targetPosition{0};
    Tween _scaling;
    float _hideDistance = kNeverHide;
    bool _autoDisable = false;
    bool _isTargetReached = false;
  };

  static void Describe(Schema<NavigationController>& schema);

  void Initialise();
  static std::shared_ptr<ArrowCase> RegisterArrow(Transform& parent, Transform& target, Color color,
                                                  float hideDistance, bool autoDisable);
  static std::shared_ptr<ArrowCase> RegisterArrow(Transform& parent, Vec3 targetPosition,
                                                  Color color, float hideDistance,
                                                  bool autoDisable);
  static const std::vector<std::shared_ptr<ArrowCase>>& ActiveArrows();
  static void Unload();

 private:
  void OnLateUpdate() override;

  ObjectPool _arrowPool;
  std::vector<std::shared_ptr<ArrowCase>> _activeArrows;
};

}  // namespace paws::clinic
