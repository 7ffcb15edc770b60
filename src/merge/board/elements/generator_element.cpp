/*
 * Shows a generator's charging or opening countdown, its open or closed icon, and the hand that
 * points at it. The presenter answers bus messages for its own point by checking the record, and
 * starts the view's timer where one is due. The timer component then follows the bound time until
 * it runs out, and hides itself. The hand is separate: a routine begun in OnStarted refreshes it.
 */
#include "merge/board/elements/generator_element.h"

#include "framework/di/di_container.h"
#include "framework/messages/message_bus.h"
#include "merge/model/configs/element_config.h"
#include "merge/model/messages.h"
#include "merge/model/puzzle_keys.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle_progress.h"

namespace paws::merge {
namespace {

/// The hand has made its point after this many drops.
constexpr int kDropsToLearn = 2;

// The hand is wanted only while the tutorial is unfinished and the stored value differs from
// kDropsToLearn.
bool IsHandWanted() {
  return !shell::PuzzleProgress::IsTutorialDone() &&
         Prefs::GetInt(PuzzleKeys::kCheckHandIndex) != kDropsToLearn;
}

}  // namespace

void GeneratorTimerComponent::Describe(Schema<GeneratorTimerComponent>& schema) {
  schema.Field("fill", &GeneratorTimerComponent::_fill).Required();
}

void GeneratorTimerComponent::StartTimer(Bindable<float>& remainChargeTime, float fullRemainTime) {
  // A time that has already run out leaves the timer as it was.
  if (remainChargeTime.Value() <= 0) return;
  Object().SetActive(true);
  // Drops the subscription to the earlier value, so that a restart does not leave the timer
  // following two.
  StopFollowing();
  _remainFullTime = fullRemainTime;
  _remainChargeTime = &remainChargeTime;
  remainChargeTime.Subscribe(this, &GeneratorTimerComponent::OnRemainTimeChanged, true);
}

void GeneratorTimerComponent::OnRemainTimeChanged(float remaining) {
  if (remaining > 0) {
    // With 3 left of 12, the fill is 1 - 3 / 12 = 0.75, so the image fills up as time runs out.
    _fill->SetFillAmount(1 - remaining / _remainFullTime);
  } else {
    StopFollowing();
    Object().SetActive(false);
  }
}

void GeneratorTimerComponent::StopFollowing() {
  // The pointer is null when nothing is followed, which makes a repeated call harmless.
  if (auto* followed = std::exchange(_remainChargeTime, nullptr)) {
    followed->Unsubscribe(this, &GeneratorTimerComponent::OnRemainTimeChanged);
  }
}

void FieldElementGeneratorView::Describe(Schema<FieldElementGeneratorView>& schema) {
  schema.Extends<FieldElementView>();
  schema.Field("timer", &FieldElementGeneratorView::_timer).Required();
  schema.Field("handIcon", &FieldElementGeneratorView::_handIcon).Required();
  schema.Field("openIcon", &FieldElementGeneratorView::_openIcon).Required();
  schema.Field("closedIcon", &FieldElementGeneratorView::_closedIcon).Required();
}

void FieldElementGeneratorView::SetTimer(Bindable<float>& remainChargeTime, float fullRemainTime) {
  _timer->StartTimer(remainChargeTime, fullRemainTime);
  Log::Info("Charging...");
}

void FieldElementGeneratorView::HideTimer() {
  _timer->Object().SetActive(false);
  if (auto* manager = shell::GameManager::Instance()) manager->CloseAdTutorial();
}

void FieldElementGeneratorView::SetClosed(bool isClosed) {
  _openIcon->SetActive(!isClosed);
  _closedIcon->SetActive(isClosed);
}

void FieldElementGeneratorView::OnStarted() { StartRoutine(PointUntilLearnt()); }

void FieldElementGeneratorView::ShowHandIcon() {
  _handIcon->SetActive(IsHandWanted() && !IsCovered());
}

// Refreshes the hand each frame, because a cover may come or go. Once the hand is no longer
// wanted, the last ShowHandIcon hides it before the loop ends.
Routine FieldElementGeneratorView::PointUntilLearnt() {
  ShowHandIcon();
  while (IsHandWanted()) {
    co_await NextFrame();
    ShowHandIcon();
  }
}

// The point is compared when a message arrives, not when the listener is added, so a generator
// that has moved answers for its new cell.
template <class GeneratorMessage>
void FieldElementGeneratorPresenter::Follow(void (FieldElementGeneratorPresenter::*react)() const) {
  DiContainer::Get<IMessageBus>()->AddListener<GeneratorMessage>(
      this, [this, react](const GeneratorMessage& message) {
        if (message.generatorPoint == Model().point) (this->*react)();
      });
}

void FieldElementGeneratorPresenter::OnInitialize(FieldElementView& view) {
  FieldElementPresenter::OnInitialize(view);
  _generatorView = &view.Object().Require<FieldElementGeneratorView>();
  Follow<CheckGeneratorMessage>(&FieldElementGeneratorPresenter::Check);
  Follow<GeneratorOpenStartMessage>(&FieldElementGeneratorPresenter::CheckOpening);
  Follow<GeneratorOpenedMessage>(&FieldElementGeneratorPresenter::CheckOpening);
}

void FieldElementGeneratorPresenter::Update(FieldElementPtr fieldElement) {
  FieldElementPresenter::Update(std::move(fieldElement));
  Check();
  // Runs after Check, so if both find a countdown to show, the opening time replaces the charge
  // time on the shared timer.
  CheckOpening();
}

void FieldElementGeneratorPresenter::Check() const {
  GeneratorParameters& charge = Element()->generatorParameters.value();
  // A generator that still has drops shows no charging time.
  if (charge.availableToDrop > 0) return;
  _generatorView->SetTimer(charge.minDropChargeTime, charge.minDropFullChargeTime);
}

void FieldElementGeneratorPresenter::CheckOpening() const {
  // The presence of opening parameters means closed. The countdown also needs IsOpening, so a
  // closed generator that is not opening gets the icon alone.
  _generatorView->SetClosed(Element()->generatorOpenParameters.has_value());
  if (!Element()->IsOpening()) return;
  _generatorView->SetTimer(Element()->generatorOpenParameters->remainingTime,
                           static_cast<float>(Element()->Config().GeneratorSettings().openTime));
}

}  // namespace paws::merge
