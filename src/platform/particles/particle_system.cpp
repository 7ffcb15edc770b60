/*
 * Emits particles, ages and moves them, and draws them as flat quads. `Start` only sets state; the
 * late update moves the particles in flight, removes the expired and then lets the emitter add new
 * ones, so that these begin at age 0. Two paths lead to `DrawParticle`: a canvas graphic for
 * objects with a rectangle, and the system's own `Draw` for those in the world. Once it neither
 * emits nor has particles, the update does no more than turn drawing off.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera_view.h"
#include "platform/render/draw_list.h"
#include "platform/ui/graphic.h"

namespace paws {
namespace {

constexpr int kMostParticles = 1000;  // of one system

float Within(Vec2 range) { return glm::mix(range.x, range.y, Random::Range(0.0F, 1.0F)); }

// Blends evenly spaced colours: with three of them, a `t` of 0.25 gives place 0.5, halfway between
// the first two. At a `t` of 1, `below` is the last index, and the `min` keeps the second read
// inside the list.
Color Gradient(const std::vector<Color>& colors, float t) {
  if (colors.empty()) return {};
  const float place = t * static_cast<float>(colors.size() - 1);
  const auto below = static_cast<size_t>(place);
  return Mix(colors[below], colors[std::min(below + 1, colors.size() - 1)], glm::fract(place));
}

}  // namespace

/// Gives a system its turn in a canvas.
class ParticleSystem::CanvasGraphic final : public Graphic {
 public:
  explicit CanvasGraphic(ParticleSystem* system) : _system(system) { SetRaycastTarget(false); }

  void Draw(DrawList& list, float alpha) override {
    if (!_system) return;
    for (const Particle& particle : _system->_particles) {
      _system->DrawParticle(list, particle, particle.position, alpha);
    }
  }

 private:
  Ref<ParticleSystem> _system;
};

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  schema.Field("sprites", &ParticleSystem::_sprites);
  schema.Field("colors", &ParticleSystem::_colors);
  schema.Field("burst", &ParticleSystem::_burst).AtLeast(0).AtMost(kMostParticles);
  schema.Field("rate", &ParticleSystem::_rate).AtLeast(0).AtMost(kMostParticles);
  // Must not be 0, as a loop takes the elapsed time modulo it.
  schema.Field("duration", &ParticleSystem::_duration).Positive();
  schema.Field("loop", &ParticleSystem::_loop);
  schema.Field("playOnEnable", &ParticleSystem::_playOnEnable);
  schema.Field("realTime", &ParticleSystem::_realTime);
  schema.Field("worldSpace", &ParticleSystem::_worldSpace);
  // Must not be 0, as drawing divides the age by it.
  schema.Field("lifetime", &ParticleSystem::_lifetime).Positive();
  schema.Field("speed", &ParticleSystem::_speed);
  schema.Field("size", &ParticleSystem::_size).Positive();
  schema.Field("angle", &ParticleSystem::_angle);
  schema.Field("spin", &ParticleSystem::_spin);
  schema.Field("area", &ParticleSystem::_area).AtLeast(0);
  schema.Field("radius", &ParticleSystem::_radius).AtLeast(0);
  schema.Field("direction", &ParticleSystem::_direction);
  schema.Field("spread", &ParticleSystem::_spread).AtLeast(0).AtMost(180);
  schema.Field("gravity", &ParticleSystem::_gravity);
  schema.Field("drag", &ParticleSystem::_drag).AtLeast(0);
  schema.Field("sizeOverLife", &ParticleSystem::_sizeOverLife);
  schema.Field("colorOverLife", &ParticleSystem::_colorOverLife);
  schema.Operation("Play", &ParticleSystem::Play);
  schema.Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
    system->_emitting = false;
    system->_burstDue = false;
  }
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
    system->_particles.clear();
}

bool ParticleSystem::IsAlive() const {
  return std::ranges::any_of(Object().GetAllInChildren<ParticleSystem>(),
                             [](const ParticleSystem* system) {
                               return system->_emitting || !system->_particles.empty();
                             });
}

void ParticleSystem::OnCreated() {
  if (Object().HasRect()) Object().Add<CanvasGraphic>(this);
}

void ParticleSystem::OnEnabled() {
  if (_playOnEnable) Start();
}

void ParticleSystem::OnDisabled() {
  _emitting = false;
  _burstDue = false;
  _particles.clear();
  SetDrawn(false);
}

void ParticleSystem::Start() {
  if (!IsActiveAndEnabled()) return;
  _emitting = true;
  _burstDue = true;
  _elapsed = 0;
  _owed = 0;
}

void ParticleSystem::OnLateUpdate() {
  if (!_emitting && _particles.empty()) {
    SetDrawn(false);
    return;
  }
  const float seconds = _realTime ? Time::RealDelta() : Time::Delta();
  // Exponential, so the loss does not depend on the frame rate: a drag of 2 over 0.5 seconds keeps
  // 1/e, about 0.37, in one step or in many.
  const float speedKept = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * speedKept + _gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(_particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (_emitting) RunEmitter(seconds);
  // With a rectangle the `CanvasGraphic` draws the particles, so the system must not draw them a
  // second time.
  SetDrawn(!Object().HasRect());
}

void ParticleSystem::RunEmitter(float seconds) {
  if (std::exchange(_burstDue, false)) Emit(_burst);
  // Fractions carry over: at a rate of 30 and 60 frames a second each frame owes 0.5, so every
  // second one emits. Without a loop, time counts only up to the end: 0.95 seconds into a duration
  // of 1, a frame of 0.1 adds just 0.05 seconds' worth.
  _owed += _rate * (_loop ? seconds : std::min(seconds, _duration - _elapsed));
  Emit(static_cast<int>(_owed));
  _owed = glm::fract(_owed);

  _elapsed += seconds;
  if (!_loop) {
    // Without a rate there is only the burst, so emission ends at once, whatever the duration.
    _emitting = _rate > 0 && _elapsed < _duration;
  } else if (_elapsed >= _duration) {
    // Keeps the overshoot, so that bursts do not drift: 1.03 seconds into a duration of 1 leaves
    // 0.03.
    _elapsed = std::fmod(_elapsed, _duration);
    _burstDue = true;
  }
}

Vec3 ParticleSystem::RandomDirection() const {
  const float spread = glm::radians(_spread);
  if (Object().HasRect()) {
    const float angle = std::atan2(_direction.y, _direction.x) + Within({-spread, spread});
    return {std::cos(angle), std::sin(angle), 0};
  }
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap of a sphere
  // instead of crowding them round its middle. At a spread of 180 it runs from -1 to 1, the whole
  // sphere.
  const float along = Within({std::cos(spread), 1});
  const float around = Within({0, 2 * std::numbers::pi_v<float>});
  const float across = std::sqrt(std::max(1 - along * along, 0.0F));
  return LookRotation(_direction) *
         Vec3(across * std::cos(around), across * std::sin(around), along);
}

void ParticleSystem::Emit(int count) {
  // Particles beyond the limit are dropped, not put off, since the caller keeps only the fraction
  // owed.
  for (int i = 0; i < count && ParticleCount() < kMostParticles; ++i) {
    const Vec3 direction = RandomDirection();
    const Vec3 place{Within({-0.5F, 0.5F}), Within({-0.5F, 0.5F}), Within({-0.5F, 0.5F})};
    // The radius shifts each particle along its own direction, so with no area they start on the
    // surface of a sphere, or on the part of it within the spread.
    Particle particle{.position = place * _area + direction * _radius,
                      .velocity = direction * Within(_speed),
                      .sprite = _sprites.empty() ? Sprite() : Random::Pick(_sprites),
                      .color = _colors.empty() ? Color() : Random::Pick(_colors),
                      .size = Within(_size),
                      .angle = Within(_angle),
                      .spin = Within(_spin),
                      .lifetime = Within(_lifetime),
                      .age = 0};
    // Converted once, at birth, so the object's later moves leave the particle alone. The 0 in the
    // velocity's fourth component keeps the object's position out of it.
    if (FliesInWorldSpace()) {
      particle.position = GetTransform().TransformPoint(particle.position);
      particle.velocity = GetTransform().LocalToWorld() * Vec4(particle.velocity, 0);
    }
    _particles.push_back(particle);
  }
}

DrawPlacement ParticleSystem::Placement() const {
  return {.space = DrawSpace::World, .position = GetTransform().Position()};
}

void ParticleSystem::Draw(DrawList& list) {
  const CameraView& view = list.GetView();
  const float scale = glm::length(GetTransform().LocalToWorld()[0]);
  for (const Particle& particle : _particles) {
    const Vec3 position =
        FliesInWorldSpace() ? particle.position : GetTransform().TransformPoint(particle.position);
    // The camera's axes replace the object's, so the quad faces the camera however the object is
    // turned. The particle sits at the origin of this transform, hence the centre of 0 below.
    list.SetTransform({Vec4(view.right * scale, 0), Vec4(view.up * scale, 0), Vec4(view.forward, 0),
                       Vec4(position, 1)});
    DrawParticle(list, particle, Vec2(0), 1);
  }
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, Vec2 centre,
                                  float alpha) const {
  const float life = particle.age / particle.lifetime;
  const Color color = particle.color * Gradient(_colorOverLife, life) * Color().WithAlpha(alpha);
  const Vec2 natural = particle.sprite ? particle.sprite.Size() : Vec2(1);
  // The longer side becomes 1, so the particle's size is the length of that side: a sprite of 200
  // by 100 gives 1 by 0.5.
  const Vec2 shape = natural / std::max(natural.x, natural.y);
  const Vec2 size = shape * particle.size * _sizeOverLife.Evaluate(life);
  const float radians = glm::radians(particle.angle);
  const Vec2 right(std::cos(radians), std::sin(radians));
  const Vec2 up(-right.y, right.x);
  const auto corner = [&](float u, float v) {
    return SpriteVertex{
        centre + right * size.x * (u - 0.5F) + up * size.y * (v - 0.5F), {u, v}, color};
  };
  // One raster, at the largest starting size, serves every particle through its whole life.
  list.AddFan(particle.sprite, shape * std::max(_size.x, _size.y),
              std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}  // namespace paws
