#pragma once

// What a service may ask of the container. These are never binding types.

namespace paws {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  /// Once, right after the service's members are filled.
  virtual void Initialize() = 0;
};

class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  /// Every frame while the scene's root lives.
  virtual void Update() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  /// Once, to let go of whatever it subscribed to.
  virtual void Dispose() = 0;
};

}  // namespace paws
