#pragma once

#include "platform/scene/component.h"

namespace paws::merge {

/// A notice hides itself a while after it is activated; one that still shows starts over.
void ShowNotice(SceneObject& notice);

/// Says that a generator is still recharging. The rules reach it through `Show`.
class ChargingMessage final : public Component {
 public:
  static void Describe(Schema<ChargingMessage>& schema);
  /// Does nothing when no such notice is loaded.
  static void Show();

 private:
  void OnStarted() override { _instance = this; }

  static inline Ref<ChargingMessage> _instance;
  Ref<SceneObject> _chargingText;
};

/// Says that a price in coins cannot be paid. The rules reach it through `Show`.
class NotEnoughCash final : public Component {
 public:
  static void Describe(Schema<NotEnoughCash>& schema);
  /// Does nothing when no such notice is loaded.
  static void Show();

 private:
  void OnStarted() override { _instance = this; }

  static inline Ref<NotEnoughCash> _instance;
  Ref<SceneObject> _lowCash;
};

}  // namespace paws::merge
