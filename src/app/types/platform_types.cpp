/*
 * Registers the platform's component and asset types, from animation and sound to rendering,
 * physics, navigation and particles. RegisterTypes calls it first, ahead of the layers that build
 * on the platform. The platform's UI types have a list of their own.
 */
#include "app/types/types.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/type_registry.h"
#include "platform/navigation/nav_area.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/hinged_leaf.h"
#include "platform/physics/spin_body.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"
#include "platform/render/world/model.h"
#include "platform/render/world/outline.h"
#include "platform/render/world/sprite_renderer.h"
#include "platform/services/local/service_card.h"

namespace paws {

// The list is for what content may name. The Mixer, which main creates itself, has no place in it.
void RegisterPlatformTypes() {
  TypeRegistry::Add<Animator, AnimatorController>();

  TypeRegistry::Add<AudioSource>();
  TypeRegistry::Add<AudioSource, ServiceCard>();
  TypeRegistry::Add<Camera, VirtualCamera, CameraBrain>();
  TypeRegistry::Add<Model, Material, ModelRenderer, Outline, SpriteRenderer>();
  TypeRegistry::Add<Camera, VirtualCamera, CameraBrain, ParticleSystem>();
  TypeRegistry::Add<Collider, HingedLeaf, SpinBody>();
  TypeRegistry::Add<NavFloor, NavObstacle, NavMeshSurface, NavMeshAgent>();
}

}  // namespace paws
