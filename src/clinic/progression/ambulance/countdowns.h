#pragma once

#include <vector>

#include "platform/content/scene_event.h"
#include "platform/scene/component.h"

namespace paws {
class Button;
class Slider;
class Text;
}  // namespace paws

namespace paws::clinic {

/// Counts an emergency down from whenever its object is activated, and then deactivates it.
class Emergency final : public Component {
 public:
  static void Describe(Schema<Emergency>& schema);

  void MoveSlider(float timeInSeconds);
  void HandleTimerCompletion();

 private:
  void OnEnabled() override;
  void OnUpdate() override;
  void ShowTime();

  std::vector<Ref<Slider>> _sliders;
  std::vector<Ref<Text>> _timerTexts;
  /// Shown while it runs.
  std::vector<Ref<SceneObject>> _emergencyPanels;
  float _totalTime = 300;
  float _currentTime = 0;
};

/// Shows the time left of a boost.
class BoostProfile final : public Component {
 public:
  static void Describe(Schema<BoostProfile>& schema);

  /// Starts the countdown from its full length.
  void AddBtn() { _timer = _timerDuration; }
  void HandleTimerCompletion() { Object().SetActive(false); }

 private:
  void OnUpdate() override;
  void UpdateAddTimerText();

  Ref<Text> _addtimerText;
  float _timerDuration = 1500;
  SceneEvent _onFinished;
  float _timer = 0;
};

/// Offers the boost now and then on a timer of its own: after a while of 5 to 29 seconds, for as
/// many minutes, and over again. Nothing runs it in the clinic, where the ambulance offers its
/// boost after each trip; a scene that wants it binds `StartTimer`.
class BoosterButtonShow final : public Component {
 public:
  static void Describe(Schema<BoosterButtonShow>& schema);

  /// Unless it runs already.
  void StartTimer();
  /// The while of the round under way.
  int RandomTime() const { return _randomTime; }

 private:
  Routine ShowNowAndThen();

  Ref<Button> _boostBtn;
  int _randomTime = 0;
  RoutineHandle _timer;
};

/// The emergency's counterpart, which keeps the same rounds and leaves its button as it is.
class EmergencyBtnShow final : public Component {
 public:
  static void Describe(Schema<EmergencyBtnShow>& schema);

  /// Unless it runs already.
  void StartTimer();
  int RandomTime() const { return _randomTime; }

 private:
  Routine WaitNowAndThen();

  Ref<Button> _emergencyBtn;
  int _randomTime = 0;
  RoutineHandle _timer;
};

}  // namespace paws::clinic
