/*
 * Reacts to changes of selection only: selecting twice fires one message, and deselecting an
 * element that is not selected leaves clicksCount alone.
 */
#include "merge/board/elements/field_element_model.h"

#include "framework/di/di_container.h"
#include "framework/messages/message_bus.h"
#include "merge/model/messages.h"

namespace paws::merge {

void FieldElementModel::SetSelected(bool selected) {
  if (std::exchange(_selected, selected) == selected) return;
  if (selected) {
    DiContainer::Get<IMessageBus>()->Fire(SelectedElementMessage{.point = point});
  } else {
    clicksCount = 0;
  }
}

}  // namespace paws::merge
