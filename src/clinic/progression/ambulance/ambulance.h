#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace paws {
class Button;
class Text;
}  // namespace paws

namespace paws::clinic {

class RewardHandler {
 public:
  /// Pays for a trip that brought that many patients, if they were enough. Returns what it paid.
  static int CashReward(int patients);
};

/// The ambulance's trips. It lives outside its panel, so that a trip goes on while that is shut.
class Ambulance final : public Component {
 public:
  static void Describe(Schema<Ambulance>& schema);

  /// Starts a trip, unless one is under way.
  void Rescue();
  /// Starts the boost, which shortens every leg for a while.
  void AddBtnClick();
  /// Ends the boost.
  void ResetBoostValue() { _timeRemaining = 0; }

 private:
  void OnStarted() override;
  void OnUpdate() override;
  Routine Trip(int pickup);
  Routine Drive(Vec3 to, float wheelTurn);
  float Boosted(float seconds) const;

  std::vector<Ref<Transform>> _wheelImages;
  Ref<Transform> _ambulanceImage;
  Ref<Transform> _ambulanceMove;
  Ref<Text> _pickupText;
  Ref<Text> _atHospitalText;
  Ref<Text> _treamentText;
  Ref<Text> _statusText;
  Ref<SceneObject> _boostPanel;
  Ref<Button> _rescueBtn;
  // Seconds.
  float _ambulanceTakingTime = 4;
  float _durationTimer = 4;
  float _boostDuration = 60;

  float _timeRemaining = 0;  // of the boost
  RoutineHandle _trip;
};

}  // namespace paws::clinic
