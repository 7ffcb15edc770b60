#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace paws {

/// Base of everything that a `Ref` can point at. References to it read as empty once it is gone.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  /// Slots are reused but never freed, so a stale reference can always be checked against one.
  struct Slot {
    uint64_t generation = 0;
  };

 protected:
  /// Empties every reference now, for an object whose memory is released a little later.
  void ExpireReferences() { _slot->generation = _generation + 1; }

 private:
  template <class T>
  friend class Ref;

  Slot* _slot;
  uint64_t _generation;
};

/// The name of a class without its namespaces, for content and for messages.
std::string TypeName(const std::type_info& type);

/// Thrown when an empty `Ref` is used.
class EmptyRefError : public std::logic_error {
 public:
  explicit EmptyRefError(const std::type_info& pointerType);
};

/// A weak reference. `T` may be incomplete, or an interface that a `Tracked` class implements.
/// It converts to and from `T*`: keep a `Ref` in a member, and pass pointers and references around.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* object) {
    const Tracked* tracked = nullptr;
    if constexpr (std::is_base_of_v<Tracked, U>) {
      tracked = object;
    } else if (object != nullptr) {
      tracked = &dynamic_cast<const Tracked&>(*object);
    }
    if (tracked == nullptr) return;
    _object = object;
    _slot = tracked->_slot;
    _generation = tracked->_generation;
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : _object(other.Get()), _slot(other._slot), _generation(other._generation) {}

  /// The object, or null when there is none any more.
  T* Get() const {
    return _slot != nullptr && _slot->generation == _generation ? _object : nullptr;
  }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* object = Get();
    if (object == nullptr) throw EmptyRefError(typeid(T*));
    return object;
  }

 private:
  template <class U>
  friend class Ref;

  T* _object = nullptr;
  const Tracked::Slot* _slot = nullptr;
  uint64_t _generation = 0;
};

}  // namespace paws
