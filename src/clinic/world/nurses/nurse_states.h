/*
 * Names the states of a nurse's work and declares the machine that switches a NurseBehaviour
 * between them, registering a behaviour for each working state.
 */
#pragma once

#include "clinic/world/characters/state_machine.h"

namespace paws::clinic {

class NurseBehaviour;

enum class NurseState {
  Disabled,
  Waiting,
  ReturnToWaiting,
  PickingAnimal,
  DeliveringAnimal,
  PickingItem,
  DeliveringItem
};

class NurseStateMachineController final
    : public StateMachineController<NurseBehaviour, NurseState> {
 private:
  void RegisterStates() override;
};

}  // namespace paws::clinic
