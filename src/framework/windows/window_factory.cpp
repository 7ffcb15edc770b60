/*
 * Instantiates the window root, the blackout and the windows from templates. A new window gets its
 * presenter through the `attach` function of its registration, then its layer, and is handed over
 * inactive. Showing it is left to the caller.
 */
#include "framework/windows/window_factory.h"

#include "framework/helpers/rect_transform_extensions.h"
#include "framework/windows/layers_config.h"
#include "platform/content/template.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace paws {

void BlackoutComponent::SetLayer(std::string_view layer) {
  auto& canvas = Object().Require<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingLayer(std::string(layer.empty() ? SortingLayers::kDefault : layer));
}

SceneObject* WindowFactory::GetRoot() {
  const Template root = Template::Find("Prefabs/Windows/WindowsRoot");
  if (!root) return nullptr;
  auto& canvas = root.Instantiate<Canvas>();
  canvas.SetWorldCamera(Camera::Main());
  Arranged::ArrangeAll();  // the first window measures itself against it
  return &canvas.Object();
}

// Also returns null when the copy has no `BlackoutComponent`.
BlackoutComponent* WindowFactory::GetBlackout(SceneObject* parent) {
  const Template blackout = Template::Find("Prefabs/Windows/Blackout");
  if (!blackout) return nullptr;
  SceneObject& copy = blackout.Instantiate(parent);
  RectTransformExtensions::Stretch(copy.GetRect());
  // First among its siblings, so the windows under the same parent come after it.
  copy.SetSiblingIndex(0);
  return copy.Get<BlackoutComponent>();
}

IWindowPresenter* WindowFactory::CreateWindow(const WindowCreateInfo& info, SceneObject* parent,
                                              const IWindowArgs* args) {
  if (info.templatePath.empty()) return nullptr;
  SceneObject& copy = Template::Load(info.templatePath).Instantiate(parent);
  IWindowPresenter* presenter = info.attach(copy, info.layerName, args);
  // The copy exists by now, so it has to be destroyed or it would stay in the scene without a
  // presenter.
  if (presenter == nullptr) {
    Log::Error("The window {} lacks the view it is registered with.", info.templatePath);
    copy.Destroy();
    return nullptr;
  }
  presenter->SetWindowLayer();
  // `WindowPresenter` activates it again when the view reports that its opening has started.
  presenter->SetWindowActive(false);
  return presenter;
}

}  // namespace paws
