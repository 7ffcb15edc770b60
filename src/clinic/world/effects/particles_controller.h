#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/object_pool.h"

namespace paws {
class ParticleSystem;
}  // namespace paws

namespace paws::clinic {

/// A named effect.
struct Particle {
  static void Describe(Schema<Particle>& schema);

  std::string particleName;
  Template particleTemplate;
};

/// One playing effect. It is gone soon after its last particle: do not keep it.
class ParticleCase {
 public:
  explicit ParticleCase(ParticleSystem& system);

  ParticleCase& SetPosition(Vec3 position);
  ParticleCase& SetScale(Vec3 scale);
  ParticleCase& SetRotation(Quat rotation);
  /// Stops it after that many seconds.
  ParticleCase& SetDuration(float seconds);
  ParticleCase& SetTarget(Transform& target, Vec3 offset);
  void ForceDisable() { _disableTime = 0; }

 private:
  friend class ParticlesController;

  Ref<ParticleSystem> _particleSystem;
  std::optional<double> _disableTime;
};

/// Plays pooled particle effects by name.
class ParticlesController final : public Component {
 public:
  static void Describe(Schema<ParticlesController>& schema);

  void Initialise();

  /// Gives the effect's hash; -1, with an error logged, when the name is taken.
  static int RegisterParticle(const Particle& particle);
  static int RegisterParticle(const std::string& name, const Template& effect);
  static int GetHash(std::string_view name);
  /// Null, with an error logged, for an effect that is not registered.
  static ParticleCase* PlayParticle(int hash);
  static ParticleCase* PlayParticle(std::string_view name);
  /// Plays it at a position in the world.
  static void PlayAt(std::string_view name, Vec3 position);

  static void ClearParticles();
  static void ClearRegisteredParticles();

 private:
  void OnCreated() override;
  ParticleCase* Activate(int hash);
  Routine CleanUp();
  void PutAway(const ParticleCase& playing);

  std::vector<Particle> _particles;
  std::map<int, ObjectPool> _registerParticles;
  std::list<ParticleCase> _activeParticles;
};

}  // namespace paws::clinic
