/*
 * Shows and hides the menu's panels and drives the moves between menu, clinic and puzzle. Each
 * move raises the loading bar, and a single replaceable action, run when the bar is full, decides
 * where it leads. Scene events from SceneStateManager put the canvases away for the puzzle and
 * bring them back afterwards. GameUtils::isPaused remembers a visit to the menu until the next
 * loading ends. The balance texts are redrawn from PrefsHandler after each change made here.
 */
#include "shell/menu/main_menu_handler.h"

#include "merge/model/configs/element_config.h"
#include "platform/content/schema.h"
#include "platform/scene/main_loop.h"
#include "platform/services/device.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "shell/ads/ads_controller.h"
#include "shell/analytics/firebase_handler.h"
#include "shell/audio/audio_manager.h"
#include "shell/menu/loading_screen.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle_progress.h"
#include "shell/rewards/reward_list.h"
#include "shell/scenes/game_utils.h"
#include "shell/scenes/scene_state_manager.h"

namespace paws::shell {
namespace {

/// Lets the pressed button spring back before the loading screen covers it.
constexpr float kPuzzleDelay = 0.1F;
/// The roulette has this many segments that pay an element.
constexpr int kRewardElements = 2;

Ref<MainMenuHandler> instance;

}  // namespace

void MainMenuHandler::Describe(Schema<MainMenuHandler>& schema) {
  using Self = MainMenuHandler;
  schema.Field("mainMenuPanel", &Self::_mainMenuPanel).Required();
  schema.Field("dailyRewardPanel", &Self::_dailyRewardPanel).Required();
  schema.Field("achievementPanel", &Self::_achievementPanel).Required();
  schema.Field("storePanel", &Self::_storePanel).Required();
  schema.Field("storeCoins", &Self::_storeCoins).Required();
  schema.Field("storeGems", &Self::_storeGems).Required();
  schema.Field("spinPanel", &Self::_spinPanel).Required();
  schema.Field("settingPanel", &Self::_settingPanel).Required();
  schema.Field("exitPanel", &Self::_exitPanel).Required();
  schema.Field("items", &Self::_items).Required();
  schema.Field("generators", &Self::_generators).Required();
  schema.Field("rewardPanel", &Self::_rewardPanel).Required();
  schema.Field("tableGift", &Self::_tableGift).Required().Positive();
  schema.Field("tutoBG", &Self::_tutoBG).Required();
  schema.Field("firstOrderPanel", &Self::_firstOrderPanel).Required();
  schema.Field("playFirstPanel", &Self::_playFirstPanel).Required();
  schema.Field("collectMoneyPanel", &Self::_collectMoneyPanel).Required();
  schema.Field("unlockTablePanel", &Self::_unlockTablePanel).Required();
  schema.Field("loadingScreen", &Self::_loadingScreen).Required();
  schema.Field("coinText", &Self::_coinText);
  schema.Field("gemText", &Self::_gemText);
  schema.Field("energyText", &Self::_energyText).Required();
  schema.Field("rewardList", &Self::_rewardList).Required();
  // AddReward indexes this list, so the minimum keeps indices 0 and 1 valid.
  schema.Field("elementsGenerator", &Self::_elementsGenerator).Required().AtLeast(kRewardElements);
  schema.Field("hudCanvas", &Self::_hudCanvas).Required();
  schema.Field("gameCanvas", &Self::_gameCanvas).Required();
  schema.Field("floatingJoystick", &Self::_floatingJoystick).Required();
  schema.Field("mainMenuCanvas", &Self::_mainMenuCanvas).Required();
  schema.Field("uiCamera", &Self::_uiCamera).Required();
  schema.Field("main3DCamera", &Self::_main3DCamera).Required();

  schema.Operation("Play", &Self::Play);
  schema.Operation("MainMenu", &Self::MainMenu);
  schema.Operation("LoadPuzzleScene", &Self::LoadPuzzleScene);
  schema.Operation("DailyReward", &Self::DailyReward);
  schema.Operation("Store", &Self::Store);
  schema.Operation("StoreCoins", &Self::StoreCoins);
  schema.Operation("StoreFalse", &Self::StoreFalse);
  schema.Operation("Spin", &Self::Spin);
  schema.Operation("SpinCross", &Self::SpinCross);
  schema.Operation("Setting", &Self::Setting);
  schema.Operation("Save", &Self::Save);
  schema.Operation("Achievement", &Self::Achievement);
  schema.Operation("ShelfOff", &Self::ShelfOff);
  schema.Operation("Exit", &Self::Exit);
  schema.Operation("ExitNo", &Self::ExitNo);
  schema.Operation("ExitYes", &Self::ExitYes);
  schema.Operation("SourceStation", &Self::SourceStation);
  schema.Operation("Items", &Self::Items);
  schema.Operation("Links", &Self::Links);
  schema.Operation("Task", &Self::Task);
  schema.Operation("Home", &Self::Home);
  schema.Operation("UpdateCash", &Self::UpdateCash);
  schema.Operation("AddCoin", &Self::AddCoin);
  schema.Operation("AddGem", &Self::AddGem);
  schema.Operation("AddEnergy", &Self::AddEnergy);
  schema.Operation("ActivateFirstOrderPanel", &Self::ActivateFirstOrderPanel);
  schema.Operation("ActivatePlayInsPanel", &Self::ActivatePlayInsPanel);
}

MainMenuHandler* MainMenuHandler::Instance() { return instance; }

void MainMenuHandler::OnStarted() {
  // A later handler does not displace the one already held, though it still runs the rest of this
  // method.
  if (!instance) instance = this;
  ShowMenu();
  // If the first bar ends with no pause set, the clinic opens with its game canvas at alpha 0:
  // unseen, yet taking taps.
  SetAfterLoading([this] { OnLoadingComplete(0); });
  // Only the alpha is set, so at level 0 the joystick is invisible but its input settings are
  // untouched.
  _floatingJoystick->SetAlpha(PuzzleProgress::Level() != 0 ? 1 : 0);
  SceneStateManager& scenes = SceneStateManager::Instance();
  scenes.OnPuzzleSceneLoad().Add(this, &MainMenuHandler::OnPuzzleSceneLoad);
  scenes.OnGameScene().Add(this, &MainMenuHandler::OnGameSceneLoad);
  AudioManager::Instance().Play_MM_Music(AudioManager::kMenuMusic);
  FirebaseHandler::SendEvents("MainMenuEnter");
}

void MainMenuHandler::ShowMenu() {
  _mainMenuPanel->SetActive(true);
  CanvasStatus(*_hudCanvas, false);
  CanvasStatus(*_gameCanvas, false);
  _uiCamera->SetActive(true);
  PuzzleProgress::CatchUpTutorial();
  // Until the tutorial is done, opening the menu leaves the balance texts as they are. The Add
  // methods refresh them regardless.
  if (PuzzleProgress::IsTutorialDone()) UpdateCash();
}

void MainMenuHandler::MainMenu() {
  ShowMenu();
  AdsController::Instance().ShowInterstitialCampaignWithLoading();
  // OnLoadingComplete reads and clears this on the way back, which makes the game canvas visible
  // again whatever alpha its action was given.
  GameUtils::isPaused = true;
  AudioManager::Instance().Click();
}

void MainMenuHandler::Play() {
  _mainMenuPanel->SetActive(false);
  AudioManager::Instance().Play();
  StartRoutine(PlayRoutine());
}

// Holds the loading bar back until the advertisement is over. It sets no action of its own, so the
// one last given to SetAfterLoading runs when the bar is full.
Routine MainMenuHandler::PlayRoutine() {
  AdsController& ads = AdsController::Instance();
  if (ads.IsSwitchedOn(AdKind::Interstitial_Campaign)) {
    co_await ads.InterstitialBreak(AdKind::Interstitial_Campaign);
  } else {
    ads.ShowCPInterstitial();
    // Ends as soon as nothing is showing, so the way to the clinic stays open when no
    // advertisement came up.
    co_await Until([&ads] { return !ads.IsCPInterstitialShowing(); });
  }
  ShowLoadingBar();
}

void MainMenuHandler::OnLoadingComplete(float alphaOfGameCanvas) {
  _mainMenuPanel->SetActive(false);
  CanvasStatus(*_hudCanvas, true);
  // The exchange uses the pause up. After MainMenu() the alpha is 1 even if 0 was passed in; on
  // the next loading without a pause the argument counts again.
  OpenGameCanvas(std::exchange(GameUtils::isPaused, false) ? 1 : alphaOfGameCanvas);
  _uiCamera->SetActive(false);
}

void MainMenuHandler::LoadPuzzleScene() {
  AudioManager::Instance().Click();
  StartRoutine(PuzzleRoutine());
}

// Covers the clinic before leaving it: the interface camera comes on, the HUD goes off and the
// game canvas turns invisible, and only a full bar loads the puzzle scene.
Routine MainMenuHandler::PuzzleRoutine() {
  co_await Seconds(kPuzzleDelay);
  _uiCamera->SetActive(true);
  CanvasStatus(*_hudCanvas, false);
  OpenGameCanvas(0);
  ShowLoadingBar();
  // Set after the bar has been started, but with no wait in between, so the bar cannot fill before
  // this action has replaced the old one.
  SetAfterLoading([this] {
    _uiCamera->SetActive(false);
    SceneStateManager::Instance().LoadPuzzleScene();
  });
}

// Undone by OnGameSceneLoad, which must switch on again the canvases that are switched off here.
void MainMenuHandler::OnPuzzleSceneLoad() {
  _rewardPanel->SetActive(false);  // Its news would be stale when the player comes back.
  SetCanvasesActive(false);
}

void MainMenuHandler::OnGameSceneLoad() {
  ShowLoadingBar();
  // Replaces the action left by PuzzleRoutine. Without this the full bar would load the puzzle
  // once more. It also serves later calls of Play.
  SetAfterLoading([this] { OnLoadingComplete(1); });
  _firstOrderPanel->SetActive(false);  // It may have been asked for while the puzzle was up.
  SetCanvasesActive(true);
  OpenGameCanvas(1);
  _main3DCamera->SetActive(true);
}

void MainMenuHandler::ShowLoadingBar() {
  // Activation comes first because enabling the screen resets its bar to zero; DoLoading by itself
  // only sets it running.
  _loadingScreen->Object().SetActive(true);
  _loadingScreen->DoLoading();
}

void MainMenuHandler::SetAfterLoading(Action action) {
  // Actions would otherwise pile up, and one full bar would both open the clinic and load the
  // puzzle. Clearing drops every listener of the event, so no other code can keep one there across
  // a switch.
  _loadingScreen->OnLoadingFinished().Clear();
  _loadingScreen->OnLoadingFinished().Add(this, std::move(action));
}

void MainMenuHandler::SetCanvasesActive(bool active) {
  _hudCanvas->Object().SetActive(active);
  // The parent is switched, so whatever else lies under it goes and comes with the game canvas.
  // Without a parent this step is skipped.
  if (SceneObject* pages = _gameCanvas->Object().Parent()) pages->SetActive(active);
  _mainMenuCanvas->SetActive(active);
}

void MainMenuHandler::OpenGameCanvas(float alpha) {
  CanvasStatus(*_gameCanvas, true);
  // Must follow CanvasStatus, which has just set the alpha to 1.
  _gameCanvas->SetAlpha(alpha);
}

void MainMenuHandler::CanvasStatus(CanvasGroup& group, bool on) {
  // Alpha alone would leave an invisible group catching taps, so the three settings change
  // together.
  group.SetInteractable(on);
  group.SetBlocksRaycasts(on);
  group.SetAlpha(on ? 1 : 0);
}

void MainMenuHandler::Switch(Ref<SceneObject> panel, bool shown) {
  panel->SetActive(shown);
  AudioManager::Instance().Click();
}

void MainMenuHandler::OpenStore(bool coins) {
  // Exactly one of the two pages is active, and it is chosen before the panel opens.
  _storeCoins->SetActive(coins);
  _storeGems->SetActive(!coins);
  Switch(_storePanel, true);
}

void MainMenuHandler::ShowRewardTab(bool generators) {
  _items->SetActive(!generators);
  // Only this half goes through Switch, so a change of tab makes one click and not two.
  Switch(_generators, generators);
}

void MainMenuHandler::Exit() {
  constexpr const char* kNotSaved =
      "Some of your progress could not be saved yet. The game tries again as you quit.";
  Text& message = _exitPanel->Find("Message")->Require<Text>();
  // Kept on the first call, while the panel still holds its own words. Read later, the text might
  // be the failure message, which would then be shown for a good save as well.
  if (_savedText.empty()) _savedText = message.GetText();
  // Saving happens before the panel opens, and each call sets the text anew, so a failure followed
  // by a success brings back the kept words.
  message.SetText(Prefs::Save() ? _savedText : kNotSaved);
  Switch(_exitPanel, true);
}

void MainMenuHandler::ExitYes() {
  MainLoop::RequestQuit();
  AudioManager::Instance().Click();
}

void MainMenuHandler::Links(const std::string& url) {
  Device::OpenUrl(url);
  AudioManager::Instance().Click();
}

void MainMenuHandler::AddCoin(int amount) {
  PrefsHandler::AddCoins(amount);
  UpdateCash();
}

void MainMenuHandler::AddGem(int amount) {
  PrefsHandler::AddGems(amount);
  UpdateCash();
}

void MainMenuHandler::AddEnergy(int amount) {
  PrefsHandler::AddEnergy(amount);
  UpdateCash();
}

void MainMenuHandler::UpdateCash() {
  // The calls without an amount supply the number to show. The coin and gem lists may be empty, as
  // the schema does not require them.
  for (const Ref<Text>& text : _coinText) text->SetNumber(PrefsHandler::AddCoins());
  for (const Ref<Text>& text : _gemText) text->SetNumber(PrefsHandler::AddGems());
  _energyText->SetNumber(PrefsHandler::AddEnergy());
}

// An index outside the list throws here instead of reading past its end.
void MainMenuHandler::AddReward(int index) { _rewardList->Add(*_elementsGenerator.at(index)); }

}  // namespace paws::shell
