#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace paws {

/// Readies a kept object for its next life: its tweens, and those of its children, are killed.
void PrepareForReuse(const SceneObject& object);

struct PoolLimits {
  /// Whether `Release` refuses an object that the pool keeps already.
  bool collectionCheck = true;
  /// Room made up front.
  int defaultCapacity = 10;
  /// The most objects kept.
  int maxSize = 10000;
};

/// Objects of type `T` that its owner makes, hands out and puts away through callbacks. `Release`
/// keeps an object for the next `Get`, up to `maxSize` of them; one more is destroyed instead.
/// The objects belong to their scenes as any other: one that is destroyed while kept is passed
/// over. `T` is a component, or anything else that names its object through `objectOf`.
template <class T>
class CallbackPool {
 public:
  struct Callbacks {
    /// Makes a new object, created already.
    std::function<T&()> create;
    /// On every object that `Get` hands out, new or kept.
    std::function<void(T&)> onGet;
    /// On every object given to `Release`, kept or not.
    std::function<void(T&)> onRelease;
    /// On an object that the pool lets go of for good.
    std::function<void(T&)> onDestroy;
    std::function<SceneObject&(T&)> objectOf;
  };

  explicit CallbackPool(Callbacks callbacks, PoolLimits limits = {})
      : _callbacks(std::move(callbacks)), _limits(limits) {
    if (!_callbacks.create) throw std::invalid_argument("A pool needs a way to create objects");
    if (_limits.maxSize < 1) throw std::invalid_argument("A pool must keep at least one object");
    if (!_callbacks.objectOf) {
      if constexpr (std::derived_from<T, Component>) {
        _callbacks.objectOf = [](T& item) -> SceneObject& { return item.Object(); };
      } else {
        throw std::invalid_argument("A pool of objects that are no components needs objectOf");
      }
    }
    _kept.reserve(static_cast<size_t>(_limits.defaultCapacity));
  }

  T& Get() {
    T* item = TakeKept();
    if (item == nullptr) item = &_callbacks.create();
    if (_callbacks.onGet) _callbacks.onGet(*item);
    return *item;
  }

  /// Throws a `std::logic_error` for an object that is kept already, when the check is on.
  void Release(T& item) {
    DropGone();
    if (_limits.collectionCheck && IsKept(item)) {
      throw std::logic_error("This object has been released to its pool already");
    }
    if (_callbacks.onRelease) _callbacks.onRelease(item);
    if (std::ssize(_kept) < _limits.maxSize) {
      _kept.push_back({&item, &_callbacks.objectOf(item)});
    } else {
      Destroy(item);
    }
  }

  /// Lets go of every kept object.
  void Clear() {
    DropGone();
    for (const Kept& kept : std::exchange(_kept, {})) Destroy(*kept.item);
  }

  /// The objects that wait for a `Get`.
  int CountInactive() {
    DropGone();
    return static_cast<int>(_kept.size());
  }

 private:
  struct Kept {
    T* item;
    Ref<SceneObject> object;
  };

  bool IsKept(T& item) const {
    return std::ranges::any_of(_kept, [&](const Kept& kept) { return kept.item == &item; });
  }
  static bool IsGone(const Kept& kept) {
    return !kept.object || kept.object->IsAboutToBeDestroyed();
  }
  void DropGone() { std::erase_if(_kept, &CallbackPool::IsGone); }

  T* TakeKept() {
    DropGone();
    if (_kept.empty()) return nullptr;
    const Kept kept = _kept.back();
    _kept.pop_back();
    PrepareForReuse(*kept.object);
    return kept.item;
  }

  void Destroy(T& item) const {
    if (_callbacks.onDestroy) _callbacks.onDestroy(item);
  }

  Callbacks _callbacks;
  PoolLimits _limits;
  std::vector<Kept> _kept;
};

}  // namespace paws
