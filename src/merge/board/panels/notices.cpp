/*
 * Shows short notices, two of them through static calls that use the instance started last.
 */
#include "merge/board/panels/notices.h"

#include "platform/content/schema.h"

namespace paws::merge {

void ShowNotice(SceneObject& notice) {
  // Switched off first, because activating a notice that is already active would not start it
  // over.
  notice.SetActive(false);
  notice.SetActive(true);
}

void ChargingMessage::Describe(Schema<ChargingMessage>& schema) {
  schema.Field("chargingText", &ChargingMessage::_chargingText).Required();
}

void ChargingMessage::Show() {
  if (_instance) ShowNotice(*_instance->_chargingText);
}

void NotEnoughCash::Describe(Schema<NotEnoughCash>& schema) {
  schema.Field("lowCash", &NotEnoughCash::_lowCash).Required();
}

void NotEnoughCash::Show() {
  if (_instance) ShowNotice(*_instance->_lowCash);
}

}  // namespace paws::merge
