/*
 * Holds four separate timers that share only small helpers. Two count down by frame time: one
 * closes its own object and panels at zero, the other raises a scene event. The other two are
 * endless coroutines that draw a new random length for each round, and they run only after their
 * start operation is called.
 */
#include "clinic/progression/ambulance/countdowns.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace paws::clinic {
namespace {

constexpr int kSecondsAMinute = 60;
// A round of the button timers waits so many seconds, and then as many minutes.
constexpr int kShortestRound = 5;
constexpr int kLongestRound = 29;

// The 1 is added so that the longest round can be drawn as well.
int DrawRound() { return Random::Range(kShortestRound, kLongestRound + 1); }

std::string MinutesAndSeconds(fmt::format_string<int, int> format, float seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format(format, whole / kSecondsAMinute, whole % kSecondsAMinute);
}

}  // namespace

void Emergency::Describe(Schema<Emergency>& schema) {
  schema.Field("sliders", &Emergency::_sliders);
  schema.Field("timerTexts", &Emergency::_timerTexts);
  schema.Field("emergencyPanels", &Emergency::_emergencyPanels);
  schema.Field("totalTime", &Emergency::_totalTime).Positive();
  schema.Operation("HandleTimerCompletion", &Emergency::HandleTimerCompletion);
}

void Emergency::MoveSlider(float timeInSeconds) {
  for (const auto& slider : _sliders) slider->SetValue(timeInSeconds);
}

void Emergency::HandleTimerCompletion() {
  Object().SetActive(false);
  for (const auto& panel : _emergencyPanels) panel->SetActive(false);
}

// Every activation starts again from the full time. The sliders get their range before they get a
// value, so that the first value fits it.
void Emergency::OnEnabled() {
  _currentTime = _totalTime;
  for (const auto& slider : _sliders) slider->SetRange(0, _totalTime);
  for (const auto& panel : _emergencyPanels) panel->SetActive(true);
  ShowTime();
}

void Emergency::OnUpdate() {
  // Tested before the time is reduced, so the frame that reaches zero still shows 00:00 and the
  // closing follows on the next update.
  if (_currentTime <= 0) {
    HandleTimerCompletion();
    return;
  }
  _currentTime = std::max(0.0F, _currentTime - Time::Delta());
  ShowTime();
}

void Emergency::ShowTime() {
  MoveSlider(_currentTime);
  for (const auto& text : _timerTexts)
    text->SetText(MinutesAndSeconds("{:02}:{:02}", _currentTime));
}

void BoostProfile::Describe(Schema<BoostProfile>& schema) {
  schema.Field("addtimerText", &BoostProfile::_addtimerText).Required();
  schema.Field("timerDuration", &BoostProfile::_timerDuration).Positive();
  schema.Field("onFinished", &BoostProfile::_onFinished);
  schema.Operation("AddBtn", &BoostProfile::AddBtn);
  schema.Operation("HandleTimerCompletion", &BoostProfile::HandleTimerCompletion);
}

void BoostProfile::OnUpdate() {
  if (_timer <= 0) return;
  _timer = std::max(0.0F, _timer - Time::Delta());
  UpdateAddTimerText();
  // The text already reads "0m 0s" when the event is raised. Raising comes last, so a listener
  // that starts the countdown again keeps its new time. Otherwise the check at the top stops any
  // repeat.
  if (_timer > 0) return;
  Log::Info("Timer finished!");
  _onFinished.Raise();
}

// The parts are not padded: 1500 seconds read "25m 0s" and 65.7 read "1m 5s".
void BoostProfile::UpdateAddTimerText() {
  _addtimerText->SetText(MinutesAndSeconds("{}m {}s", _timer));
}

void BoosterButtonShow::Describe(Schema<BoosterButtonShow>& schema) {
  schema.Field("boostBtn", &BoosterButtonShow::_boostBtn).Required();
  schema.Operation("StartTimer", &BoosterButtonShow::StartTimer);
}

// A second loop would switch the same button on and off out of step with the first, hence the
// check.
void BoosterButtonShow::StartTimer() {
  if (!_timer.IsRunning()) _timer = StartRoutine(ShowNowAndThen());
}

Routine BoosterButtonShow::ShowNowAndThen() {
  for (;;) {
    // One draw serves both waits. A 7 means 7 seconds before the button appears and then 7 * 60 =
    // 420 seconds with it shown, after which it is hidden and a new number is drawn.
    _randomTime = DrawRound();
    co_await Seconds(static_cast<float>(_randomTime));
    _boostBtn->Object().SetActive(true);
    co_await Seconds(static_cast<float>(_randomTime * kSecondsAMinute));
    _boostBtn->Object().SetActive(false);
  }
}

void EmergencyBtnShow::Describe(Schema<EmergencyBtnShow>& schema) {
  schema.Field("emergencyBtn", &EmergencyBtnShow::_emergencyBtn);
  schema.Operation("StartTimer", &EmergencyBtnShow::StartTimer);
}

void EmergencyBtnShow::StartTimer() {
  if (!_timer.IsRunning()) _timer = StartRoutine(WaitNowAndThen());
}

Routine EmergencyBtnShow::WaitNowAndThen() {
  for (;;) {
    _randomTime = DrawRound();
    co_await Seconds(static_cast<float>(_randomTime));
    // The waits follow one another, so a draw of 7 lasts 427 seconds in all before the next.
    co_await Seconds(static_cast<float>(_randomTime * kSecondsAMinute));
  }
}

}  // namespace paws::clinic
