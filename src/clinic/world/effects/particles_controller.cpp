/*
 * Plays particle effects out of pools that are keyed by a hash of their name. Registering fills
 * the map of pools; playing takes an object from one, starts it and adds a case to the active
 * list. A routine sweeps that list and puts finished effects away for reuse. The pointer a caller
 * gets back leads into the list, so it serves to set up the effect at once and not for later.
 */
#include "clinic/world/effects/particles_controller.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/particles/particle_system.h"

namespace paws::clinic {
namespace {

// A finished effect can stay active for up to this many frames before a sweep finds it, and a set
// duration can overrun by as much.
constexpr int kFramesBetweenCleanUps = 5;

Ref<ParticlesController> instance;

}  // namespace

void Particle::Describe(Schema<Particle>& schema) {
  schema.Field("particleName", &Particle::particleName).Required();
  schema.Field("particleTemplate", &Particle::particleTemplate).Required();
}

ParticleCase::ParticleCase(ParticleSystem& system) : _particleSystem(&system) {}

ParticleCase& ParticleCase::SetPosition(Vec3 position) {
  _particleSystem->GetTransform().SetPosition(position);
  return *this;
}

ParticleCase& ParticleCase::SetScale(Vec3 scale) {
  _particleSystem->GetTransform().SetLocalScale(scale);
  return *this;
}

ParticleCase& ParticleCase::SetRotation(Quat rotation) {
  _particleSystem->GetTransform().SetLocalRotation(rotation);
  return *this;
}

// Stores a point in time, not a countdown: 3 seconds asked for at time 12 gives 15, and a later
// call replaces it. ForceDisable uses the same field with 0, a time already past once the clock is
// running.
ParticleCase& ParticleCase::SetDuration(float seconds) {
  _disableTime = Time::Now() + seconds;
  return *this;
}

// Parents first and places second, so the offset counts in the target's own space. PutAway undoes
// the parenting.
ParticleCase& ParticleCase::SetTarget(Transform& target, Vec3 offset) {
  _particleSystem->Object().SetParent(&target.Object(), false);
  _particleSystem->GetTransform().SetLocalPosition(offset);
  return *this;
}

void ParticlesController::Describe(Schema<ParticlesController>& schema) {
  schema.Field("particles", &ParticlesController::_particles);
}

// The sicknesses register their effects before `Initialise`.
void ParticlesController::OnCreated() { instance = this; }

void ParticlesController::Initialise() {
  for (const Particle& particle : _particles) RegisterParticle(particle);
  StartRoutine(CleanUp());
}

int ParticlesController::GetHash(std::string_view name) { return Animator::Hash(name); }

int ParticlesController::RegisterParticle(const Particle& particle) {
  return RegisterParticle(particle.particleName, particle.particleTemplate);
}

// The first registration keeps its pool. Since the key is the hash, two different names with an
// equal hash also count as a duplicate.
int ParticlesController::RegisterParticle(const std::string& name, const Template& effect) {
  const auto [entry, isNew] = instance->_registerParticles.try_emplace(GetHash(name), effect);
  if (!isNew) {
    Log::Error("[Particle Controller]: Particle with name {} already register!", name);
    return -1;
  }
  entry->second.SetHome(instance->Object());
  return entry->first;
}

ParticleCase* ParticlesController::PlayParticle(int hash) {
  ParticleCase* playing = instance->Activate(hash);
  if (playing == nullptr) Log::Error("[Particles System]: Particle with hash {} is missing!", hash);
  return playing;
}

ParticleCase* ParticlesController::PlayParticle(std::string_view name) {
  ParticleCase* playing = instance->Activate(GetHash(name));
  if (playing == nullptr) Log::Error("[Particles System]: Particle with type {} is missing!", name);
  return playing;
}

void ParticlesController::PlayAt(std::string_view name, Vec3 position) {
  if (ParticleCase* playing = PlayParticle(name)) playing->SetPosition(position);
}

// Leaves the logging to its callers, which know whether they were asked by name or by hash.
ParticleCase* ParticlesController::Activate(int hash) {
  const auto found = _registerParticles.find(hash);
  if (found == _registerParticles.end()) return nullptr;
  auto& system = found->second.Get().Require<ParticleSystem>();
  // An effect that is already alive when it leaves the pool is not started a second time.
  if (!system.IsAlive()) system.Play();
  // A list keeps its elements in place while others come and go, so this address holds until the
  // sweep or ClearParticles removes the case.
  return &_activeParticles.emplace_back(system);
}

Routine ParticlesController::CleanUp() {
  while (true) {
    for (int frame = 0; frame < kFramesBetweenCleanUps; ++frame) co_await NextFrame();
    _activeParticles.remove_if([this](const ParticleCase& playing) {
      ParticleSystem* system = playing._particleSystem;
      // Nothing is left to put away, so only the case goes.
      if (system == nullptr) return true;
      // Stopping need not end the effect at once. While particles are still alive the case stays,
      // and a later sweep puts it away.
      if (playing._disableTime && Time::Now() > *playing._disableTime) system->Stop();
      if (system->IsAlive()) return false;
      PutAway(playing);
      return true;
    });
  }
}

// Brings the effect back under the controller, so that it no longer hangs on a target that may be
// destroyed. The case itself is left for the caller to remove.
void ParticlesController::PutAway(const ParticleCase& playing) {
  if (!playing._particleSystem) return;
  SceneObject& effect = playing._particleSystem->Object();
  effect.SetActive(false);
  effect.SetParent(&Object(), false);
}

// Ends the effects at once, without waiting for their last particles. Pointers from PlayParticle
// are invalid afterwards.
void ParticlesController::ClearParticles() {
  for (const ParticleCase& playing : instance->_activeParticles) instance->PutAway(playing);
  instance->_activeParticles.clear();
}

// Every name is free again after this, and has to be registered anew before it can play.
void ParticlesController::ClearRegisteredParticles() { instance->_registerParticles.clear(); }

}  // namespace paws::clinic
