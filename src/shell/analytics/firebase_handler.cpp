/*
 * Opens the service chain: its start event leads to a dependency check, and a good result enables
 * analytics events and raises the remote configuration event.
 */
#include "shell/analytics/firebase_handler.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/services/reporting.h"
#include "platform/services/services.h"
#include "shell/analytics/service_initializers.h"

namespace paws::shell {

void FirebaseHandler::Describe(Schema<FirebaseHandler>& schema) {
  schema.Field("listensTo", &FirebaseHandler::_firebaseAddedEvent).Required();
  schema.Field("raises", &FirebaseHandler::_firebaseRemoteConfigAddedEvent).Required();
}

void FirebaseHandler::SendEvents(std::string_view event) {
  if (Existing() == nullptr || !Existing()->_isFirebaseEnabled) return;
  // A third condition besides the two above: the analytics link must exist. It also drops events
  // itself until its service has been started.
  if (const auto* analytics = FirebaseAnalyticsInitializer::Instance()) {
    analytics->LogFirebaseEvent(event);
  }
}

void FirebaseHandler::OnEnabled() {
  _firebaseAddedEvent->GameEvent().Add(this, &FirebaseHandler::InitilizedFirebase);
}

void FirebaseHandler::OnDisabled() { _firebaseAddedEvent->GameEvent().RemoveAll(this); }

void FirebaseHandler::InitilizedFirebase() {
  Log::Error("Firebase Trigger");
  Services::Analytics().CheckAndFixDependencies({this, &FirebaseHandler::OnDependenciesChecked});
}

void FirebaseHandler::OnDependenciesChecked(int status) {
  if (status != IAnalytics::kAvailable) {
    Log::Error("Could not resolve all Firebase dependencies: {}", status);
    // The chain ends here on failure: the next event is not raised and `SendEvents` goes on
    // dropping events.
    return;
  }
  // Set before the event is raised, so listeners can already send events.
  _isFirebaseEnabled = true;
  _firebaseRemoteConfigAddedEvent->InvokeEvent();
}

}  // namespace paws::shell
