#pragma once

#include <deque>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/di/di_container.h"
#include "framework/windows/window_types.h"

namespace paws {

class BlackoutComponent;
class ICommandManager;
class IMessageBus;
class IWindowFactory;
class SceneObject;

/// Opens and closes modal windows, which stack up on named layers.
class IWindowSystem {
 public:
  virtual ~IWindowSystem() = default;

  /// Hides the open windows of its layer and those above, or with `closePrevious` closes them.
  /// Does nothing for a presenter that `WindowsStorage` does not know.
  template <class TPresenter>
  void OpenWindow(bool closePrevious, bool enableBlackout, const IWindowArgs* args = nullptr) {
    Open(typeid(TPresenter), closePrevious, enableBlackout, args);
  }
  /// Closes it if it is the top of its layer, and in any case every window of the layers above.
  virtual void CloseWindow(IWindowPresenter& presenter) = 0;

 private:
  virtual void Open(const std::type_info& presenter, bool closePrevious, bool enableBlackout,
                    const IWindowArgs* args) = 0;
};

class WindowsSystem final : public Tracked,
                            public IWindowSystem,
                            public IInitializable,
                            public IDisposable {
 public:
  using Interfaces = TypeList<IWindowSystem>;
  void Introduce(Injector& inject);

  void Initialize() override;
  void Dispose() override;
  void CloseWindow(IWindowPresenter& presenter) override;

 private:
  struct WindowOpenParameters {
    Ref<IWindowPresenter> presenter;
    bool needBlackout = false;
  };
  struct Layer {
    std::string name;
    /// The last is the top.
    std::vector<Ref<IWindowPresenter>> windows;
  };
  using LayerIterator = std::vector<Layer>::iterator;

  void Open(const std::type_info& presenter, bool closePrevious, bool enableBlackout,
            const IWindowArgs* args) override;
  void OnCloseWindow(const CloseWindowMessage& message);
  /// Logs an error and returns the end when the window's layer is not configured.
  LayerIterator FindLayer(const IWindowPresenter& presenter);
  void Cover(Layer& layer, bool closePrevious, ICommandManager& batch);
  /// Null stands for the windows that were destroyed from outside.
  void Forget(Layer& layer, const IWindowPresenter* presenter);
  void AddToQueue(std::shared_ptr<ICommandManager> batch);
  void OnBatchFinished(ICommandManager& batch);
  void UpdateQueue();
  void UpdateBlackout();
  SceneObject* Root();
  void SetBlackout(bool active, std::string_view layer);

  IWindowFactory* _windowFactory = nullptr;
  IMessageBus* _messageBus = nullptr;
  /// Lowest first.
  std::vector<Layer> _layers;
  std::vector<WindowOpenParameters> _openedWindows;
  std::deque<std::shared_ptr<ICommandManager>> _commandsQueue;
  std::shared_ptr<ICommandManager> _currentCommands;
  Ref<SceneObject> _root;
  Ref<BlackoutComponent> _blackout;
};

}  // namespace paws
