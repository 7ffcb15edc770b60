#include "app/types/types.h"
#include "platform/content/type_registry.h"
#include "shell/audio/audio_manager.h"
#include "shell/scenes/delay_scripts.h"
#include "shell/scenes/environment_manager.h"
#include "shell/scenes/scene_state_manager.h"

namespace paws {

void RegisterShellTypes() {
  using namespace shell;
  TypeRegistry::Add<AudioManager, SceneStateManager, EnvironmentManager>();
  TypeRegistry::Add<DelayScript, GeneralScript>();
}

}  // namespace paws
