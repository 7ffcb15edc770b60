#include "shell/rewards/roulette.h"

#include <algorithm>

#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/spin_body.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/menu/main_menu_handler.h"

namespace paws::shell {
namespace {

constexpr const char* kFreeSpinUsedKey = "Spin";
/// Spins paid for, with the free spin or an advertisement, whose prize is not yet paid. A spin
/// ends in the same write of the store as its prize, so a kill while the wheel turns leaves it to
/// be made again.
constexpr const char* kSpinsOwedKey = "SpinsOwed";
constexpr float kFullTurn = 360;
constexpr float kTopSpeed = 1400;  // degrees a second
constexpr float kSecondsBeforePaying = 0.5F;

struct Segment {
  /// It begins above the angle at which the one before ends. The first wraps around zero.
  float lastAngle;
  void (MainMenuHandler::*pay)(int);
  int argument;
};

// Prefabs/Menu/SpinPanel and Sprites/Menu/Wheel show these.
constexpr std::array<Segment, kRouletteSegments> kSegments{{
    {21, &MainMenuHandler::AddGem, 5},
    {62, &MainMenuHandler::AddReward, 0},
    {105, &MainMenuHandler::AddEnergy, 10},
    {150, &MainMenuHandler::AddCoin, 50},
    {199, &MainMenuHandler::AddGem, 10},
    {248, &MainMenuHandler::AddCoin, 10},
    {295, nullptr, 0},
    {339, &MainMenuHandler::AddReward, 1},
}};

int SegmentAt(float angle) {
  const auto* found = std::ranges::lower_bound(kSegments, angle, {}, &Segment::lastAngle);
  return static_cast<int>(found - kSegments.begin()) % kRouletteSegments;
}

}  // namespace

void RewardPanel::Describe(Schema<RewardPanel>& schema) {
  schema.Field("swapImage", &RewardPanel::_swapImage).Required();
  schema.Field("swapText", &RewardPanel::_swapText).Required();
  schema.Field("reward", &RewardPanel::_reward).Required();
  schema.Field("getSprite", &RewardPanel::_getSprite).Required();
  schema.Field("getText", &RewardPanel::_getText);
  schema.Operation("Position", &RewardPanel::Position);
}

void RewardPanel::SwapSprite(int segment) {
  _swapImage->SetSprite(_getSprite.at(segment)->GetSprite());
  const Text* words = _getText.at(segment);
  _swapText->Object().SetActive(words != nullptr);
  if (words != nullptr) _swapText->SetText(words->GetText());
}

void RewardPanel::Position(Ref<Transform> place) {
  _reward->GetTransform().SetPosition(place->Position());
}

void Roulette::Describe(Schema<Roulette>& schema) {
  schema.Field("rotatePower", &Roulette::_rotatePower).Required().Positive();
  schema.Field("stopPower", &Roulette::_stopPower).Required().Positive();  // degrees a second²
  schema.Field("adBtn", &Roulette::_adBtn).Required();
  schema.Field("spinBtn", &Roulette::_spinBtn).Required();
  schema.Field("closeBtn", &Roulette::_closeBtn).Required();
  schema.Field("claimPanel", &Roulette::_claimPanel).Required();
  schema.Operation("Rotate", &Roulette::Rotate);
}

void Roulette::OnCreated() {
  _rbody = &Object().Require<SpinBody>();
  GetTransform().SetLocalEuler({0, 0, Random::Range(0.0F, kFullTurn)});
}

void Roulette::Rotate() {
  // A spin owed from before a restart is made now; any other press has paid for one more.
  if (_inRotate || Prefs::GetInt(kSpinsOwedKey) == 0) Prefs::AddInt(kSpinsOwedKey, 1);
  if (!_inRotate) {
    _rbody->AddTorque(_rotatePower);
    SetInRotate(true);
  }
  Prefs::SetInt(kFreeSpinUsedKey, 1);
  CheckSpinCount();
}

void Roulette::CheckSpinCount() {
  const bool isOwed = !_inRotate && Prefs::GetInt(kSpinsOwedKey) > 0;
  const bool isOffered = Prefs::GetInt(kFreeSpinUsedKey) != 1 || isOwed;
  _adBtn->SetActive(!isOffered);
  _spinBtn->SetActive(isOffered);
}

void Roulette::SetInRotate(bool inRotate) {
  _inRotate = inRotate;
  _secondsStill = 0;
  // Closing the panel would stop the wheel before it pays.
  _closeBtn->SetInteractable(!inRotate);
}

void Roulette::OnUpdate() {
  if (const float speed = _rbody->AngularVelocity(); speed > 0) {
    _rbody->SetAngularVelocity(std::clamp(speed - _stopPower * Time::Delta(), 0.0F, kTopSpeed));
  }
  if (!_inRotate || _rbody->AngularVelocity() != 0) return;
  _secondsStill += Time::Delta();
  if (_secondsStill < kSecondsBeforePaying) return;
  SetInRotate(false);
  GetReward();
}

void Roulette::GetReward() {
  const Ref<MainMenuHandler> menu = MainMenuHandler::Instance();
  const int index = SegmentAt(GetTransform().LocalEuler().z);
  const Segment& segment = kSegments.at(index);
  if (segment.pay != nullptr) (*menu.*segment.pay)(segment.argument);
  if (const int owed = Prefs::GetInt(kSpinsOwedKey); owed > 1) {
    Prefs::SetInt(kSpinsOwedKey, owed - 1);
  } else {
    Prefs::DeleteKey(kSpinsOwedKey);
  }
  Claim(index);
  CheckSpinCount();
}

void Roulette::Claim(int segment) {
  MainMenuHandler::Instance()->UpdateCash();
  _claimPanel->Object().SetActive(true);
  _claimPanel->SwapSprite(segment);
}

}  // namespace paws::shell
