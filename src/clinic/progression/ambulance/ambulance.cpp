/*
 * Runs the ambulance's trips as a coroutine, one at a time: out to the patients, loading, home,
 * treatment, and then the count and the pay. A rescue draws the number of patients and starts the
 * trip, which waits on a separate routine for each drive. The boost is a plain countdown kept by
 * the frame update, and a leg looks at it only when that leg begins.
 */
#include "clinic/progression/ambulance/ambulance.h"

#include <fmt/core.h>

#include "clinic/progression/achievements/counter_keys.h"
#include "clinic/progression/achievements/counter_panels.h"
#include "clinic/world/game/save_controller.h"
#include "clinic/world/money/currencies_controller.h"
#include "platform/animation/tween.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

constexpr int kMostPatients = 5;
constexpr int kFewestPaidPatients = 3;
constexpr int kPayPerPatient = 10;
constexpr Vec3 kPickupPoint{308, 6.8155F, 0};
constexpr Vec3 kHospitalPoint{-254, 6.8155F, 0};
constexpr Vec3 kFacingHome{180, 0, 180};
constexpr float kFullTurn = 360;
constexpr float kBoostedSeconds = 0.5F;
constexpr float kBoostOfferDelay = 120;

}  // namespace

// Two patients pay nothing, three pay 30 and five pay 50. The rescue panel is looked up on each
// call, as it may not have been created.
int RewardHandler::CashReward(int patients) {
  if (patients < kFewestPaidPatients) return 0;
  const int pay = patients * kPayPerPatient;
  CurrenciesController::Add(CurrencyType::Money, pay);
  if (auto* achievements = EmergencyAchivements::Instance()) achievements->Refresh();
  return pay;
}

void Ambulance::Describe(Schema<Ambulance>& schema) {
  schema.Field("wheelImages", &Ambulance::_wheelImages);
  schema.Field("ambulanceImage", &Ambulance::_ambulanceImage).Required();
  schema.Field("ambulanceMove", &Ambulance::_ambulanceMove).Required();
  schema.Field("pickupText", &Ambulance::_pickupText).Required();
  schema.Field("atHospitalText", &Ambulance::_atHospitalText).Required();
  schema.Field("treamentText", &Ambulance::_treamentText).Required();
  schema.Field("statusText", &Ambulance::_statusText).Required();
  schema.Field("boostPanel", &Ambulance::_boostPanel).Required();
  schema.Field("rescueBtn", &Ambulance::_rescueBtn).Required();
  schema.Field("ambulanceTakingTime", &Ambulance::_ambulanceTakingTime).AtLeast(0);
  schema.Field("durationTimer", &Ambulance::_durationTimer).Positive();
  schema.Field("boostDuration", &Ambulance::_boostDuration).Positive();
  schema.Operation("Rescue", &Ambulance::Rescue);
  schema.Operation("AddBtnClick", &Ambulance::AddBtnClick);
  schema.Operation("ResetBoostValue", &Ambulance::ResetBoostValue);
}

// The running handle is what keeps trips from overlapping, even when this is called by something
// other than the button. The 1 is added so that five patients can be drawn too.
void Ambulance::Rescue() {
  if (!_trip.IsRunning()) _trip = StartRoutine(Trip(Random::Range(1, kMostPatients + 1)));
}

// Sets the time and does not add to it: with 20 of 60 seconds left, another call gives 60, not 80.
void Ambulance::AddBtnClick() { _timeRemaining = _boostDuration; }

void Ambulance::OnStarted() {
  _treamentText->SetNumber(Prefs::GetInt(CounterKeys::kPatientsRescued));
}

void Ambulance::OnUpdate() {
  // Leaving early once the time is up also means that the message below is logged once for each
  // boost that runs out.
  if (_timeRemaining <= 0) return;
  _timeRemaining -= Time::Delta();
  if (_timeRemaining <= 0) Log::Info("Time's up!");
}

Routine Ambulance::Trip(int pickup) {
  // The button stays off for the whole trip and comes back on only after the count and pay are
  // done.
  _rescueBtn->SetInteractable(false);
  _statusText->SetText("On the way!");
  co_await Drive(kPickupPoint, -kFullTurn);

  _pickupText->SetNumber(pickup);
  _statusText->SetText("Lifting the patients in...");
  _ambulanceImage->SetLocalEuler(kFacingHome);
  co_await Seconds(Boosted(_ambulanceTakingTime));
  _statusText->SetText("Hurrying home!");
  co_await Drive(kHospitalPoint, kFullTurn);

  _ambulanceImage->SetLocalRotation(kNoRotation);
  _atHospitalText->SetNumber(pickup);
  _pickupText->SetNumber(0);
  _statusText->SetText("Treating...");
  // Treatment takes one second per patient, four seconds for four, and the boost does not shorten
  // it.
  co_await Seconds(static_cast<float>(pickup));

  _atHospitalText->SetNumber(0);
  // The patients and their pay reach the disk in one step.
  SaveController::TieKey(CounterKeys::kPatientsRescued);
  // The key is tied before the count changes and before the pay, so both belong to the same step.
  // The new total that comes back is what the text shows.
  _treamentText->SetNumber(Prefs::AddInt(CounterKeys::kPatientsRescued, pickup));
  const int pay = RewardHandler::CashReward(pickup);
  // Without pay no money is added, so the trip asks for the save of its new count itself.
  if (pay == 0) SaveController::SaveSoon();
  _statusText->SetText(pay > 0 ? fmt::format("{} rescued! You earn 💵 {}", pickup, pay)
                               : fmt::format("{} rescued! Trips of {} or more are paid.", pickup,
                                             kFewestPaidPatients));
  _rescueBtn->SetInteractable(true);
  Tween::After(this, kBoostOfferDelay, [this] { _boostPanel->SetActive(true); });
}

Routine Ambulance::Drive(Vec3 to, float wheelTurn) {
  // Worked out once, so the movement, the wheels and the wait all last equally long even if the
  // boost starts or ends on the way.
  const float seconds = Boosted(_durationTimer);
  Tween::MoveLocal(_ambulanceMove, to, seconds).Ease(Easing::QuadOut);
  Tween::Value(this, 0, wheelTurn, seconds, [this](float degrees) {
    for (const auto& wheel : _wheelImages) wheel->SetLocalEuler({0, 0, degrees});
  });
  // The tweens run by themselves. This wait is what holds the trip back until the ambulance has
  // arrived.
  co_await Seconds(seconds);
}

// Replaces the length instead of scaling it. At the default 4 seconds, the two drives and the
// loading take 1.5 seconds together in place of 12.
float Ambulance::Boosted(float seconds) const {
  return _timeRemaining > 0 ? kBoostedSeconds : seconds;
}

}  // namespace paws::clinic
