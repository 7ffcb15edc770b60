#pragma once

#include "platform/content/scene_event.h"
#include "platform/scene/component.h"

namespace paws::shell {

/// Raises events that content binds: a while after it is enabled, on request, and when disabled.
class DelayScript final : public Component {
 public:
  static void Describe(Schema<DelayScript>& schema);

  void CallAfterDelay(float delay);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void CallEvent() { _delayFuction.Raise(); }
  void Call() { _callAfterDelay.Raise(); }

  float _delay = 0;
  SceneEvent _delayFuction;
  SceneEvent _onDisableCall;
  SceneEvent _callAfterDelay;
};

/// Raises one event a while after it is enabled, and another a while after it is disabled.
class GeneralScript final : public Component {
 public:
  static void Describe(Schema<GeneralScript>& schema);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ActivateEnableEvent() { _onEnableEvent.Raise(); }
  void ActivateDisableEvent() { _onDisbaleEvent.Raise(); }

  float _enableEventWait = 0;
  SceneEvent _onEnableEvent;
  float _disablEventWait = 0;
  SceneEvent _onDisbaleEvent;
};

}  // namespace paws::shell
