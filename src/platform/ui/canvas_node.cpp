/*
 * Condenses the interface components of a scene object into one small record, folds such records
 * along the parent chain, and maps rectangles between world, local and screen space. Of reads a
 * single object, and Accumulated calls it for the object and each ancestor in turn. The geometry
 * functions keep no state and work from the rectangle's matrix or the root canvas's projection.
 */
#include "platform/ui/canvas_node.h"

#include <limits>

#include "platform/ui/canvas.h"

namespace paws {

CanvasNode CanvasNode::Of(const SceneObject& object) {
  CanvasNode node;
  for (const auto& owned : object.Components()) {
    const Component& component = *owned;
    const std::type_info& type = typeid(component);
    // These tests match the exact dynamic type, so a class derived from one of them would be
    // passed over.
    if (type == typeid(Canvas)) {
      node.isShown = component.Enabled();
      node.isSortedApart = static_cast<const Canvas&>(component).OverrideSorting();
    } else if (type == typeid(GraphicRaycaster)) {
      node.takesHits = node.takesHits && component.Enabled();
    } else if (type == typeid(Mask)) {
      node.isMask = component.Enabled();
    } else if (type == typeid(CanvasGroup) && component.Enabled()) {
      const auto& group = static_cast<const CanvasGroup&>(component);
      node.alpha = group.Alpha();
      node.takesHits = node.takesHits && group.BlocksRaycasts();
    }
  }
  return node;
}

CanvasNode CanvasNode::Accumulated(const SceneObject& object) {
  CanvasNode all;
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    const CanvasNode node = Of(*at);
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25, while a single false flag anywhere up the
    // chain settles the other two.
    all.alpha *= node.alpha;
    all.isShown = all.isShown && node.isShown;
    all.takesHits = all.takesHits && node.takesHits;
  }
  return all;
}

std::optional<Vec2> ToRectSpace(const RectTransform& rect, Vec3 world) {
  const Mat4& localToWorld = rect.LocalToWorld();
  const glm::mat2 axes(localToWorld);
  // A rectangle scaled to nothing has a singular matrix, which cannot be inverted.
  if (std::abs(glm::determinant(axes)) < std::numeric_limits<float>::min()) return std::nullopt;
  return glm::inverse(axes) * (Vec2(world) - Vec2(localToWorld[3]));
}

Rect ScreenBounds(const Canvas& root, const RectTransform& rect) {
  return ScreenBounds(root, rect, rect.LocalRect());
}

Rect ScreenBounds(const Canvas& root, const RectTransform& rect, const Rect& local) {
  // Starts inside out, so the first corner replaces both limits. All four corners are needed
  // because a rotated rectangle may have its extremes at any of them.
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const float x : {local.min.x, local.max.x}) {
    for (const float y : {local.min.y, local.max.y}) {
      const Vec2 corner = root.WorldToScreen(rect.TransformPoint({x, y, 0}));
      bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
  }
  return bounds;
}

}  // namespace paws
