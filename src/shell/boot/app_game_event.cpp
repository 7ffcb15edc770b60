/*
 * Raises the asset's event for its listeners, first logging when there are none.
 */
#include "shell/boot/app_game_event.h"

#include "platform/core/log.h"

namespace paws::shell {

void AppGameEvent::InvokeEvent() const {
  if (_gameEvent.Count() == 0) Log::Info("GameEvent: doesn't have any listener.... ");
  _gameEvent.Raise();
}

}  // namespace paws::shell
