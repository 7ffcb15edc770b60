#pragma once

#include <map>
#include <memory>
#include <stdexcept>

#include "platform/core/ref.h"

namespace paws {
class Collider;
}

namespace paws::clinic {

/// One state of a character. A delayed call that it owns ends with the character's present life.
class BaseStateBehaviour : public Tracked {
 public:
  virtual void OnStateRegistered() {}
  /// May itself switch to another state.
  virtual void OnStateActivated() {}
  virtual void OnStateDisabled() {}
  /// A body entered or left the character's trigger volume.
  virtual void OnBodyEnter(Collider& /*body*/) {}
  virtual void OnBodyExit(Collider& /*body*/) {}
  virtual void Update() {}
};

/// The states `T` of a character `K`. A character makes a new machine for each of its lives.
template <class K, class T>
class StateMachineController {
 public:
  using Parent = K;
  using State = T;

  virtual ~StateMachineController() = default;

  /// `defaultState` must not be the enumeration's zero, which counts as current already.
  void Initialise(K& parentBehaviour, T defaultState) {
    _parentBehaviour = &parentBehaviour;
    RegisterStates();
    SetState(defaultState);
  }

  /// Does nothing for the current state, and throws for one that was never registered.
  void SetState(T state) {
    if (state == _currentState) return;
    BaseStateBehaviour& next = GetState(state);
    if (_activeStateBehaviour != nullptr) _activeStateBehaviour->OnStateDisabled();
    _currentState = state;
    _activeStateBehaviour = &next;
    next.OnStateActivated();
  }

  template <class Behaviour = BaseStateBehaviour>
  Behaviour& GetState(T state) const {
    const auto found = _stateBehaviours.find(state);
    if (found == _stateBehaviours.end()) throw std::logic_error("The state is not registered");
    return dynamic_cast<Behaviour&>(*found->second);
  }

  T CurrentState() const { return _currentState; }
  BaseStateBehaviour* ActiveStateBehaviour() const { return _activeStateBehaviour; }
  K& ParentBehaviour() const { return *_parentBehaviour; }

 protected:
  virtual void RegisterStates() = 0;

  void RegisterState(std::unique_ptr<BaseStateBehaviour> behaviour, T state) {
    const auto [entry, isNew] = _stateBehaviours.try_emplace(state, std::move(behaviour));
    if (!isNew) throw std::logic_error("The state is registered already");
    entry->second->OnStateRegistered();
  }

 private:
  T _currentState{};
  std::map<T, std::unique_ptr<BaseStateBehaviour>> _stateBehaviours;
  BaseStateBehaviour* _activeStateBehaviour = nullptr;
  K* _parentBehaviour = nullptr;
};

/// A state that knows its machine `T`, and through it its character.
template <class T>
class StateBehaviour : public BaseStateBehaviour {
 public:
  explicit StateBehaviour(T& stateMachineController) : _machine(stateMachineController) {}

 protected:
  T& Machine() const { return _machine; }
  typename T::Parent& Parent() const { return _machine.ParentBehaviour(); }
  void SetState(typename T::State state) const { _machine.SetState(state); }

 private:
  T& _machine;
};

}  // namespace paws::clinic
