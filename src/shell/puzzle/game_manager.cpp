/*
 * Runs the puzzle scene from loading to leaving. Once the saved user is loaded, the pending
 * balance in `Prefs` is moved into the puzzle's own balance, and again two seconds later.
 * Completing a level pays for it, advances the level, records the prizes as owed and writes all of
 * this together before the celebration starts, so a quit during the confetti loses nothing. Keys
 * that must agree with the puzzle's files are tied to them before they change. Leaving is a
 * delayed step that the celebration can cancel.
 */
#include "shell/puzzle/game_manager.h"

#include <algorithm>
#include <array>

#include "framework/di/di_container.h"
#include "framework/messages/message_bus.h"
#include "merge/model/messages.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "shell/ads/ads_controller.h"
#include "shell/analytics/firebase_handler.h"
#include "shell/audio/audio_manager.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle/puzzle_tutorial.h"
#include "shell/puzzle_progress.h"
#include "shell/rewards/level_reward_panel.h"
#include "shell/rewards/reward_level.h"
#include "shell/scenes/environment_manager.h"
#include "shell/scenes/game_utils.h"
#include "shell/scenes/scene_state_manager.h"

namespace paws::shell {
namespace {

using merge::GameSaveType;
using merge::IGameSaveService;
using merge::UserServiceModel;

constexpr int kFullEnergy = 100;
constexpr int kLevelCoins = 10;
constexpr int kLevelGems = 5;

constexpr float kSecondTransferSeconds = 2;
constexpr float kConfettiSeconds = 2;
constexpr float kNoSpaceSeconds = 2;
constexpr float kLeavingSeconds = 3.2F;

constexpr const char* kUnlockLevelKey = "UnlockLevel";

struct PendingBalance {
  const char* key;
  /// Gets a copy of the puzzle's balance after each transfer.
  const char* totalKey;
  // A pointer to member, so that one loop can serve all three currencies.
  Bindable<int> UserServiceModel::*balance;
};

constexpr std::array kPendingBalances{
    PendingBalance{PrefsHandler::kEnergyKey, "EnergyAll", &UserServiceModel::energy},
    PendingBalance{PrefsHandler::kCoinsKey, "CoinsAll", &UserServiceModel::softCurrency},
    PendingBalance{PrefsHandler::kGemsKey, "GemsAll", &UserServiceModel::hardCurrency}};

void Credit(Bindable<int>& balance, int amount) {
  // The sum is formed in 64 bits and then saturated: 2147483647 + 10 would overflow an `int`, but
  // here it is 2147483657 before it is brought back into range.
  balance.SetValue(Saturate(int64_t{balance.Value()} + amount));
}

}  // namespace

void Comment::Describe(Schema<Comment>& schema) {
  schema.Field("commentSprite", &Comment::commentSprite).Required();
  schema.Field("commentAudio", &Comment::commentAudio);
}

void GameManager::Describe(Schema<GameManager>& schema) {
  schema.Field("restoreEnergyPanel", &GameManager::_restoreEnergyPanel).Required();
  schema.Field("tutorialPenel", &GameManager::_tutorialPenel).Required();
  schema.Field("canvasOff", &GameManager::_canvasOff).Required();
  schema.Field("confetti", &GameManager::_confetti).Required();
  schema.Field("rewardPanel", &GameManager::_rewardPanel).Required();
  schema.Field("loadingPanel", &GameManager::_loadingPanel).Required();
  schema.Field("mergeTutorial", &GameManager::_mergeTutorial).Required();
  schema.Field("noSpace", &GameManager::_noSpace).Required();
  schema.Field("lowCash", &GameManager::_lowCash).Required();
  schema.Field("commentsImage", &GameManager::_commentsImage).Required();
  schema.Field("comments", &GameManager::_comments).Required();
  schema.Field("tutorial", &GameManager::_tutorial).Required();
  schema.Operation("Home", &GameManager::Home);
  schema.Operation("Next", &GameManager::Next);
  schema.Operation("DoubleReward", &GameManager::DoubleReward);
  schema.Operation("RestoreEnergy", &GameManager::RestoreEnergy);
  schema.Operation("SFX_Play", &GameManager::SFX_Play);
  schema.Operation("Off", &GameManager::Off);
}

void GameManager::OnCreated() {
  if (!_instance) _instance = this;
  PuzzleProgress::CatchUpTutorial();
  // `_userServiceModel` stays null until this message arrives, so nothing that touches the balance
  // may run earlier.
  DiContainer::Get<IMessageBus>()->AddListener<merge::LoadedGameMessage>(
      this, &GameManager::OnGameLoaded);
}

void GameManager::OnEnabled() {
  GameUtils::Shuffle(_comments);
  _commentIndex = 0;
}

void GameManager::OnStarted() {
  _loadingPanel->SetActive(false);
  Scenes::SetActive(Object().GetScene());
  Log::Info("level no {}", PuzzleProgress::Level());
  _tutorialPenel->SetActive(!PuzzleProgress::IsTutorialDone());
  FirebaseHandler::SendEvents(fmt::format("Level{}Start", PuzzleProgress::Level()));
}

void GameManager::OnGameLoaded() {
  _userServiceModel = DiContainer::Get<UserServiceModel>();
  CheckUpdates();
  // Picks up whatever was paid into the pending balance during the first seconds of the scene.
  Tween::After(this, kSecondTransferSeconds, &GameManager::CheckUpdates);
  // A level completed before a quit or a kill still owes its prizes.
  if (CostumerReward::IsOwed()) ShowRewardPanel();
}

void GameManager::CheckUpdates() {
  if (TakePendingBalance()) WriteNow();
}

bool GameManager::TakePendingBalance() {
  // Has to be worked out before the loop, which sets these keys to 0.
  const bool anyPending = std::ranges::any_of(kPendingBalances, [](const PendingBalance& pending) {
    return Prefs::GetInt(pending.key) != 0;
  });
  for (const PendingBalance& pending : kPendingBalances) {
    Bindable<int>& balance = _userServiceModel->*pending.balance;
    // Tied only for a move, which the caller writes at once. A tie with nothing to write would
    // hold back whatever is paid into the pending balance later, until the puzzle next writes.
    if (anyPending) {
      PuzzleProgress::TieToPuzzle(pending.key);
      PuzzleProgress::TieToPuzzle(pending.totalKey);
    }
    // With a balance of 100 coins and 25 pending, the balance becomes 125, the total key gets 125
    // and the pending key drops to 0. Clearing it is what keeps the second transfer from paying
    // the same coins again.
    Credit(balance, Prefs::GetInt(pending.key));
    Prefs::SetInt(pending.totalKey, balance.Value());
    Prefs::SetInt(pending.key, 0);
  }
  // Energy can be above the limit even when nothing was pending, and then the caller does not
  // write, so this branch asks for its own save.
  if (_userServiceModel->energy.Value() > kFullEnergy) {
    _userServiceModel->energy.SetValue(kFullEnergy);
    DiContainer::Get<IGameSaveService>()->Save(GameSaveType::User);
  }
  return anyPending;
}

void GameManager::AddCurrency() {
  Credit(_userServiceModel->softCurrency, kLevelCoins);
  Credit(_userServiceModel->hardCurrency, kLevelGems);
  // The result can be ignored, because both callers go on to `WriteNow`, which the ties made here
  // rely on.
  TakePendingBalance();
}

void GameManager::SaveGame() { DiContainer::Get<IGameSaveService>()->Save(GameSaveType::All); }

// The puzzle's files and the keys tied to them go in one step.
void GameManager::WriteNow() {
  SaveGame();
  // Without the flush, the saves just requested would wait for the save interval.
  DiContainer::Get<IGameSaveService>()->Flush();
}

void GameManager::LevelUpgraded() {
  // Read before the key advances, so that the money is worked out for the level just completed.
  const int level = PuzzleProgress::Level();
  AddCurrency();
  EnvironmentManager::Instance().OnMoneyRewardZone1().Raise(
      Object().Require<Reward_Level>().LevelRewardMoneyAmount(level));
  PuzzleProgress::TieToPuzzle(PuzzleProgress::kLevelKey);
  // Wraps around, so completing level `kLevelCount` - 1 leads back to level 0 and the number stays
  // a valid index into the level lists.
  Prefs::SetInt(PuzzleProgress::kLevelKey, (level + 1) % PuzzleProgress::kLevelCount);
  // From here the pop-up's prizes are owed, whatever comes before their claim.
  _rewardPanel->Require<CostumerReward>().Owe();
  WriteNow();
  StartRoutine(Celebrate());
}

Routine GameManager::Celebrate() {
  _confetti->SetActive(true);
  co_await RealSeconds(kConfettiSeconds);
  // A player who pressed Home meanwhile would leave the prizes behind. The pop-up leads home too.
  _leaving.Kill();
  _loadingPanel->SetActive(false);
  // The pop-up is held back until the advertisement break is over.
  co_await AdsController::Instance().InterstitialBreak(AdKind::Interstitial);
  ShowRewardPanel();
  AudioManager::Instance().Confetti();

  const int level = PuzzleProgress::Level();
  if (level >= Prefs::GetInt(kUnlockLevelKey)) Prefs::SetInt(kUnlockLevelKey, level + 1);
  FirebaseHandler::SendEvents(fmt::format("Level{}Complete", level));
}

void GameManager::ShowRewardPanel() {
  _rewardPanel->SetActive(true);
  _canvasOff->SetActive(false);
}

void GameManager::DisplayComment() {
  // Needs at least one comment, since the index is used before it is checked.
  const Comment& comment = _comments[_commentIndex];
  _commentsImage->Object().SetActive(true);
  _commentsImage->SetSprite(comment.commentSprite);
  SFX_Play(comment.commentAudio);
  // Each comment is used once before a new shuffle: with three of them, the fourth call starts the
  // next round. The last of one round may also open the next.
  if (++_commentIndex == _comments.size()) {
    _commentIndex = 0;
    GameUtils::Shuffle(_comments);
  }
}

void GameManager::FieldFullCall() {
  _noSpace->SetActive(true);
  // The flag is set only after the tutorial is done, because `&&` skips the exchange before that.
  // A field that fills up during the tutorial therefore does not use up the prompt.
  if (PuzzleProgress::IsTutorialDone() && !std::exchange(_wasInventoryTutorialShown, true)) {
    _tutorial->inventoryTutorial->SetActive(true);
  }
  _noSpaceEnd.Kill();  // or an earlier tap would cut this notice short
  _noSpaceEnd = Tween::After(this, kNoSpaceSeconds, &GameManager::Off);
}

void GameManager::Off() {
  _tutorial->inventoryTutorial->SetActive(false);
  _noSpace->SetActive(false);
}

void GameManager::TutorialWAtchAd() {
  // `std::exchange` returns the old value, so the first call shows the prompt and later ones do
  // nothing. The flag is static and outlasts a reload of the scene.
  if (!std::exchange(_wasAdTutorialShown, true)) _tutorial->watchAd->SetActive(true);
}

void GameManager::CloseAdTutorial() { _tutorial->watchAd->SetActive(false); }

void GameManager::TutorialElementInfoClose() { _tutorial->infoItems->SetActive(false); }

void GameManager::Home() {
  AudioManager::Instance().Click();
  Leave();
}

void GameManager::Next() {
  AudioManager::Instance().CollectMoney();
  // Turns back on what `ShowRewardPanel` switched off.
  _canvasOff->SetActive(true);
  Leave();
}

void GameManager::Leave() {
  SaveGame();
  _loadingPanel->SetActive(true);
  // A second press restarts the wait of 3.2 seconds instead of queuing a second scene load. The
  // handle is kept so that `Celebrate` can call the departure off.
  _leaving.Kill();
  _leaving = Tween::After(this, kLeavingSeconds, &GameManager::Wait);
}

void GameManager::Wait() { SceneStateManager::Instance().LoadMainMenuScene(); }

void GameManager::DoubleReward() {
  // Pays the fixed amounts a second time: 10 coins and 5 gems came with the level, so the player
  // ends up with 20 and 10 for it.
  AddCurrency();
  WriteNow();
}

// An advertisement's reward, so it is written at once rather than at the save interval.
void GameManager::RestoreEnergy() {
  Credit(_userServiceModel->energy, kFullEnergy);
  DiContainer::Get<IGameSaveService>()->Save(GameSaveType::User);
  DiContainer::Get<IGameSaveService>()->Flush();
}

void GameManager::SFX_Play(const AudioClip& clip) { AudioManager::Instance().SFX_Play(clip); }

}  // namespace paws::shell
