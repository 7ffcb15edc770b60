/*
 * Works out what of an object shows on the screen and whether a tap would reach it. The root
 * canvas gives the screen bounds, and ShownRect trims them by the screen and the masks above. Both
 * visibility and the tap point rest on that trimmed rectangle, and IsTappable asks Pointer what
 * lies at the point and compares it with the object's own target.
 */
#include "platform/ui/inspection.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_node.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace paws {
namespace {

// Compared with the accumulated alpha, so two nested groups at 0.2 give 0.04 and hide what they
// hold.
constexpr float kFaintestAlpha = 0.05F;

/// The bounds of what the screen's edges and the masks above it leave of an object.
std::optional<Rect> ShownRect(const SceneObject& object) {
  std::optional<Rect> shown = Inspection::ScreenRect(object);
  if (!shown) return std::nullopt;
  const auto clip = [&shown](const Rect& limit) {
    // Rectangles that do not meet leave a minimum beyond the maximum; the negative size is kept
    // and turned into none at the end.
    shown = Rect{glm::max(shown->min, limit.min), glm::min(shown->max, limit.max)};
  };
  clip({Vec2(0), Screen::Size()});
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    const CanvasNode node = CanvasNode::Of(*at);
    // The object's own mask counts too. A mask without screen bounds falls back to the current
    // rectangle, and so trims nothing.
    if (node.isMask) clip(Inspection::ScreenRect(*at).value_or(*shown));
    // A canvas sorted apart ends the climb once its own mask has been applied, so masks higher up
    // do not trim the object.
    if (node.isSortedApart) break;
  }
  return shown->Size().x >= 0 && shown->Size().y >= 0 ? shown : std::nullopt;
}

SceneObject* TargetOf(const SceneObject& object) {
  return Pointer::TargetOf(object.GetTransform().Object());
}

}  // namespace

std::optional<Rect> Inspection::ScreenRect(const SceneObject& object) {
  const Canvas* root = object.HasRect() ? Canvas::RootOf(object) : nullptr;
  if (root == nullptr) return std::nullopt;
  return ScreenBounds(*root, object.GetRect());
}

bool Inspection::IsVisible(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  const Canvas* root = object.HasRect() ? Canvas::RootOf(object) : nullptr;
  if (root == nullptr) return true;
  if (Camera* camera = root->WorldCamera()) {
    // A world canvas counts as seen when its camera is not orthographic; in another mode the
    // canvas's camera must be in the visible list.
    const bool isSeen = root->Mode() == CanvasMode::World
                            ? !camera->IsOrthographic()
                            : std::ranges::count(Camera::Visible(), camera) > 0;
    if (!isSeen) return false;
  }
  const CanvasNode all = CanvasNode::Accumulated(object);
  // An x scale of zero flattens the bounds, yet ShownRect accepts a size of zero, hence the
  // separate test.
  return all.isShown && all.alpha >= kFaintestAlpha && ShownRect(object) &&
         object.GetTransform().Scale().x != 0;
}

std::optional<std::string> Inspection::TextOf(const SceneObject& object) {
  const Text* text = object.Get<Text>();
  if (text == nullptr || !text->Enabled()) return std::nullopt;
  return text->GetText();
}

std::optional<Rect> Inspection::WordsRect(const SceneObject& object) {
  const Text* text = object.Get<Text>();
  const Canvas* root = object.HasRect() ? Canvas::RootOf(object) : nullptr;
  if (text == nullptr || !text->Enabled() || root == nullptr) return std::nullopt;
  const std::optional<Rect> words = text->WordsRect();
  if (!words) return std::nullopt;
  return ScreenBounds(*root, object.GetRect(), *words);
}

bool Inspection::TakesTaps(const SceneObject& object) {
  const SceneObject* target = TargetOf(object);
  return target != nullptr && target->Get<PointerHandler>() != nullptr;
}

std::optional<Vec2> Inspection::TapPoint(const SceneObject& object) {
  const std::optional<Rect> shown = ShownRect(object);
  return shown ? std::optional(shown->Center()) : std::nullopt;
}

bool Inspection::IsTappable(const SceneObject& object) {
  if (!IsVisible(object) || !TakesTaps(object)) return false;
  // TakesTaps has already established that this target and its handler exist, so both are used
  // below without a null test.
  const SceneObject* target = TargetOf(object);
  const std::optional<Vec2> point = TapPoint(object);
  return point && Pointer::TargetAt(*point) == target &&
         target->Get<PointerHandler>()->AcceptsTaps();
}

}  // namespace paws
