/*
 * Routes enabling and removal through `Lifecycle`, and takes the routine list away before stopping
 * its handles, leaving it empty at once.
 */
#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"

namespace paws {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  Lifecycle::Reconcile(*this);
}

void Component::Destroy() { Lifecycle::DestroyLater(*this); }

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

}  // namespace paws
