#include "app/types/types.h"
#include "platform/audio/audio_source.h"
#include "platform/content/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"

namespace paws {

void RegisterPlatformTypes() {
  TypeRegistry::Add<AudioSource>();
  TypeRegistry::Add<Camera, VirtualCamera, CameraBrain>();
}

}  // namespace paws
