/*
 * Turns pointer positions into handler calls on scene objects. A press finds the topmost graphic,
 * then climbs to the nearest ancestors with handlers and stores them in the one file-wide gesture.
 * Moves and the release go to those stored objects, wherever the pointer is by then. Hit testing
 * runs from the front canvas to the back and, within a canvas, from the last child to the first.
 */
#include "platform/ui/pointer.h"

#include <algorithm>
#include <ranges>
#include <tuple>
#include <vector>

#include "platform/core/reversed.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/main_loop.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_node.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"

namespace paws {
namespace {

/// Reference units to one notch of the wheel.
constexpr float kWheelStep = 140;

// The press picks both objects. `pressed` becomes null once a drag on a different object takes
// over, and `hasLeftPress` stays true even if the pointer comes back.
struct Gesture {
  Vec2 pressPosition{0};
  Ref<SceneObject> pressed;  // hears down, up and click
  Ref<SceneObject> dragged;
  bool isDragging = false;
  bool hasLeftPress = false;  // has been further from it than the drag threshold
};

Vec2 pointerPosition{0};
std::optional<Gesture> gesture;

/// The screen canvases that are drawn, frontmost first.
std::vector<const Canvas*> CanvasesFromTheFront() {
  // Canvases rank by camera, then layer, then order. An overlay canvas whose camera is not in the
  // list gets the end index, for example 2 with two cameras, so it ranks in front of them all. The
  // sort is stable and the result is read backwards, so of two equal canvases the later one in
  // Drawable::All comes first.
  const std::vector<Camera*> cameras = Camera::Visible();
  std::vector<std::pair<std::tuple<ptrdiff_t, int, int>, const Canvas*>> ranked;
  for (const Drawable* drawable : Drawable::All()) {
    const auto* canvas = dynamic_cast<const Canvas*>(drawable);
    if (canvas == nullptr || canvas->Mode() == CanvasMode::World) continue;
    const DrawPlacement place = canvas->Placement();
    const auto camera = std::ranges::find(cameras, place.camera);
    if (place.space != DrawSpace::Overlay && camera == cameras.end()) continue;
    ranked.push_back({{camera - cameras.begin(), place.sortingLayer, place.sortingOrder}, canvas});
  }
  std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
  std::vector<const Canvas*> canvases;
  for (const auto& entry : Reversed(ranked)) canvases.push_back(entry.second);
  return canvases;
}

// Finds the frontmost hit at or below `object`. Children are tried before the object's own
// graphic, so they win over it. A child may be hit outside its parent's rectangle unless the
// parent is a mask, which rejects its whole subtree there.
SceneObject* HitWithin(SceneObject& object, bool isMask, Vec3 world) {
  const auto local = object.HasRect() ? ToRectSpace(object.GetRect(), world) : std::nullopt;
  const bool isInside = local && object.GetRect().LocalRect().Contains(*local);
  if (isMask && !isInside) return nullptr;
  for (SceneObject* child : Reversed(object.Children())) {
    if (!child->ActiveSelf()) continue;
    const CanvasNode node = CanvasNode::Of(*child);
    if (!node.isShown || !node.takesHits || node.isSortedApart) continue;
    if (SceneObject* hit = HitWithin(*child, node.isMask, world)) return hit;
  }
  // Looking up the graphic only when the point is inside also guarantees that `local` holds a
  // value when IsHitAt reads it.
  const Graphic* graphic = isInside ? object.Get<Graphic>() : nullptr;
  const bool isHit =
      graphic && graphic->Enabled() && graphic->RaycastTarget() && graphic->IsHitAt(*local);
  return isHit ? &object : nullptr;
}

// Lists the active handlers of one kind on this object alone. A component that is also a
// DragHandler counts only while it wants the pointer, even when PointerHandler is asked for. A
// Slider that is not interactable is thus passed over for both kinds, and its presses reach an
// ancestor.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject* object) {
  std::vector<Ref<Component>> handlers;
  if (object == nullptr) return handlers;
  for (const auto& component : object->Components()) {
    if (!component->IsActiveAndEnabled() || !dynamic_cast<Handler*>(component.get())) continue;
    const auto* draggable = dynamic_cast<DragHandler*>(component.get());
    if (draggable == nullptr || draggable->WantsPointer()) handlers.emplace_back(component.get());
  }
  return handlers;
}

/// `object` or its nearest ancestor with one of these kinds of handler.
template <class... Handlers>
SceneObject* NearestWith(SceneObject* object) {
  while (object != nullptr && (HandlersOn<Handlers>(object).empty() && ...)) {
    object = object->Parent();
  }
  return object;
}

// Works from a list made before the first call. Each entry is checked again just before its turn,
// since an earlier handler may have destroyed or disabled it. A null object gives an empty list,
// so nothing is sent.
template <class Handler>
void Send(SceneObject* object, void (Handler::*callback)(const PointerEvent&),
          const PointerEvent& event) {
  for (const Ref<Component>& component : HandlersOn<Handler>(object)) {
    if (!component || !component->IsActiveAndEnabled()) continue;
    Guarded(object, [&] { (dynamic_cast<Handler&>(*component).*callback)(event); });
  }
}

// Needs a gesture in progress, as it reads the press position from it. The hit is looked up afresh
// on each call.
PointerEvent EventNow() {
  return {pointerPosition, gesture->pressPosition, Pointer::HitTest(pointerPosition)};
}

}  // namespace

void Pointer::Press(Vec2 position) {
  // There is one gesture at a time, so a second press first ends the earlier one at the last known
  // position.
  if (gesture) Release(pointerPosition);
  pointerPosition = position;
  gesture.emplace().pressPosition = position;
  const PointerEvent event = EventNow();
  // Drag handlers count here too, so that one nearer to the hit keeps the press from a pointer
  // handler above it.
  gesture->pressed = NearestWith<PointerHandler, DragHandler>(event.hit);
  gesture->dragged = NearestWith<DragHandler>(event.hit);
  Send(gesture->pressed, &PointerHandler::OnPointerDown, event);
}

void Pointer::Move(Vec2 position) {
  // The position is stored even without a gesture, so Position stays current while nothing is
  // pressed.
  if (std::exchange(pointerPosition, position) == position || !gesture) return;
  // The threshold is in reference units and the positions are in pixels: at a screen scale of 1.5,
  // 20 units make 30 pixels.
  const float threshold = kDragThreshold * Canvas::ScreenScale();
  if (glm::distance(position, gesture->pressPosition) > threshold) gesture->hasLeftPress = true;
  if (!gesture->hasLeftPress || !gesture->dragged) return;

  const PointerEvent event = EventNow();
  if (!std::exchange(gesture->isDragging, true)) {
    // Clearing `pressed` as its OnPointerUp goes out keeps Release from sending it a second one or
    // a click.
    if (gesture->pressed != gesture->dragged) {
      Send(std::exchange(gesture->pressed, nullptr), &PointerHandler::OnPointerUp, event);
    }
    Send(gesture->dragged, &DragHandler::OnBeginDrag, event);
  }
  Send(gesture->dragged, &DragHandler::OnDrag, event);
}

void Pointer::Release(Vec2 position) {
  // Moving first lets a drag begin, or take its last step, at the release point. The handlers this
  // calls may end the gesture themselves, hence the check that follows.
  Move(position);
  if (!gesture) return;
  const PointerEvent event = EventNow();
  // The gesture is cleared before the handlers hear of the release, so IsPressed is already false
  // for them and a press they start is not wiped out.
  const Gesture ended = *std::exchange(gesture, std::nullopt);
  SceneObject* under = NearestWith<PointerHandler, DragHandler>(event.hit);
  // A squashed button may have shrunk from under a finger that never moved.
  const bool isClick = !ended.isDragging && (!ended.hasLeftPress || under == ended.pressed);
  Send(ended.pressed, &PointerHandler::OnPointerUp, event);
  if (isClick) Send(ended.pressed, &PointerHandler::OnPointerClick, event);
  if (ended.isDragging) Send(ended.dragged, &DragHandler::OnEndDrag, event);
}

void Pointer::Scroll(Vec2 position, float notches) {
  const SceneObject* hit = HitTest(position);
  if (auto* view = hit != nullptr ? hit->GetInParents<ScrollView>() : nullptr) {
    // One notch forward lowers the offset by 140 units; ScrollTo stops it at either end.
    view->ScrollTo(view->Offset() - notches * kWheelStep);
  }
}

bool Pointer::IsPressed() { return gesture.has_value(); }

Vec2 Pointer::Position() { return pointerPosition; }

SceneObject* Pointer::HitTest(Vec2 position) {
  if (!Rect{Vec2(0), Screen::Size()}.Contains(position)) return nullptr;
  for (const Canvas* canvas : CanvasesFromTheFront()) {
    SceneObject& object = canvas->Object();
    SceneObject* hit =
        HitWithin(object, CanvasNode::Of(object).isMask, canvas->ScreenToWorld(position));
    if (hit == nullptr) continue;
    // HitWithin tests only the nodes below the canvas object, so that object's own state is tested
    // here. A canvas that fails does not block the ones behind it.
    const CanvasNode all = CanvasNode::Accumulated(object);
    if (all.isShown && all.takesHits) return hit;
  }
  return nullptr;
}

SceneObject* Pointer::TargetAt(Vec2 position) {
  return NearestWith<PointerHandler, DragHandler>(HitTest(position));
}

SceneObject* Pointer::TargetOf(SceneObject& object) {
  return NearestWith<PointerHandler, DragHandler>(&object);
}

Vec2 Pointer::ToLocal(const RectTransform& rect, Vec2 position) {
  const Canvas* root = Canvas::RootOf(rect.Object());
  // Without a root canvas the position is taken as a world point at depth zero.
  const Vec3 world = root != nullptr ? root->ScreenToWorld(position) : Vec3(position, 0);
  return ToRectSpace(rect, world).value_or(Vec2(0));
}

}  // namespace paws
