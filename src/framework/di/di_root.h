#pragma once

#include "platform/scene/component.h"

namespace paws {

/// The composition root of a scene: it installs the bindings when it is created, and ticks them.
class DiRoot : public Component {
 protected:
  /// Registers the bindings and sets them up.
  void Install();

  virtual void OnInstall() = 0;
  /// Starts the scene, once every service is initialised.
  virtual void Run() {}

 private:
  static void PostInstall();
  void OnCreated() override;
  void OnUpdate() override;
};

}  // namespace paws
