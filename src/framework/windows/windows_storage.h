#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/mvp/view.h"
#include "framework/windows/window_types.h"

namespace paws {

/// How to make one kind of window.
struct WindowCreateInfo {
  /// Gives the view on a copy of the template its presenter; null when the copy has no such view.
  using Attach = IWindowPresenter* (*)(SceneObject& copy, const std::string& layer,
                                       const IWindowArgs* args);

  bool operator==(const WindowCreateInfo&) const = default;

  std::string layerName;
  std::string templatePath;
  Attach attach = nullptr;
};

/// The registry of windows by presenter type. It lasts as long as the process.
class WindowsStorage {
 public:
  /// `templateName` is relative to "Prefabs/Windows". Registering again replaces the entry.
  template <class TPresenter, class TWindow>
  static void Register(std::string_view templateName, std::string_view layerName) {
    Store(typeid(TPresenter), templateName, layerName, &Attach<TPresenter, TWindow>);
  }

  /// Empty for a presenter that was never registered.
  static WindowCreateInfo GetWindowInfo(const std::type_info& presenter);

 private:
  template <class TPresenter, class TWindow>
  static IWindowPresenter* Attach(SceneObject& copy, const std::string& layer,
                                  const IWindowArgs* args) {
    View* window = copy.Get<TWindow>();
    if (window == nullptr) return nullptr;
    window->Initialize();
    return &window->Attach<TPresenter>(layer, args);
  }
  static void Store(const std::type_info& presenter, std::string_view templateName,
                    std::string_view layerName, WindowCreateInfo::Attach attach);
};

}  // namespace paws
