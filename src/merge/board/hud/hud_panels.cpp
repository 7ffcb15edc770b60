/*
 * Panels are given the player's state through ApplyModel and subscribe to the values they show, so
 * later changes reach them without HudComponent. The energy and progress panels also work on each
 * update: the first counts down to a due time and announces it, the second moves its bar towards a
 * target. HudComponent passes the state on when the game has loaded, and relays each new level's
 * experience limit to the progress panel.
 */
#include "merge/board/hud/hud_panels.h"

#include "framework/ui/sliced_filled_image.h"
#include "merge/board/windows/user_info_window.h"
#include "merge/model/configs/configs_service.h"
#include "merge/model/player/user_progress_service.h"
#include "merge/model/player/user_service_model.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace paws::merge {

void UserListenerComponent::ApplyModel(UserServiceModel& model) {
  // Stored before the hook runs, so an override can already rely on it.
  // ProgressComponent::UpdateProgress reads it without a test and therefore needs this call first.
  _user = &model;
  OnApplyModel(model);
}

void BalancePanel::Describe(Schema<BalancePanel>& schema) {
  schema.Field("value", &BalancePanel::_value).Required();
}

void BalancePanel::OnApplyModel(UserServiceModel& model) {
  Balance(model).Subscribe(_value.Get(), &Text::SetNumber, true);
}

void SoftCurrencyComponent::Describe(Schema<SoftCurrencyComponent>& schema) {
  schema.Extends<BalancePanel>();
}

Bindable<int>& SoftCurrencyComponent::Balance(UserServiceModel& model) const {
  return model.softCurrency;
}

void HardCurrencyComponent::Describe(Schema<HardCurrencyComponent>& schema) {
  schema.Extends<BalancePanel>();
}

Bindable<int>& HardCurrencyComponent::Balance(UserServiceModel& model) const {
  return model.hardCurrency;
}

void EnergyComponent::Describe(Schema<EnergyComponent>& schema) {
  schema.Extends<BalancePanel>();
  schema.Field("fillSlider", &EnergyComponent::_fillSlider).Required();
}

Bindable<int>& EnergyComponent::Balance(UserServiceModel& model) const { return model.energy; }

void EnergyComponent::OnStarted() {
  BalancePanel::OnStarted();
  DiContainer::Get<IMessageBus>()->AddListener(this, &EnergyComponent::OnStartCharging);
}

void EnergyComponent::OnStartCharging(const StartChargingMessage& message) {
  const bool isCharging = message.remainingTime != UserServiceModel::kNotRestoring;
  _fillSlider->Object().SetActive(isCharging);
  // Any earlier countdown is dropped first, so a message that says nothing is charging also stops
  // OnUpdate from counting.
  _dueTime.reset();
  if (!isCharging) return;

  const int period = DiContainer::Get<IConfigsService>()->GetGameConfig().energyRestoreTime;
  _fillSlider->SetRange(0, static_cast<float>(period));
  // Keeps the moment of the end, not a remainder to subtract from, so slow or skipped frames add
  // no error. With a period of 120 and 45 left at time 1000, the due time is 1045; at 1030 the
  // slider stands at 15.
  _dueTime = Time::RealNow() + static_cast<double>(message.remainingTime);
  // Sets the slider without waiting for the next frame. If no time is left, this already announces
  // the energy.
  OnUpdate();
}

void EnergyComponent::OnUpdate() {
  if (!_dueTime) return;
  const double remaining = *_dueTime - Time::RealNow();
  _fillSlider->SetValue(static_cast<float>(remaining));
  if (remaining > 0) return;
  // Cleared before the message goes out, so each countdown is announced once, and a new due time
  // set in response to the message is not wiped.
  _dueTime.reset();
  DiContainer::Get<IMessageBus>()->Fire<EnergyRestoredMessage>();
}

void ProgressComponent::Describe(Schema<ProgressComponent>& schema) {
  schema.Field("levelValue", &ProgressComponent::_levelValue).Required();
  schema.Field("progressImage", &ProgressComponent::_progressImage).Required();
  schema.Field("progressButton", &ProgressComponent::_progressButton).Required();
  schema.Field("giftImageContainer", &ProgressComponent::_giftImageContainer).Required();
}

void ProgressComponent::OnApplyModel(UserServiceModel& model) {
  model.level.Subscribe(_levelValue.Get(), &Text::SetNumber, true);
  model.experience.Subscribe(
      this, [this](int previous, int current) { SetProgress(previous, current, true); }, true);
  _progressButton->OnClick().Add(
      this, [] { DiContainer::Get<IWindowSystem>()->OpenWindow<UserInfoPresenter>(false, true); });
}

void ProgressComponent::SetProgress(int previous, int current, bool animated) {
  const auto full = static_cast<float>(_nextExperience);
  _nextProgress = static_cast<float>(current) / full;
  if (animated) {
    _tempProgress = static_cast<float>(previous) / full;
    _animate = true;
  } else {
    _progressImage->SetFillAmount(_nextProgress);
  }
  // Checked on both paths, so the gift follows each change of experience or level.
  _giftImageContainer->SetActive(DiContainer::Get<IUserProgressService>()->CanLevelUp());
}

void ProgressComponent::UpdateProgress() {
  // The first argument has no effect here, because the previous value is read only when animating.
  SetProgress(_nextExperience, _user->experience.Value(), false);
}

void ProgressComponent::OnUpdate() {
  if (!_animate) return;
  // The minimum stops the bar exactly on its target, which lets the comparison below end the
  // animation. A bar at 0.9 with a target of 0.2 drops to 0.2 in a single step.
  _tempProgress = std::min(_tempProgress + Time::Delta(), _nextProgress);
  _progressImage->SetFillAmount(_tempProgress);
  _animate = _tempProgress < _nextProgress;
}

void HudComponent::Describe(Schema<HudComponent>& schema) {
  schema.Field("progress", &HudComponent::_progress).Required();
  schema.Field("energy", &HudComponent::_energy).Required();
  schema.Field("softCurrency", &HudComponent::_softCurrency).Required();
  schema.Field("hardCurrency", &HudComponent::_hardCurrency).Required();
}

void HudComponent::OnStarted() {
  auto* bus = DiContainer::Get<IMessageBus>();
  bus->AddListener(this, &HudComponent::OnLoaded);
  bus->AddListener(this, &HudComponent::OnLevelUpdated);
}

void HudComponent::OnLoaded(const LoadedGameMessage& /*message*/) {
  UserServiceModel& user = *DiContainer::Get<UserServiceModel>();
  // The limit goes first, since the progress panel divides by it. UpdateProgress follows
  // ApplyModel because it reads the model stored there.
  _progress->SetMaxProgress(DiContainer::Get<IUserProgressService>()->GetCurrentLevelMaxExp());
  _progress->ApplyModel(user);
  _progress->UpdateProgress();
  _energy->ApplyModel(user);
  _softCurrency->ApplyModel(user);
  _hardCurrency->ApplyModel(user);
}

// The new limit must be in place before the redraw, or the experience would be measured against
// the old level. The model must have been applied earlier.
void HudComponent::OnLevelUpdated(const LevelUpdatedMessage& message) {
  _progress->SetMaxProgress(message.nextLevelExp);
  _progress->UpdateProgress();
}

}  // namespace paws::merge
