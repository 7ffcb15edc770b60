#pragma once

#include "platform/scene/component.h"

namespace paws {

/// Runs actions handed over by other threads on the main thread, once a frame.
class MainThreadDispatcher final : public Component {
 public:
  /// Created on first use, which must be on the main thread; it survives scene loads.
  static MainThreadDispatcher& Instance();

  bool IsMainThread() const;
  /// At once on the main thread; from any other, with the next frame.
  void RunOnMainThread(Action action);
  /// Actions run with the queue locked: one must not wait for a thread that enqueues.
  void Enqueue(Action action);

 private:
  void OnCreated() override;
  void OnUpdate() override;
};

}  // namespace paws
