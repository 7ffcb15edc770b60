/*
 * Draws the scene objects under a canvas and fits the canvas to the screen or to a camera's view.
 * The outermost canvas decides mode, camera and match for those nested in it, so most questions go
 * through Root first. Only an outermost canvas outside World mode covers the screen: it enlists
 * with Arranged, and Arrange resizes it when the fitting changes. Drawing walks down the
 * hierarchy, multiplying group alpha and nesting clips, and leaves out canvases that are sorted
 * apart, which are drawn on their own.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/content/schema.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_node.h"
#include "platform/ui/graphic.h"

namespace paws {
namespace {

// Ordered from back to front: a name's index becomes the layer number in Placement.
constexpr std::array<std::string_view, 4> kSortingLayers{"Default", "Main", "Popup", "Top"};
/// How far ahead of its camera a canvas stands, in world units.
constexpr float kPlaneDistance = 10;

std::optional<int> FindLayer(std::string_view name) {
  const auto* found = std::ranges::find(kSortingLayers, name);
  if (found == kSortingLayers.end()) return std::nullopt;
  return static_cast<int>(found - kSortingLayers.begin());
}

/// `alpha` already includes that of the object's own group.
void DrawTree(DrawList& list, const SceneObject& object, bool isMask, float alpha) {
  // Alpha only multiplies on the way down, so nothing below could show either.
  if (alpha <= 0) return;
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic == nullptr || !graphic->Enabled() || !object.HasRect()) continue;
    list.SetTransform(object.GetTransform().LocalToWorld());
    graphic->Draw(list, alpha);
  }
  // Pushed after the object's own graphics, so a mask clips its children but not itself. The
  // transform is set again because an object without a drawn graphic has not set it yet.
  if (isMask) {
    list.SetTransform(object.GetTransform().LocalToWorld());
    list.PushClip(object.GetRect().LocalRect());
  }
  for (const SceneObject* child : object.Children()) {
    if (!child->ActiveSelf()) continue;
    const CanvasNode node = CanvasNode::Of(*child);
    // A child sorted apart is skipped with all below it, which also keeps it out of this clip.
    // Alphas multiply: a group at 0.5 inside another at 0.5 draws at 0.25.
    if (node.isShown && !node.isSortedApart)
      DrawTree(list, *child, node.isMask, alpha * node.alpha);
  }
  if (isMask) list.PopClip();
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
  schema.Field("mode", &Canvas::_mode);
  schema.Field("camera", &Canvas::_camera);
  schema.Field("sortingLayer", &Canvas::_sortingLayer);
  schema.Field("sortingOrder", &Canvas::_sortingOrder);
  schema.Field("overrideSorting", &Canvas::_overrideSorting);
  schema.Field("faceCamera", &Canvas::_faceCamera);
  schema.Field("onTop", &Canvas::_onTop);
  schema.Check([](const Canvas& canvas) { return FindLayer(canvas._sortingLayer).has_value(); },
               "sortingLayer must be Default, Main, Popup or Top");
}

Canvas* Canvas::RootOf(const SceneObject& object) {
  Canvas* root = nullptr;
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    // Keeps climbing after a match, so the topmost canvas wins.
    if (auto* canvas = at->Get<Canvas>()) root = canvas;
  }
  return root;
}

float Canvas::ScreenScale() {
  const Vec2 scale = Vec2(Screen::Size()) / kReferenceSize;
  // The smaller ratio keeps the whole reference size on screen: 1080 by 2400 gives 1 and 1.25,
  // hence 1.
  return std::min(scale.x, scale.y);
}

float Canvas::ScreenScale(float match) {
  // A blend of the two in proportion, so that halfway is as far from either.
  const Vec2 scale = Vec2(Screen::Size()) / kReferenceSize;
  // Mixing logarithms gives a geometric blend: ratios 1 and 4 meet halfway at 2, not 2.5. Both
  // screen sides must be above zero.
  return std::exp(glm::mix(std::log(scale.x), std::log(scale.y), match));
}

void Canvas::SetMatch(std::optional<float> match) {
  _match = match;
  // Refits at once rather than at the next layout stage, so the new size can be read straight
  // away.
  if (IsActiveAndEnabled()) Arrange();
}

float Canvas::UnitPixels() const {
  const Canvas& root = Root();
  return root._match ? ScreenScale(*root._match) : ScreenScale();
}

Camera* Canvas::WorldCamera() const {
  const Canvas& root = Root();
  if (root._mode == CanvasMode::Overlay) return nullptr;
  Camera* camera = root._camera ? root._camera.Get() : Camera::Main();
  // A World canvas accepts any camera, even none. In Camera mode one that is missing or not
  // orthographic yields null, and the canvas then behaves as an overlay.
  const bool suits = root._mode == CanvasMode::World || (camera && camera->IsOrthographic());
  return suits ? camera : nullptr;
}

void Canvas::SetWorldCamera(Camera* camera) {
  _camera = camera;
  if (IsActiveAndEnabled()) Arrange();
}

void Canvas::SetOverrideSorting(bool overrideSorting) {
  _overrideSorting = overrideSorting;
  // An outermost canvas stays drawn whatever the flag says, because IsSorted holds for it anyway.
  if (IsActiveAndEnabled()) SetDrawn(IsSorted());
}

bool Canvas::IsSorted() const { return _overrideSorting || &Root() == this; }

Vec2 Canvas::WorldToScreen(Vec3 world) const {
  const Camera* camera = WorldCamera();
  // Without a camera, world units are screen pixels, so the point passes through and only loses
  // its depth.
  return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  const Camera* camera = WorldCamera();
  return camera != nullptr ? camera->ScreenToWorldPoint({screen, kPlaneDistance}) : Vec3(screen, 0);
}

DrawPlacement Canvas::Placement() const {
  const Canvas& root = Root();
  DrawPlacement placement;
  // SetSortingLayer accepts any text, so an unknown name can get here and falls back to the first
  // layer.
  placement.sortingLayer = FindLayer(_sortingLayer).value_or(0);
  placement.sortingOrder = _sortingOrder;
  placement.unitScale = root.GetTransform().Scale().y;
  // Space, camera and onTop follow the root, while layer, order and position are this canvas's
  // own.
  if (root._mode == CanvasMode::World) {
    placement.space = DrawSpace::World;
    placement.position = GetTransform().Position();
    placement.onTop = root._onTop;
  } else if (const Camera* camera = root.WorldCamera()) {
    placement.space = DrawSpace::Camera;
    placement.camera = camera;
  }
  return placement;
}

void Canvas::Draw(DrawList& list) {
  if (_faceCamera) {
    if (const Camera* camera = WorldCamera()) {
      // Turned before the walk below, which reads the transforms.
      GetTransform().SetRotation(camera->GetTransform().Rotation());
    }
  }
  // The walk starts at this object, so whatever its ancestors hide or fade has to be gathered
  // beforehand.
  const CanvasNode all = CanvasNode::Accumulated(Object());
  if (all.isShown) DrawTree(list, Object(), CanvasNode::Of(Object()).isMask, all.alpha);
}

// The search starts at the canvas's own object, so it finds at least this canvas and the pointer
// is not null.
const Canvas& Canvas::Root() const { return *RootOf(Object()); }

void Canvas::OnCreated() {
  // Even a canvas that starts disabled has its size, so that what is in it can be measured.
  _coversScreen = _mode != CanvasMode::World && &Root() == this;
  Arrange();
}

void Canvas::OnEnabled() {
  // Repeated because the canvas may have gained or lost an outer canvas since it was created.
  OnCreated();
  SetArranged(_coversScreen);
  SetDrawn(IsSorted());
}

void Canvas::OnDisabled() {
  SetArranged(false);
  SetDrawn(false);
}

bool Canvas::Arrange() {
  if (!_coversScreen) return false;
  const Vec2 screen = Screen::Size();
  const Camera* camera = _mode == CanvasMode::Camera ? WorldCamera() : nullptr;
  const Vec3 centre = camera != nullptr
                          ? camera->ScreenToWorldPoint({screen * 0.5F, kPlaneDistance})
                          : Vec3(screen * 0.5F, 0);
  // World units to one screen pixel at the canvas's distance; an overlay has one to one.
  const float pixel = camera != nullptr ? camera->HeightAt(kPlaneDistance) / screen.y : 1;
  const float unit = UnitPixels();
  // The size is in reference units and the scale turns them into world units. On a 2160 by 3840
  // overlay the unit is 2 pixels, so the size is 1080 by 1920 and the scale 2. A camera whose view
  // is 19.2 high there makes a pixel 0.005 and the scale 0.01.
  const Fitting fitting{screen / unit, centre, pixel * unit};
  // Reporting no change for an equal fitting is what lets ArrangeAll stop its passes early.
  if (fitting == _fitting) return false;
  if (&Root() != this) {  // It has been put under another canvas meanwhile.
    _coversScreen = false;
    return false;
  }
  _fitting = fitting;
  RectTransform& rect = GetRect();
  // With anchors and pivot all at the middle, the size delta is the full size and the position is
  // the centre.
  rect.SetAnchors(Vec2(0.5F), Vec2(0.5F));
  rect.SetPivot(Vec2(0.5F));
  rect.SetSizeDelta(fitting.size);
  rect.SetLocalScale(fitting.scale);
  rect.SetPosition(fitting.centre);
  return true;
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
  schema.Field("alpha", &CanvasGroup::_alpha).AtLeast(0).AtMost(1);
  schema.Field("interactable", &CanvasGroup::_interactable);
  schema.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
  schema.Operation("SetAlpha", &CanvasGroup::SetAlpha);
}

Tween CanvasGroup::Fade(float to, float seconds) {
  // An earlier fade left running would go on writing the same alpha.
  _fade.Kill();
  // Runs as a tint, of which SetColor keeps only the alpha.
  return _fade = Tween::Tint(this, Color().WithAlpha(to), seconds);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    const auto* group = at->Get<CanvasGroup>();
    // One enabled group that is not interactable is enough to refuse, however far up; a disabled
    // group has no say.
    if (group != nullptr && group->Enabled() && !group->_interactable) return false;
  }
  return true;
}

}  // namespace paws
