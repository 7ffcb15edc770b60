/*
 * Keeps a stack of windows for each layer and turns every opening or closing into a batch of
 * commands. Making a command already starts its transition, so the queue orders the waiting for
 * batches, not the start of animations. When a batch finishes, `UpdateQueue` runs the next one,
 * and once none is left it settles the blackout. `_layers` holds the stacks, while
 * `_openedWindows` lists windows across layers in opening order for the blackout. `Initialize`
 * must run first, since a window whose layer is not loaded is not opened.
 */
#include "framework/windows/window_system.h"

#include <algorithm>
#include <ranges>

#include "framework/commands/command_manager.h"
#include "framework/messages/message_bus.h"
#include "framework/windows/layers_config.h"
#include "framework/windows/window_commands.h"
#include "framework/windows/window_factory.h"
#include "platform/core/log.h"
#include "platform/core/reversed.h"

namespace paws {
namespace {

constexpr std::string_view kWindowsLayersConfigPath = "Configs/Windows/LayersConfig";

}  // namespace

void WindowsSystem::Introduce(Injector& inject) { inject(_windowFactory, _messageBus); }

void WindowsSystem::Initialize() {
  _messageBus->AddListener(this, &WindowsSystem::OnCloseWindow);
  auto layers = Resources::Load<LayersConfig>(kWindowsLayersConfigPath).layers;
  // Layers of equal order keep their order in the config: orders 2, 0, 2 give the second, the
  // first, then the third.
  std::ranges::stable_sort(layers, {}, &LayerParameters::order);
  for (const LayerParameters& layer : layers) _layers.push_back({.name = layer.name});
}

void WindowsSystem::Dispose() {
  _messageBus->RemoveListener(this, &WindowsSystem::OnCloseWindow);
  _commandsQueue.clear();
  _currentCommands = nullptr;
}

void WindowsSystem::Open(const std::type_info& presenter, bool closePrevious, bool enableBlackout,
                         const IWindowArgs* args) {
  IWindowPresenter* window =
      _windowFactory->CreateWindow(WindowsStorage::GetWindowInfo(presenter), Root(), args);
  if (window == nullptr) return;
  const auto own = FindLayer(*window);
  if (own == _layers.end()) return;
  _openedWindows.push_back({window, enableBlackout});

  auto batch = std::make_shared<CommandManager>();
  // Starts at the window's own layer and goes up; lower layers are left as they are.
  for (auto layer = own; layer != _layers.end(); ++layer) Cover(*layer, closePrevious, *batch);
  if (enableBlackout) SetBlackout(true, own->name);
  batch->Add(std::make_shared<WindowOpenCommand>(*window));
  // Added only after `Cover`, which with `closePrevious` would forget the new window too, as its
  // state is still `None`.
  own->windows.emplace_back(window);
  AddToQueue(std::move(batch));
}

void WindowsSystem::Cover(Layer& layer, bool closePrevious, ICommandManager& batch) {
  // A copy, because `Forget` erases from the layer's own list during the walk.
  const auto windows = layer.windows;
  for (IWindowPresenter* window : Reversed(windows)) {
    const WindowState state = window == nullptr ? WindowState::Closed : window->State();
    if (state == WindowState::Opening || state == WindowState::Hiding ||
        state == WindowState::Closing) {
      // Windows in the middle of a transition are left to finish it and stay on the stack.
      continue;
    }
    if (closePrevious) {
      if (state == WindowState::Opened) batch.Add(std::make_shared<WindowCloseCommand>(*window));
      Forget(layer, window);
    } else if (state == WindowState::Opened) {
      batch.Add(std::make_shared<WindowHideCommand>(*window));
    }
  }
}

void WindowsSystem::OnCloseWindow(const CloseWindowMessage& message) {
  CloseWindow(*message.presenter);
}

void WindowsSystem::CloseWindow(IWindowPresenter& presenter) {
  const auto own = FindLayer(presenter);
  if (own == _layers.end()) return;
  // Drops destroyed windows first, so that `back()` below is a live one.
  Forget(*own, nullptr);

  auto batch = std::make_shared<CommandManager>();
  if (!own->windows.empty() && own->windows.back() == &presenter) {
    batch->Add(std::make_shared<WindowCloseCommand>(presenter));
    Forget(*own, &presenter);
    if (!own->windows.empty()) {
      // The window underneath comes back. With A below B, closing B starts B's closing and A's
      // opening in one batch; if A is already open, its command has nothing to start.
      batch->Add(std::make_shared<WindowOpenCommand>(*own->windows.back()));
    }
  }
  for (auto layer = own + 1; layer != _layers.end(); ++layer) {
    while (!layer->windows.empty()) {
      IWindowPresenter* window = layer->windows.back();
      // One that is still opening would otherwise stay on screen, on no stack, for good.
      if (window != nullptr &&
          (window->State() == WindowState::Opened || window->State() == WindowState::Opening)) {
        batch->Add(std::make_shared<WindowCloseCommand>(*window));
      }
      // Erases every entry equal to the last, null ones included, so the loop always ends.
      Forget(*layer, window);
    }
  }
  AddToQueue(std::move(batch));
}

WindowsSystem::LayerIterator WindowsSystem::FindLayer(const IWindowPresenter& presenter) {
  const auto layer = std::ranges::find(_layers, presenter.Layer(), &Layer::name);
  if (layer == _layers.end()) Log::Error("Couldn't find layer with name ({})", presenter.Layer());
  return layer;
}

void WindowsSystem::Forget(Layer& layer, const IWindowPresenter* presenter) {
  std::erase(layer.windows, presenter);
  std::erase_if(_openedWindows, [=](const auto& opened) { return opened.presenter == presenter; });
}

void WindowsSystem::AddToQueue(std::shared_ptr<ICommandManager> batch) {
  batch->finished.Add(this, &WindowsSystem::OnBatchFinished);
  _commandsQueue.push_back(std::move(batch));
  // Runs the batch at once if none is executing; otherwise it waits for `OnBatchFinished`.
  UpdateQueue();
}

void WindowsSystem::OnBatchFinished(ICommandManager& batch) {
  batch.finished.Remove(this, &WindowsSystem::OnBatchFinished);
  UpdateQueue();
}

void WindowsSystem::UpdateQueue() {
  if (_commandsQueue.empty()) {
    // Left until the queue is empty, so the blackout isn't switched between batches that follow
    // each other.
    UpdateBlackout();
  } else if (!_currentCommands || !_currentCommands->Executing()) {
    _currentCommands = std::move(_commandsQueue.front());
    _commandsQueue.pop_front();
    _currentCommands->RunSimultaneously();
  }
}

void WindowsSystem::UpdateBlackout() {
  // The newest window that needs a blackout decides its layer. If A needs one and B, opened later,
  // does not, the blackout stays on A's layer.
  for (const auto& [window, needBlackout] : Reversed(_openedWindows)) {
    if (window && needBlackout) return SetBlackout(true, window->Layer());
  }
  SetBlackout(false, SortingLayers::kDefault);
}

SceneObject* WindowsSystem::Root() {
  // Made on first use, and again if the earlier root is gone.
  if (!_root) _root = _windowFactory->GetRoot();
  return _root;
}

void WindowsSystem::SetBlackout(bool active, std::string_view layer) {
  // Created only when it has to be shown; hiding one that doesn't exist does nothing.
  if (!_blackout && active) _blackout = _windowFactory->GetBlackout(Root());
  if (!_blackout) return;
  _blackout->SetActive(active);
  _blackout->SetLayer(layer);
}

}  // namespace paws
