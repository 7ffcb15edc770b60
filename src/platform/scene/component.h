#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace paws {

template <class T>
class Schema;

/// A behaviour on a scene object. A type that content may name is listed in `app/types/`, and
/// declares its fields in `static void Describe(Schema<T>&)`.
///
/// Its life: created, enabled, started, updates, disabled, destroyed. An exception that leaves one
/// of these callbacks is logged with the object's path, and the frame goes on.
class Component : public Tracked {
 public:
  SceneObject& Object() const { return *_object; }
  Transform& GetTransform() const { return _object->GetTransform(); }
  RectTransform& GetRect() const { return _object->GetRect(); }
  /// Another component of the same object, or null.
  template <class T>
  T* Get() const {
    return _object->Get<T>();
  }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// True from `OnEnabled` until `OnDisabled`.
  bool IsActiveAndEnabled() const { return _isRunning; }

  /// Removes this component alone, at the end of the frame.
  void Destroy();

  /// Runs `routine` at once up to its first wait. It ends when the object is deactivated or
  /// destroyed; on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  /// Once, when the object first becomes active in the hierarchy. Fields are set by then.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  /// Once, before the first update.
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  /// Only if `OnCreated` ran. References to this object are still good here.
  virtual void OnDestroyed() {}
  /// At an orderly quit, on every created component, before anything is destroyed.
  virtual void OnApplicationQuit() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;

  enum Tick : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

  // Override these freely. One that is not overridden takes itself off its list.
  virtual void OnFixedUpdate() { _ticks &= ~kFixedUpdate; }
  virtual void OnUpdate() { _ticks &= ~kUpdate; }
  virtual void OnLateUpdate() { _ticks &= ~kLateUpdate; }

  SceneObject* _object = nullptr;
  std::vector<RoutineHandle> _routines;
  uint8_t _ticks = kFixedUpdate | kUpdate | kLateUpdate;
  uint8_t _listedFor = 0;
  bool _enabled = true;
  bool _isRunning = false;
  bool _wasCreated = false;
  bool _wasStarted = false;
  bool _wasDestroyed = false;
};

/// A component with a colour, which animators and tweens can change.
class Tintable {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;

 protected:
  ~Tintable() = default;
};

}  // namespace paws
