#pragma once

#include <string_view>

#include "framework/di/di_container.h"
#include "framework/windows/windows_storage.h"

namespace paws {

/// Dims what lies behind the top window. Its object needs a canvas.
class BlackoutComponent final : public Component {
 public:
  void SetActive(bool active) { Object().SetActive(active); }
  /// An empty name means the default layer.
  void SetLayer(std::string_view layer);
};

/// Makes windows from templates. The root and the blackout are null when theirs is missing.
class IWindowFactory {
 public:
  virtual ~IWindowFactory() = default;

  /// A new canvas for windows, drawn through the main camera.
  virtual SceneObject* GetRoot() = 0;
  virtual BlackoutComponent* GetBlackout(SceneObject* parent) = 0;
  /// An inactive window, whose view owns the presenter; null for an empty `info`.
  virtual IWindowPresenter* CreateWindow(const WindowCreateInfo& info, SceneObject* parent,
                                         const IWindowArgs* args) = 0;
};

class WindowFactory final : public IWindowFactory {
 public:
  using Interfaces = TypeList<IWindowFactory>;

  SceneObject* GetRoot() override;
  BlackoutComponent* GetBlackout(SceneObject* parent) override;
  IWindowPresenter* CreateWindow(const WindowCreateInfo& info, SceneObject* parent,
                                 const IWindowArgs* args) override;
};

}  // namespace paws
