#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace paws {

/// A callback without arguments or result.
using Action = std::function<void()>;

/// A callback that knows its owner. It is skipped once a `Tracked` owner is gone, and two made from
/// the same owner and method are equal. An owner that is not `Tracked` must remove its delegates.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;

  /// A free callback, equal to no other.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_v<F&, Args...>)
      Delegate(F callback)
      : _call(std::move(callback)) {}

  /// A method of `owner`, or a lambda that lives as long as it. Either may ignore the arguments.
  template <class Owner, class F>
  Delegate(Owner* owner, F callback) : _owner(Identify(owner)) {
    if constexpr (std::is_base_of_v<Tracked, Owner>) {
      _life = owner;
      _isTracked = true;
    }
    if constexpr (std::is_member_function_pointer_v<F>) {
      static_assert(sizeof(F) <= sizeof(_method));
      std::memcpy(_method.data(), &callback, sizeof(F));
      if constexpr (std::is_invocable_v<F, Owner*, Args...>) {
        _call = [owner, callback](Args... args) { (owner->*callback)(args...); };
      } else {
        _call = [owner, callback](Args...) { (owner->*callback)(); };
      }
    } else if constexpr (std::is_invocable_v<F&, Args...>) {
      _call = std::move(callback);
    } else {
      _call = [callback = std::move(callback)](Args...) mutable { callback(); };
    }
  }

  /// Whether a call would reach anything.
  explicit operator bool() const { return _call && (!_isTracked || _life); }

  void operator()(Args... args) const {
    if (*this) _call(args...);
  }

  bool operator==(const Delegate& other) const {
    return _method != Method{} && _method == other._method && _owner == other._owner &&
           _life.Get() == other._life.Get();
  }

  template <class Owner>
  bool BelongsTo(const Owner* owner) const {
    return _owner == Identify(owner);
  }

 private:
  using Method = std::array<char, 2 * sizeof(void*)>;

  template <class Owner>
  static const void* Identify(const Owner* owner) {
    if constexpr (std::is_base_of_v<Tracked, Owner>) {
      return static_cast<const Tracked*>(owner);
    } else {
      return owner;
    }
  }

  std::function<void(Args...)> _call;
  const void* _owner = nullptr;
  Method _method{};
  Ref<const Tracked> _life;
  bool _isTracked = false;
};

/// A multicast callback. While it is being raised it may be changed or destroyed: listeners added
/// meanwhile wait for the next raise, and removed ones are not called. An exception from a listener
/// leaves `Raise`.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  void Add(Delegate<Args...> delegate) {
    RemoveIf([](const Listener& listener) { return !listener.delegate; });
    Writable().push_back(std::make_shared<Listener>(Listener{std::move(delegate)}));
  }
  template <class Owner, class F>
  void Add(Owner* owner, F callback) {
    Add(Delegate<Args...>(owner, std::move(callback)));
  }

  /// Removes one listener that equals `delegate`.
  void Remove(const Delegate<Args...>& delegate) {
    bool found = false;
    RemoveIf([&](const Listener& listener) {
      return listener.delegate == delegate && !std::exchange(found, true);
    });
  }
  template <class Owner, class F>
  void Remove(Owner* owner, F method) {
    Remove(Delegate<Args...>(owner, method));
  }

  /// Removes every method and lambda of `owner`.
  template <class Owner>
  void RemoveAll(const Owner* owner) {
    RemoveIf([owner](const Listener& listener) { return listener.delegate.BelongsTo(owner); });
  }
  void Clear() {
    RemoveIf([](const Listener&) { return true; });
  }

  /// The listeners that a raise would call.
  int Count() const {
    int count = 0;
    if (_listeners) {
      for (const auto& listener : *_listeners) count += listener->delegate ? 1 : 0;
    }
    return count;
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> snapshot = _listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
      if (!listener->removed) listener->delegate(args...);
    }
  }

 private:
  struct Listener {
    Delegate<Args...> delegate;
    bool removed = false;
  };
  using List = std::vector<std::shared_ptr<Listener>>;

  /// The list, copied first if a raise is walking it.
  List& Writable() {
    if (!_listeners) {
      _listeners = std::make_shared<List>();
    } else if (_listeners.use_count() > 1) {
      _listeners = std::make_shared<List>(*_listeners);
    }
    return *_listeners;
  }

  template <class Predicate>
  void RemoveIf(Predicate predicate) {
    if (!_listeners) return;
    std::erase_if(Writable(),
                  [&](const auto& listener) { return listener->removed = predicate(*listener); });
  }

  std::shared_ptr<List> _listeners;
};

// The commonest forms are compiled once, in event.cpp.
extern template class Event<>;
extern template class Event<int>;

}  // namespace paws
