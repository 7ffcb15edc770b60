/*
 * Refreshes the consent status and shows the form if consent is still required, handing `done` the
 * outcome.
 */
#include "shell/ads/consent_controller.h"

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/services.h"

namespace paws::shell {

void ConsentController::Describe(Schema<ConsentController>& schema) {
  schema.Operation("ShowPrivacyOptionsForm", &ConsentController::ShowPrivacyOptionsForm);
}

bool ConsentController::CanRequestAds() {
  // Every status but Required counts as permission.
  return Services::Consent().Status() != ConsentStatus::Required;
}

void ConsentController::GatherConsent(Delegate<ServiceError> done) {
  Log::Info("Gathering consent.");
  const auto onUpdated = [done = std::move(done)](const ServiceError& error) {
    // A failed update ends here without a form, passing its error on; otherwise `done` gets an
    // empty error.
    if (error || CanRequestAds()) {
      done(error);
      return;
    }
    Time::SetScale(0);
    Services::Consent().ShowForm(done);
  };
  Services::Consent().RequestUpdate({this, onUpdated});
}

void ConsentController::ShowPrivacyOptionsForm() {
  Log::Info("Showing privacy options form.");
  Services::Consent().ShowForm({});
}

}  // namespace paws::shell
