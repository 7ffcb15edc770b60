/*
 * Names the stages of a visit and declares the machine that runs them for a visitor, one behaviour
 * per stage.
 */
#pragma once

#include "clinic/world/characters/state_machine.h"

namespace paws::clinic {

class VisitorBehaviour;

enum class VisitorState { Disabled, Waiting, Delivering, PickingAnimal, Leaving };

class VisitorStateMachineController final
    : public StateMachineController<VisitorBehaviour, VisitorState> {
 private:
  void RegisterStates() override;
};

}  // namespace paws::clinic
