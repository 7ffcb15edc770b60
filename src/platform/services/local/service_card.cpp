/*
 * Runs a card's countdown and closes the card, telling the listeners whether it was completed.
 */
#include "platform/services/local/service_card.h"

#include <algorithm>
#include <cmath>

#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace paws {

void ServiceCard::Describe(Schema<ServiceCard>& schema) {
  schema.Field("seconds", &ServiceCard::_seconds).AtLeast(0);
  schema.Field("countdown", &ServiceCard::_countdown);
  schema.Field("progress", &ServiceCard::_progress);
  schema.Field("whileCounting", &ServiceCard::_whileCounting);
  schema.Field("afterCounting", &ServiceCard::_afterCounting);
  schema.Check(
      [](const ServiceCard& card) {
        return card._seconds == 0 ||
               (card._countdown && card._progress && card._whileCounting && card._afterCounting);
      },
      "a card that counts down needs countdown, progress, whileCounting and afterCounting");
  schema.Operation("Close", &ServiceCard::Close);
  schema.Operation("Decline", &ServiceCard::Decline);
}

void ServiceCard::OnUpdate() {
  // With zero seconds this returns at once, so the references may be empty and nothing is divided
  // by zero.
  if (_elapsed >= _seconds) return;
  // Capped, so the last update shows 0 and swaps the two objects. At 1.2 of 5 seconds the number
  // is 4 and the progress 0.24.
  _elapsed = std::min(_elapsed + Time::RealDelta(), _seconds);
  _countdown->SetNumber(std::lround(std::ceil(_seconds - _elapsed)));
  _progress->SetValue(_elapsed / _seconds);
  _whileCounting->SetActive(_elapsed < _seconds);
  _afterCounting->SetActive(_elapsed >= _seconds);
}

void ServiceCard::Finish(bool completed) {
  if (Object().IsAboutToBeDestroyed()) return;
  // Destroyed before the event is raised, so a listener that calls Close again is stopped by the
  // check above.
  Object().Destroy();
  Object().SetActive(false);
  _onClosed.Raise(completed);
}

}  // namespace paws
