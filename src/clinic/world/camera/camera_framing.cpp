/*
 * Slides the camera's lens so that the nearest room's back wall stays between the display's bars,
 * and fades world labels that a control would cover. Each late update of CameraFraming first
 * measures the visible buttons and then works out the shift. Its findings go into two variables
 * shared by the whole file, which GivesWayToDisplay reads through the static functions. Labels may
 * update before the camera does, so they can be working with the previous frame's values.
 */
#include "clinic/world/camera/camera_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "clinic/world/camera/camera_controller.h"
#include "clinic/world/level/level.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/zones/zone.h"
#include "platform/content/schema.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_node.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

constexpr float kLabelFadeSeconds = 0.15F;

/// Where the display's controls were last frame, in screen pixels.
std::vector<Rect> controls;
/// Whether the clinic was drawn through the framed camera last frame.
bool isFraming = false;

Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Rectangles that merely touch do not overlap: one ending at x = 100 is clear of one starting
// there.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// An active control that has faded to nothing counts as unseen, so it hides no label.
bool IsSeen(const SceneObject& object) {
  const CanvasNode all = CanvasNode::Accumulated(object);
  return object.ActiveInHierarchy() && all.isShown && all.alpha > 0;
}

/// The screen bounds of an object and of whatever shows below it.
Rect ShownBounds(const Canvas& root, const SceneObject& object) {
  // The object's own rectangle always counts. A child that is not seen is left out together with
  // everything below it, while a caption reaching beyond its button widens the result.
  Rect bounds = ScreenBounds(root, object.GetRect());
  for (const SceneObject* child : object.Children()) {
    if (child->ActiveSelf() && child->HasRect() && IsSeen(*child)) {
      bounds = Union(bounds, ShownBounds(root, *child));
    }
  }
  return bounds;
}

}  // namespace

void CameraFraming::Describe(Schema<CameraFraming>& schema) {
  schema.Field("hudCanvas", &CameraFraming::_hudCanvas).Required();
  schema.Field("displays", &CameraFraming::_displays);
  schema.Field("topBar", &CameraFraming::_topBar).AtLeast(0);
  schema.Field("bottomBar", &CameraFraming::_bottomBar).AtLeast(0);
  schema.Field("backWallFrom", &CameraFraming::_backWallFrom);
  schema.Field("backWallTo", &CameraFraming::_backWallTo);
  schema.Field("wallMargin", &CameraFraming::_wallMargin).AtLeast(0);
  schema.Field("groundAhead", &CameraFraming::_groundAhead).AtLeast(0).AtMost(0.5F);
}

// At 2 pixels to the unit a bottom bar of 450 units ends 900 pixels up. On a screen 2400 pixels
// high, a top bar of 250 units puts the band's top at 1900.
float CameraFraming::BandBottom() const { return _bottomBar * _hudCanvas->UnitPixels(); }

float CameraFraming::BandTop() const {
  return static_cast<float>(Screen::Height()) - _topBar * _hudCanvas->UnitPixels();
}

const Zone* CameraFraming::NearestRoom() const {
  const Transform* target = CameraController::MainTarget();
  const Level* level = LevelController::CurrentLevel();
  if (target == nullptr || level == nullptr) return nullptr;
  const Zone* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const Zone* zone : level->Zones()) {
    // Only the distance along x counts, so a room's depth has no influence. At equal distances the
    // room listed first wins.
    const float distance = std::abs(zone->GetTransform().Position().x - target->Position().x);
    if (distance < nearestDistance) {
      nearest = zone;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool CameraFraming::IsCoveredByDisplay(const Rect& screenRect) {
  return std::ranges::any_of(controls,
                             [&](const Rect& control) { return Overlap(control, screenRect); });
}

void CameraFraming::MeasureControls() {
  controls.clear();
  for (const Button* button : Button::Enabled()) {
    const SceneObject& object = button->Object();
    if (!object.HasRect()) continue;
    // Empty entries in the list are skipped, and a button outside all the listed displays is no
    // control.
    const auto display = std::ranges::find_if(_displays, [&](const Ref<Canvas>& display) {
      return display != nullptr && object.IsWithin(display->Object());
    });
    if (display != _displays.end() && (*display)->IsActiveAndEnabled() && IsSeen(object)) {
      controls.push_back(ShownBounds(**display, object));
    }
  }
}

bool CameraFraming::IsFraming() { return isFraming; }

void CameraFraming::OnDisabled() {
  isFraming = false;
  controls.clear();
}

void CameraFraming::OnLateUpdate() {
  auto& camera = Object().Require<Camera>();
  // Behind the puzzle the clinic is not drawn, and its labels have nothing to give way to.
  isFraming = Camera::Main() == &camera;
  if (!isFraming) return;
  MeasureControls();
  // LensShift projects points through this camera and expects it unshifted. Without the reset,
  // last frame's shift would be counted into the new one.
  camera.SetLensShift(Vec2(0));
  camera.SetLensShift(LensShift(camera));
}

Vec2 CameraFraming::LensShift(const Camera& camera) const {
  const Vec2 screen = Screen::Size();
  const Vec2 middle = screen / 2.0F;
  const float bottom = BandBottom();
  const float top = BandTop();
  // Moves the middle of the view to the middle of the band: for a band from 900 to 1900 on a
  // screen of 2400 that is 1400 - 1200 = 200.
  Vec2 shift{0, (bottom + top) / 2 - middle.y};
  const Zone* room = NearestRoom();
  if (room == nullptr) return shift;
  const Vec3 west = camera.WorldToScreenPoint(room->GetTransform().TransformPoint(_backWallFrom));
  const Vec3 east = camera.WorldToScreenPoint(room->GetTransform().TransformPoint(_backWallTo));
  // A point level with or behind the camera has no usable screen position, so only the centring on
  // the band remains.
  if (west.z <= 0 || east.z <= 0) return shift;

  // The player keeps some ground ahead of them in every direction.
  const Vec2 leeway = Vec2(screen.x, top - bottom) * (0.5F - _groundAhead);
  const float margin = _wallMargin * _hudCanvas->UnitPixels();
  const float wallTop = std::max(west.y, east.y);
  // The inner minimum lowers the view until the wall clears the top bar, and the outer maximum
  // limits that. With the band above, a leeway of 200 and a margin of 24, a wall top at 1750 gives
  // 1900 - 24 - 1750 = 126. One at 2000 would need -124 but gets 0, the lowest shift allowed, and
  // stays partly under the bar.
  shift.y =
      std::max((bottom + top) / 2 - leeway.y - middle.y, std::min(shift.y, top - margin - wallTop));
  // Sideways only while the wall is in sight, lest the view swing about far from it.
  if (wallTop + shift.y < screen.y) {
    // A wall end beyond the left margin pushes right, one beyond the right margin pushes left.
    // West at -50 with a margin of 24 gives 74; an end that is already inside adds nothing.
    const float fromWest = std::max(0.0F, margin - west.x);
    const float fromEast = std::min(0.0F, screen.x - margin - east.x);
    shift.x = std::clamp(fromWest + fromEast, -leeway.x, leeway.x);
  }
  return shift;
}

void GivesWayToDisplay::Describe(Schema<GivesWayToDisplay>& /*schema*/) {}

void GivesWayToDisplay::OnLateUpdate() {
  if (!CameraFraming::IsFraming()) return;
  const Canvas* root = Canvas::RootOf(Object());
  if (root == nullptr || !Object().HasRect()) return;
  // A text gives way only where its words are.
  const Text* text = Object().Get<Text>();
  // Falls back to the whole rectangle when the object has no text or the text reports no words.
  const std::optional<Rect> words = text != nullptr ? text->WordsRect() : std::nullopt;
  const Rect shown = words ? ScreenBounds(*root, Object().GetRect(), *words)
                           : ScreenBounds(*root, Object().GetRect());
  const bool isCovered = CameraFraming::IsCoveredByDisplay(shown);
  // A fade starts only when the answer changes; otherwise a covered label would start a new one
  // every frame.
  if (std::exchange(_isHidden, isCovered) == isCovered) return;
  Object().Require<CanvasGroup>().Fade(isCovered ? 0 : 1, kLabelFadeSeconds);
}

}  // namespace paws::clinic
