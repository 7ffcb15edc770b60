#pragma once

#include "framework/di/di_root.h"

namespace paws::merge {

/// The root of the puzzle's scene: installs every service, starts the game, and empties the
/// container when the scene goes. It must come before any component that asks for a service.
class GameRoot final : public DiRoot {
 private:
  void OnInstall() override;
  void Run() override;
  void OnDestroyed() override;
};

}  // namespace paws::merge
