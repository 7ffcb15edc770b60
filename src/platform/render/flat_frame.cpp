/*
 * Gathers what the shown drawables draw in one frame into three meshes. CollectScreen asks each
 * drawable where it belongs and fills the screen mesh, the cameras' canvases first and the
 * overlays over them. CollectWorld then spends the same list on the two world meshes, unless there
 * is no world to see. The list holds bare pointers, so it is emptied once it has served.
 */
#include "platform/render/flat_frame.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"
#include "platform/render/screen.h"
#include "platform/scene/main_loop.h"

namespace paws {
namespace {

/// The view in which world space is screen pixels.
CameraView OverlayView() {
  // Overlays are not depth tested; the range only has to be wide enough that depth does not clip
  // them.
  constexpr float kDepthRange = 1e6F;
  CameraView view;
  view.size = Screen::Size();
  const Vec2 size = view.size;
  view.projection = glm::orthoLH_NO(0.0F, size.x, 0.0F, size.y, -kDepthRange, kDepthRange);
  view.viewProjection = view.projection;
  return view;
}

}  // namespace

// Takes the list by value, since it filters and sorts its own copy while the caller's serves the
// next call.
void FlatFrame::Add(FlatMesh& mesh, std::vector<Placed> placed, DrawSpace space,
                    const Camera* camera) {
  const CameraView view = camera != nullptr ? camera->GetView() : OverlayView();
  std::erase_if(placed, [&](const Placed& each) {
    return each.placement.space != space ||
           (space == DrawSpace::Camera && each.placement.camera != camera);
  });
  std::ranges::stable_sort(placed, {}, [&](const Placed& each) {
    const DrawPlacement& at = each.placement;
    // Sorts far before near: at 10 and 4 units along the view, the keys are -10 and -4.
    const float nearness = space == DrawSpace::World ? -glm::dot(at.position, view.forward) : 0;
    return std::tuple(at.sortingLayer, at.sortingOrder, nearness);
  });
  for (const Placed& each : placed) {
    mesh.BeginDrawable(space == DrawSpace::World && !each.placement.onTop);
    DrawList list(atlas, mesh, view, each.placement.unitScale);
    Guarded(nullptr, [&] { each.drawable->Draw(list); });
  }
}

void FlatFrame::CollectScreen() {
  // Must come before any drawing, as it may drop the pages that drawn shapes refer to.
  atlas.Tidy();
  world.Reset(Screen::Size());
  overWorld.Reset(Screen::Size());
  screen.Reset(Screen::Size());

  _placed.clear();
  for (Drawable* drawable : Drawable::All()) _placed.push_back({drawable, drawable->Placement()});
  for (const Camera* camera : Camera::Visible()) Add(screen, _placed, DrawSpace::Camera, camera);
  Add(screen, _placed, DrawSpace::Overlay, nullptr);
  if (!SeesWorld()) _placed.clear();
}

bool FlatFrame::SeesWorld() const {
  const Camera* main = Camera::Main();
  return main != nullptr && !main->IsOrthographic() && !screen.CoversScreen();
}

void FlatFrame::CollectWorld() {
  if (SeesWorld()) {
    // Stable, so that ties keep the order in which they were shown.
    const auto onTop = std::stable_partition(
        _placed.begin(), _placed.end(), [](const Placed& each) { return !each.placement.onTop; });
    Add(world, {_placed.begin(), onTop}, DrawSpace::World, Camera::Main());
    Add(overWorld, {onTop, _placed.end()}, DrawSpace::World, Camera::Main());
  }
  _placed.clear();
}

}  // namespace paws
