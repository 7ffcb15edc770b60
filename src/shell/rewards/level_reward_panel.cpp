/*
 * Draws a completed level's prizes, keeps them as a JSON record and pays them into the pending
 * balance. Showing, doubling and claiming all work from that record, not from the texts on screen,
 * and a claim without one pays nothing. `kKinds` links each stored amount, by its index, to a
 * prize, a label and a pay function. The two element pictures belong to `RewardPanelGP` on the
 * same object; they must be set before `Owe`, because the draw copies their names into the record.
 */
#include "shell/rewards/level_reward_panel.h"

#include <optional>

#include <fmt/format.h>

#include "framework/di/di_container.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/storage/prefs.h"
#include "platform/storage/record.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/ads/ads_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle/game_manager.h"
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

std::array<Sprite, 2> RewardPanelGP::Rewards() const {
  return {_swapImage->GetSprite(), _swapImage2->GetSprite()};
}

struct CostumerReward::Kind {
  // A pointer to member, so that one static table serves any instance: `this->*kind.prize` picks
  // that instance's coins, gems or energy.
  Prize CostumerReward::*prize;
  const char* suffix;
  /// In the pending balance.
  const char* key;
  void (*pay)(int);
};

// The stored amounts follow this order. Swapping two entries would pay a record kept earlier into
// the wrong balances, and the size check in `ReadOwed` would not notice.
const std::array<CostumerReward::Kind, 3> CostumerReward::kKinds{
    {{&CostumerReward::_coins, " Coins", PrefsHandler::kCoinsKey, &PrefsHandler::AddCoins},
     {&CostumerReward::_gems, " Gems", PrefsHandler::kGemsKey, &PrefsHandler::AddGems},
     {&CostumerReward::_energy, " Lives", PrefsHandler::kEnergyKey, &PrefsHandler::AddEnergy}}};

struct CostumerReward::Owed {
  /// As drawn, in the order of `kKinds`.
  std::vector<int> amounts;
  /// 2 once doubled.
  int times = 1;
  /// The names of the sprites of the two elements that the level won, as the panel shows them.
  std::vector<std::string> gifts;

  void Fields(RecordFields& field) {
    field("amounts", amounts);
    field("times", times);
    field("gifts", gifts);
  }
};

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
  schema.Field("twoXReward", &CostumerReward::_twoXReward).Required();
  schema.Operation("Claim", &CostumerReward::Claim);
  schema.Operation("DoubleReward", &CostumerReward::DoubleReward);
}

// Tests for the key alone, so a record that cannot be read still counts as owed; `OnEnabled` then
// replaces it with a new draw.
bool CostumerReward::IsOwed() { return Prefs::HasKey(kOwedKey); }

void CostumerReward::Owe() { Keep(Draw()); }

std::optional<CostumerReward::Owed> CostumerReward::ReadOwed() {
  if (!IsOwed()) return std::nullopt;
  try {
    auto owed = Deserialize<Owed>(Prefs::GetString(kOwedKey), RecordFormat::Json);
    // `Claim` and `Show` index the amounts by the positions in `kKinds`, and this check keeps them
    // in range. Both throws end in the handler below, like a record that fails to parse.
    if (owed.amounts.size() != kKinds.size()) throw RecordError("it lacks an amount");
    if (owed.times != 1 && owed.times != 2) throw RecordError("it is doubled neither once nor not");
    return owed;
  } catch (const RecordError& error) {
    Log::Error("The level's prizes under \"{}\" cannot be read, so they are drawn again: {}",
               kOwedKey, error.what());
    return std::nullopt;
  }
}

void CostumerReward::OnEnabled() {
  AudioManager::Instance().Confetti();
  for (const Kind& kind : kKinds) {
    const Prize& prize = this->*kind.prize;
    // Puts the picture back and stops its animator, undoing what an earlier claim set in motion on
    // the same pop-up.
    prize.picture->GetTransform().SetPosition(prize.start->Position());
    prize.picture->Require<Animator>().SetEnabled(false);
  }
  std::optional<Owed> owed = ReadOwed();
  // Usually `Owe` has stored the record before the pop-up opens. A draw made here has no caller to
  // write it, hence the flush.
  if (!owed) {
    owed = Draw();
    Keep(*owed);
    DiContainer::Get<merge::IGameSaveService>()->Flush();
  }
  Show(*owed);
}

void CostumerReward::Claim() {
  const std::optional<Owed> owed = ReadOwed();
  if (!owed) return;  // claimed already
  // From the pop-up to the pending balance in one step with the puzzle, which holds the completed
  // level: should the level's own write still wait, the prizes wait with it.
  PuzzleProgress::TieToPuzzle(kOwedKey);
  // Each balance is tied before it is changed, so that a new balance cannot reach the disk while
  // the record that it was paid from is still there. An amount of 20 with `times` at 2 pays 40.
  for (size_t index = 0; index < kKinds.size(); ++index) {
    PuzzleProgress::TieToPuzzle(kKinds[index].key);
    kKinds[index].pay(owed->amounts[index] * owed->times);
  }
  // With the record gone, a second press stops at the check above. The deletion shares the flush
  // with the payments, so a restart finds either the record or the paid balances.
  Prefs::DeleteKey(kOwedKey);
  DiContainer::Get<merge::IGameSaveService>()->Flush();
  for (const Kind& kind : kKinds) (this->*kind.prize).picture->Require<Animator>().SetEnabled(true);
  AdsController::Instance().ShowInterstitialWithLoading();
}

void CostumerReward::DoubleReward() {
  std::optional<Owed> owed = ReadOwed();
  // A repeated call ends here, before `GameManager` could pay its share a second time.
  if (!owed || owed->times != 1) return;
  // The amounts stay as drawn and the factor alone changes: 30 coins are still stored as 30, but
  // shown and paid as 60.
  owed->times = 2;
  Keep(*owed);
  Show(*owed);
  // It pays the level's own coins and gems again, and writes them with the doubling.
  GameManager::Instance()->DoubleReward();
}

CostumerReward::Owed CostumerReward::Draw() const {
  Owed owed;
  for (const Kind& kind : kKinds) owed.amounts.push_back(Random::Pick((this->*kind.prize).amounts));
  // An empty picture adds an empty name instead of being skipped, so the list has two entries, as
  // `Show` expects, and each keeps its position.
  for (const Sprite& gift : Object().Require<RewardPanelGP>().Rewards()) {
    owed.gifts.push_back(gift ? gift.Name() : std::string());
  }
  return owed;
}

void CostumerReward::Keep(const Owed& owed) {
  // Tied before the value is set, so that the record cannot be written ahead of the level that it
  // belongs to.
  PuzzleProgress::TieToPuzzle(kOwedKey);
  Prefs::SetString(kOwedKey, Serialize(owed, RecordFormat::Json));
}

void CostumerReward::Show(const Owed& owed) {
  for (size_t index = 0; index < kKinds.size(); ++index) {
    const Kind& kind = kKinds[index];
    (this->*kind.prize)
        .text->SetText(fmt::format("{}{}", owed.amounts[index] * owed.times, kind.suffix));
  }
  _twoXReward->SetActive(owed.times == 1);
  // `ReadOwed` does not check the gifts, so their number is tested before they are indexed. With
  // any other number the panel keeps its present pictures.
  if (owed.gifts.size() != 2) return;
  try {
    // Both sprites load before the call is made, so if either fails neither picture changes. The
    // amounts are already on show by then and can still be claimed.
    Object().Require<RewardPanelGP>().ShowRewards(Sprite::Load(owed.gifts[0]),
                                                  Sprite::Load(owed.gifts[1]));
  } catch (const std::exception& error) {
    Log::Warning("The level's gifts under \"{}\" are no longer known: {}", kOwedKey, error.what());
  }
}

}  // namespace paws::shell
