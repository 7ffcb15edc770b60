#include "shell/rewards/level_reward_panel.h"

#include <fmt/format.h>

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/ads/ads_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle_progress.h"

namespace paws::shell {

void RewardPanelGP::Describe(Schema<RewardPanelGP>& schema) {
  schema.Field("levelText", &RewardPanelGP::_levelText).Required();
  schema.Field("swapImage", &RewardPanelGP::_swapImage).Required();
  schema.Field("swapImage2", &RewardPanelGP::_swapImage2).Required();
  schema.Operation("Position", &RewardPanelGP::Position);
  schema.Operation("Position2", &RewardPanelGP::Position2);
}

void RewardPanelGP::OnEnabled() { _levelText->SetNumber(PuzzleProgress::Level()); }

void RewardPanelGP::ShowRewards(Sprite first, Sprite second) {
  _swapImage->SetSprite(first);
  _swapImage2->SetSprite(second);
}

void RewardPanelGP::Position(Ref<Transform> place) {
  _swapImage->GetTransform().SetPosition(place->Position());
}

void RewardPanelGP::Position2(Ref<Transform> place) {
  _swapImage2->GetTransform().SetPosition(place->Position());
}

struct CostumerReward::Kind {
  Prize CostumerReward::*prize;
  const char* suffix;
  void (*pay)(int);
};

const std::array<CostumerReward::Kind, 3> CostumerReward::kKinds{
    {{&CostumerReward::_coins, " Coins", &PrefsHandler::AddCoins},
     {&CostumerReward::_gems, " Gems", &PrefsHandler::AddGems},
     {&CostumerReward::_energy, " Lives", &PrefsHandler::AddEnergy}}};

void CostumerReward::Prize::Describe(Schema<Prize>& schema) {
  schema.Field("amounts", &Prize::amounts).Required().Positive();
  schema.Field("text", &Prize::text).Required();
  schema.Field("picture", &Prize::picture).Required();
  schema.Field("start", &Prize::start).Required();
}

void CostumerReward::Describe(Schema<CostumerReward>& schema) {
  schema.Field("coins", &CostumerReward::_coins).Required();
  schema.Field("gems", &CostumerReward::_gems).Required();
  schema.Field("energy", &CostumerReward::_energy).Required();
  schema.Operation("Claim", &CostumerReward::Claim);
  schema.Operation("DoubleReward", &CostumerReward::DoubleReward);
}

void CostumerReward::OnEnabled() {
  AudioManager::Instance().Confetti();
  _wasClaimed = _wasDoubled = false;
  for (const Kind& kind : kKinds) {
    Prize& prize = this->*kind.prize;
    prize.picture->GetTransform().SetPosition(prize.start->Position());
    prize.picture->Require<Animator>().SetEnabled(false);
    prize.drawn = Random::Pick(prize.amounts);
  }
  ShowAmounts(1);
}

void CostumerReward::Claim() {
  if (std::exchange(_wasClaimed, true)) return;
  Pay(1);
  for (const Kind& kind : kKinds) (this->*kind.prize).picture->Require<Animator>().SetEnabled(true);
  AdsController::Instance().ShowInterstitialWithLoading();
}

void CostumerReward::DoubleReward() {
  if (std::exchange(_wasDoubled, true)) return;
  ShowAmounts(2);
  Pay(2);
}

void CostumerReward::ShowAmounts(int times) {
  for (const Kind& kind : kKinds) {
    const Prize& prize = this->*kind.prize;
    prize.text->SetText(fmt::format("{}{}", prize.drawn * times, kind.suffix));
  }
}

void CostumerReward::Pay(int times) {
  for (const Kind& kind : kKinds) kind.pay((this->*kind.prize).drawn * times);
}

}  // namespace paws::shell
