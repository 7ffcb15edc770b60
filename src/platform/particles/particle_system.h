#pragma once

#include <vector>

#include "platform/animation/curve.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace paws {

/// Throws out small pictures, in a burst or a stream. On an object with a rectangle they are drawn
/// flat in its canvas, in its turn and its units; on any other they fly in the world and face the
/// camera. `Play`, `Stop`, `Clear` and `IsAlive` take in the systems below it as well.
class ParticleSystem final : public Component, public Drawable {
 public:
  static void Describe(Schema<ParticleSystem>& schema);

  /// Starts from the beginning, late in this frame, so that the object may be placed afterwards.
  /// Particles in flight stay.
  void Play();
  /// Emits no more; particles in flight live out their time.
  void Stop();
  /// Removes the particles in flight. Deactivating the object stops and clears.
  void Clear();

  bool IsEmitting() const { return _emitting; }
  /// Emitting, or with particles in flight.
  bool IsAlive() const;
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

 private:
  class CanvasGraphic;

  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Sprite sprite;
    Color color;
    float size;
    float angle;
    float spin;
    float lifetime;
    float age;
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateUpdate() override;
  DrawPlacement Placement() const override;
  void Draw(DrawList& list) override;

  void Start();
  void RunEmitter(float seconds);
  void Emit(int count);
  Vec3 RandomDirection() const;
  bool FliesInWorldSpace() const { return _worldSpace && !Object().HasRect(); }
  /// At `centre` in the plane of the list's transform.
  void DrawParticle(DrawList& list, const Particle& particle, Vec2 centre, float alpha) const;

  // A `Vec2` is a range from which each particle draws a value; a list, its choices.
  std::vector<Sprite> _sprites;  // none for plain squares
  std::vector<Color> _colors;
  int _burst = 0;
  float _rate = 0;      // particles a second
  float _duration = 1;  // seconds of the stream, and between the bursts of a loop
  bool _loop = false;
  bool _playOnEnable = true;
  bool _realTime = false;
  bool _worldSpace = false;  // particles stay behind when the object moves
  Vec2 _lifetime{1};
  Vec2 _speed{0};
  Vec2 _size{1};
  Vec2 _angle{0};
  Vec2 _spin{0};      // degrees a second
  Vec3 _area{0};      // the box in which they appear
  float _radius = 0;  // how far along its direction each starts
  Vec3 _direction = kUp;
  float _spread = 180;  // the most degrees from `_direction`
  Vec3 _gravity{0};
  float _drag = 0;  // the speed falls to 1/e in 1/drag seconds
  Curve _sizeOverLife{{{0, 1}}};
  std::vector<Color> _colorOverLife;  // evenly spaced

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _burstDue = false;
  float _elapsed = 0;
  float _owed = 0;  // the part of a particle that the stream has not yet emitted
};

}  // namespace paws
