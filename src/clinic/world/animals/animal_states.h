/*
 * Names the phases of a patient's visit and declares the machine that holds a behaviour for each
 * but Disabled.
 */
#pragma once

#include "clinic/world/characters/state_machine.h"

namespace paws::clinic {

class AnimalBehaviour;

enum class AnimalState {
  Disabled,
  Carrying,
  Waiting,
  ReturnToWaiting,
  Picked,
  PlacedOnTable,
  Leaving
};

class AnimalStateMachineController final
    : public StateMachineController<AnimalBehaviour, AnimalState> {
 private:
  void RegisterStates() override;
};

}  // namespace paws::clinic
