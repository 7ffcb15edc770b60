#include "app/types/types.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/type_registry.h"
#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"
#include "platform/render/world/model.h"
#include "platform/render/world/outline.h"
#include "platform/render/world/sprite_renderer.h"

namespace paws {

void RegisterPlatformTypes() {
  TypeRegistry::Add<Animator, AnimatorController>();

  TypeRegistry::Add<AudioSource>();
  TypeRegistry::Add<Camera, VirtualCamera, CameraBrain>();
  TypeRegistry::Add<Model, Material, ModelRenderer, Outline, SpriteRenderer>();
  TypeRegistry::Add<Camera, VirtualCamera, CameraBrain, ParticleSystem>();
}

}  // namespace paws
