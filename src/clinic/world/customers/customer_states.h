/*
 * Names the stages of a customer's visit and declares the machine that runs them.
 */
#pragma once

#include "clinic/world/characters/state_machine.h"

namespace paws::clinic {

class CustomerBehaviour;

// `Disabled` is the zero that a new machine counts as current, so a visit must begin in another
// state.
enum class CustomerState { Disabled, Waiting, Entering, Sitting, Leaving };

class CustomerStateMachineController final
    : public StateMachineController<CustomerBehaviour, CustomerState> {
 private:
  void RegisterStates() override;
};

}  // namespace paws::clinic
