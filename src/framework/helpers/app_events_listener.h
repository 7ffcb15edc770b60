#pragma once

#include "platform/scene/component.h"

namespace paws {

class IAppUpdateHandler {
 public:
  virtual ~IAppUpdateHandler() = default;
  virtual void Update() = 0;
};

class IAppQuitHandler {
 public:
  virtual ~IAppQuitHandler() = default;
  virtual void OnApplicationQuit() = 0;
};

/// Relays the frame and the quit notice to plain objects, which must unsubscribe before they go.
/// It walks its live lists, so a handler that removes itself makes the next one miss that frame.
class AppEventsListener final : public Component {
 public:
  /// Created on first use; it survives scene loads.
  static AppEventsListener& Instance();

  void SubscribeOnUpdate(IAppUpdateHandler& handler);
  void SubscribeOnApplicationQuit(IAppQuitHandler& handler);
  // Static, so that leaving never brings the relay back while the game quits.
  static void UnsubscribeFromUpdate(IAppUpdateHandler& handler);
  static void UnsubscribeFromApplicationQuit(IAppQuitHandler& handler);

  static int UpdateHandlerCount();

 private:
  void OnUpdate() override;
  void OnApplicationQuit() override;
};

}  // namespace paws
