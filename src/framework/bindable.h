#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/core/event.h"

namespace paws {

/// A value that announces its changes, on the thread that writes it.
template <class T>
class Bindable {
 public:
  const T& Value() const { return _value; }

  /// Does nothing when `value` equals the current one.
  void SetValue(T value) {
    if (Same(value, _value)) return;
    T old = std::exchange(_value, std::move(value));
    if (_isHeld) {
      _holdValue = std::move(old);
    } else {
      Announce(old);
    }
  }
  void SetValueSilently(T value) { _value = std::move(value); }

  /// `callback` is a method or lambda taking the new value, or the old and the new. With
  /// `immediateCheck` it is called at once, the old value being the default one.
  template <class Owner, class F>
  void Subscribe(Owner* owner, F callback, bool immediateCheck = false) {
    if constexpr (kTakesBoth<Owner, F>) {
      const Delegate<const T&, const T&> delegate(owner, std::move(callback));
      changedFromToEvent.Add(delegate);
      if (immediateCheck) delegate(T{}, _value);
    } else {
      const Delegate<const T&> delegate(owner, std::move(callback));
      changedToEvent.Add(delegate);
      if (immediateCheck) delegate(_value);
    }
  }
  template <class Owner, class F>
  void Unsubscribe(Owner* owner, F method) {
    if constexpr (kTakesBoth<Owner, F>) {
      changedFromToEvent.Remove(owner, method);
    } else {
      changedToEvent.Remove(owner, method);
    }
  }

  /// Writes are stored without events until `Release`, which announces the last of them.
  void Hold() { _isHeld = true; }
  void Release() {
    if (!std::exchange(_isHeld, false)) return;
    const T old = std::exchange(_holdValue, T{});
    if (!Same(old, _value)) Announce(old);
  }

  Event<const T&, const T&> changedFromToEvent;
  Event<const T&> changedToEvent;

 private:
  template <class Owner, class F>
  static constexpr bool kTakesBoth =
      std::is_member_function_pointer_v<F> ? std::is_invocable_v<F, Owner*, T, T>
                                           : std::is_invocable_v<F, T, T>;

  /// Two NaNs count as the same value.
  static bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(a) && std::isnan(b)) return true;
    }
    return a == b;
  }

  /// The value goes by reference: when a listener writes again, later ones get the newest.
  void Announce(const T& old) {
    changedFromToEvent.Raise(old, _value);
    changedToEvent.Raise(_value);
  }

  T _value{};
  T _holdValue{};
  bool _isHeld = false;
};

}  // namespace paws
