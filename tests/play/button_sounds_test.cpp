/*
 * Plays the game as two players, one new and one past the tutorials, and at each screen on the way
 * presses the buttons that can be pressed there. Each press happens in a forked copy of the
 * process, so the walk itself goes on from the same state, and only the taps made outside the
 * copies move it to the next screen. A press gives one line of text with the screen, the button's
 * key and the clips played. The test then compares these lines with a table in both directions: a
 * pressed button must be in the table with matching sounds, and an entry of the table must have
 * been pressed. The walks depend on their order, as each step leaves the money, panels and board
 * that the next one starts from.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/panels/rate_us.h"
#include "clinic/progression/secretary/ui_secretary_window.h"
#include "clinic/world/items/dispenser_building.h"
#include "clinic/world/items/pop_up_manager.h"
#include "clinic/world/money/currencies_controller.h"
#include "clinic/world/player/player_behavior.h"
#include "clinic/world/purchase/purchase_area_behaviour.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "drive/board_player.h"
#include "drive/clinic_shortcuts.h"
#include "merge/board/effects/effects_manager.h"
#include "merge/model/player/user_service_model.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/core/workers.h"
#include "platform/navigation/nav_mesh_controller.h"
#include "platform/physics/spin_body.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "shell/ads/ads_controller.h"
#include "shell/menu/loading_screen.h"
#include "shell/menu/main_menu_handler.h"
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"
#include "shell/puzzle/game_manager.h"
#include "support/installation.h"
#include "support/lookup.h"

namespace paws {
namespace {

using Clips = std::vector<std::string>;

// An empty list matches only an empty text of clips. These lists stand above the table because it
// copies them as it is built, and the objects of one source file are initialised in the order of
// their definitions.
const Clips kSilent;
// One click exactly: a second one would be left over in `Matches` and fail the press.
const Clips kClick = {"Sounds/Click"};
/// The puzzle starts its own tune as it loads.
const Clips kToPuzzle = {"Sounds/Click", "Sounds/PuzzleMusic"};
/// The clinic is played here past the puzzle's first lesson, so the new board that its buttons open
/// lets its Welcome Mat go, which clicks as anything taken off the board does.
const Clips kToPuzzleWithoutItsMat = {"Sounds/Click", "Sounds/PuzzleMusic", "Sounds/Click"};

/// What a press of each button plays, until its effects are over. The menu's handlers click (Play
/// has a note of its own), and so do the puzzle's Home and whatever takes an element off the board;
/// a few handlers have their own sound; everything else is silent. A scene that a press leads to
/// starts its tune. A key is a button's path (see `Key`); one that begins with a screen's name and
/// " | " holds on that screen only.
const std::map<std::string, Clips, std::less<>> kSounds = {
    // The menu, and the panels that only it opens.
    {"Menu/MenuCanvas/MenuPanel/Balance/CoinBalance", kClick},
    {"Menu/MenuCanvas/MenuPanel/Balance/GemBalance", kClick},
    {"Menu/MenuCanvas/MenuPanel/DailyButton", kClick},
    {"Menu/MenuCanvas/MenuPanel/SpinButton", kClick},
    {"Menu/MenuCanvas/MenuPanel/AwardsButton", kClick},
    {"Menu/MenuCanvas/MenuPanel/StoreButton", kClick},
    {"Menu/MenuCanvas/MenuPanel/SettingsButton", kClick},
    {"Menu/MenuCanvas/MenuPanel/AlbumButton", kClick},
    {"Menu/MenuCanvas/MenuPanel/ExitButton", kClick},
    {"Menu/MenuCanvas/MenuPanel/MainButtons/Welcome", kClick},
    {"Menu/MenuCanvas/MenuPanel/MainButtons/PlayButton", {"Sounds/Play"}},
    {"Menu/MenuCanvas/MenuPanel/MainButtons/PuzzleButton", kToPuzzle},
    {"Menu/MenuCanvas/DailyPanel/Window/Body/ClaimDaily", kClick},
    {"Menu/MenuCanvas/DailyPanel/Window/Close", kSilent},
    {"Menu/MenuCanvas/StorePanel/Window/Body/GemShelf/Tabs/LeftTab", kClick},
    {"Menu/MenuCanvas/StorePanel/Window/Body/GemShelf/Tabs/RightTab", kClick},
    {"Menu/MenuCanvas/StorePanel/Window/Body/GemShelf/Watch", kSilent},
    {"Menu/MenuCanvas/StorePanel/Window/Body/CoinShelf/Tabs/LeftTab", kClick},
    {"Menu/MenuCanvas/StorePanel/Window/Body/CoinShelf/Tabs/RightTab", kClick},
    {"Menu/MenuCanvas/StorePanel/Window/Body/CoinShelf/Watch", kSilent},
    {"Menu/MenuCanvas/StorePanel/Window/Close", kClick},
    {"Menu/MenuCanvas/SpinPanel/Window/Body/FreeSpin", kSilent},
    {"Menu/MenuCanvas/SpinPanel/Window/Body/AdSpin", kSilent},
    {"Menu/MenuCanvas/SpinPanel/Window/Close", kClick},
    {"Menu/MenuCanvas/SpinPanel/PrizePanel/Window/Body/Action", kSilent},
    {"Menu/MenuCanvas/SpinPanel/PrizePanel/Window/Close", kSilent},
    {"Menu/MenuCanvas/RewardListPanel/Window/Body/ItemsTab/Tabs/LeftTab", kClick},
    {"Menu/MenuCanvas/RewardListPanel/Window/Body/ItemsTab/Tabs/RightTab", kClick},
    {"Menu/MenuCanvas/RewardListPanel/Window/Body/GeneratorsTab/Tabs/LeftTab", kClick},
    {"Menu/MenuCanvas/RewardListPanel/Window/Body/GeneratorsTab/Tabs/RightTab", kClick},
    {"Menu/MenuCanvas/RewardListPanel/Window/Close", kSilent},
    {"Menu/MenuCanvas/ExitPanel/Window/Body/Action", kClick},
    {"Menu/MenuCanvas/ExitPanel/Window/Body/Refusal", kClick},
    {"Menu/MenuCanvas/ExitPanel/Window/Close", kClick},
    {"Menu/MenuCanvas/Prompts/FirstOrderPanel/Window/Body/Action", kToPuzzleWithoutItsMat},
    {"Menu/MenuCanvas/Prompts/FirstOrderPanel/Window/Body/Refusal", kSilent},
    {"Menu/MenuCanvas/Prompts/FirstOrderPanel/Window/Close", kSilent},

    // The clinic's panels, which the menu opens too.
    {"Clinic/Panels/SettingsPanel/Window/Body/List/Content/GameTypeRow/Types/BothType", kSilent},
    {"Clinic/Panels/SettingsPanel/Window/Body/List/Content/GameTypeRow/Types/ClinicType", kSilent},
    {"Clinic/Panels/SettingsPanel/Window/Body/List/Content/GameTypeRow/Types/PuzzleType", kSilent},
    {"Clinic/Panels/SettingsPanel/Window/Body/List/Content/LanguageRow/Chooser/NextLanguage",
     kSilent},
    {"Clinic/Panels/SettingsPanel/Window/Body/List/Content/LanguageRow/Chooser/PreviousLanguage",
     kSilent},
    {"Clinic/Panels/SettingsPanel/Window/Body/List/Content/MusicRow/MusicSwitch", kSilent},
    {"Clinic/Panels/SettingsPanel/Window/Body/List/Content/NotificationRow/NotificationSwitch",
     kSilent},
    {"Clinic/Panels/SettingsPanel/Window/Body/List/Content/SoundRow/SoundSwitch", kSilent},
    {"Clinic/Panels/SettingsPanel/Window/Body/SettingsDone", kClick},
    {"Clinic/Panels/SettingsPanel/Window/Close", kClick},
    {"Clinic/Panels/Achievements/AchievementsPanel/Window/Body/Tabs/ClinicTab", kSilent},
    {"Clinic/Panels/Achievements/AchievementsPanel/Window/Body/Tabs/DailyTab", kSilent},
    {"Clinic/Panels/Achievements/AchievementsPanel/Window/Body/Tabs/NurseTab", kSilent},
    {"Clinic/Panels/Achievements/AchievementsPanel/Window/Body/Tabs/RescueTab", kSilent},
    {"Clinic/Panels/Achievements/AchievementsPanel/Window/Body/Tabs/TimeTab", kSilent},
    {"Clinic/Panels/Achievements/AchievementsPanel/Window/Body/Tabs/UpgradeTab", kSilent},
    {"Clinic/Panels/Achievements/AchievementsPanel/Window/Close", kClick},
    {"Clinic/Panels/Achievements/AchievementsPanel/Window/Body/Pages/NursePage/Content/"
     "Pay for a nurse/ClaimButton",
     kSilent},

    // The clinic: its first tap starts its tune, and its menu button is the menu's own.
    {"Clinic/HudCanvas/TapToPlay", {"Sounds/ClinicMusic"}},
    {"Clinic/HudCanvas/MenuButton", kClick},
    {"Clinic/HudCanvas/PuzzleButton", kToPuzzleWithoutItsMat},
    {"Clinic/HudCanvas/MedicineButton", kSilent},
    {"Clinic/HudCanvas/SideButtons/PauseButton", kSilent},
    {"Clinic/HudCanvas/SideButtons/AfterTutorial/AwardsButton", kSilent},
    {"Clinic/HudCanvas/SideButtons/AfterTutorial/OfferButton", kSilent},
    {"Clinic/HudCanvas/SideButtons/AfterTutorial/AmbulanceButton", kSilent},
    {"Clinic/Pages/GameCanvas/ZoomIn", kSilent},
    {"Clinic/Pages/GameCanvas/ZoomOut", kSilent},
    {"a table's pad | Clinic/Pages/GameCanvas/PurchasePanel/BuyButton", {"Sounds/TableUnlock"}},
    {"Clinic/Pages/GameCanvas/PurchasePanel/BuyButton", kSilent},
    {"Clinic/Pages/GameCanvas/PurchasePanel/FreeButton", kSilent},
    {"Clinic/Pages/RateUs/RatePanel/Window/Body/Later", kSilent},
    {"Clinic/Pages/RateUs/RatePanel/Window/Body/Rate", kSilent},
    {"Clinic/Pages/RateUs/RatePanel/Window/Close", kSilent},
    {"Clinic/Pages/SecretaryWindow/Window/Body/Tabs/HireTab", kSilent},
    {"Clinic/Pages/SecretaryWindow/Window/Body/Tabs/UpgradesTab", kSilent},
    {"Clinic/Pages/SecretaryWindow/Window/Body/Nurses/NurseRow/Buy", kSilent},
    {"Clinic/Pages/SecretaryWindow/Window/Body/Nurses/NurseRow/Watch", kSilent},
    {"Clinic/Pages/SecretaryWindow/Window/Body/Upgrades/UpgradeRow/Buy", kSilent},
    {"Clinic/Pages/SecretaryWindow/Window/Body/Upgrades/UpgradeRow/Watch", kSilent},
    {"Clinic/Pages/SecretaryWindow/Window/Close", kSilent},
    {"Clinic/HudCanvas/Medicine/MedicineShop/Window/Body/FreeOfEach", kSilent},
    {"Clinic/HudCanvas/Medicine/MedicineShop/Window/Body/MixtureRow/Buy", kSilent},
    {"Clinic/HudCanvas/Medicine/MedicineShop/Window/Body/MixtureRow/Watch", kSilent},
    {"Clinic/HudCanvas/Medicine/MedicineShop/Window/Body/PillRow/Buy", kSilent},
    {"Clinic/HudCanvas/Medicine/MedicineShop/Window/Body/PillRow/Watch", kSilent},
    {"Clinic/HudCanvas/Medicine/MedicineShop/Window/Body/InjectionRow/Buy", kSilent},
    {"Clinic/HudCanvas/Medicine/MedicineShop/Window/Body/InjectionRow/Watch", kSilent},
    {"Clinic/HudCanvas/Medicine/MedicineShop/Window/Body/SoapRow/Buy", kSilent},
    {"Clinic/HudCanvas/Medicine/MedicineShop/Window/Body/SoapRow/Watch", kSilent},
    {"Clinic/HudCanvas/Medicine/MedicineShop/Window/Close", kSilent},
    {"Clinic/HudCanvas/Medicine/BoughtPanel/Window/Body/Done", kSilent},
    {"Clinic/HudCanvas/Medicine/BoughtPanel/Window/Close", kSilent},
    {"Clinic/HudCanvas/Medicine/OutOfStock/Window/Body/Restock", kSilent},
    {"Clinic/HudCanvas/Medicine/OutOfStock/Window/Close", kSilent},
    {"Clinic/Pages/GameCanvas/DropButton", kSilent},
    {"Clinic/Panels/PausePanel/Window/Body/ResumeButton", kSilent},
    {"Clinic/Panels/PausePanel/Window/Body/SaveButton", kSilent},
    {"Clinic/Panels/PausePanel/Window/Body/SettingsButton", kSilent},
    {"Clinic/Panels/PausePanel/Window/Close", kSilent},
    {"Clinic/Panels/Offer/OfferPanel/Window/Body/TakeGift", kSilent},
    {"Clinic/Panels/Offer/OfferPanel/Window/Close", kSilent},
    {"Clinic/Panels/AmbulanceService/AmbulancePanel/Window/Body/Actions/RescueButton", kSilent},
    {"Clinic/Panels/AmbulanceService/AmbulancePanel/Window/Body/Actions/BoostButton", kSilent},
    {"Clinic/Panels/AmbulanceService/AmbulancePanel/Window/Close", kSilent},

    // The puzzle: Home clicks, Continue collects, and selling or binning an element takes it off
    // the board with a click, as does serving a card, once for each element served. A paid refill
    // sounds as one watched for. The level's last card sets off its celebration and its prizes.
    {"MainCanvas/BottomBar/Home", {"Sounds/Click", "Sounds/ClinicMusic"}},
    {"MainCanvas/BottomBar/InfoPanel/Actions/Sell", kClick},
    {"MainCanvas/BottomBar/InfoPanel/Actions/Delete/Bin", kClick},
    {"MainCanvas/BottomBar/InfoPanel/Actions/SkipCharge", {"Sounds/SkipCharging"}},
    {"MainCanvas/BottomBar/InfoPanel/Actions/SkipWithAd", kSilent},
    {"MainCanvas/BottomBar/InfoPanel/Actions/Split", kSilent},
    {"MainCanvas/BottomBar/InfoPanel/Actions/Unlock", kSilent},
    {"MainCanvas/BottomBar/InfoPanel/Actions/Open", kSilent},
    {"MainCanvas/BottomBar/InfoPanel/Actions/Opening/SkipOpen", kSilent},
    {"MainCanvas/BottomBar/InfoPanel/Info", kSilent},
    {"MainCanvas/BottomBar/InventoryPanel/Bag", kSilent},
    {"MainCanvas/BottomBar/InventoryPanel/Tray/Strip/Stored/InventoryPanelItem", kSilent},
    {"MainCanvas/Hud/Level", kSilent},
    {"MainCanvas/TopPanel/Orders/View/Row/OrderCard/First/Item", kSilent},
    {"MainCanvas/TopPanel/Orders/View/Row/OrderCard/Second/Item", kSilent},
    {"MainCanvas/TopPanel/Orders/View/Row/OrderCard/Serve",
     {"Sounds/OrderComplete", "Sounds/Cheer*", "Sounds/Click+"}},
    {"the puzzle with the level's last card ready to serve | "
     "MainCanvas/TopPanel/Orders/View/Row/OrderCard/Serve",
     {"Sounds/OrderComplete", "Sounds/Cheer*", "Sounds/Click+", "Sounds/LevelUp",
      "Sounds/LevelUp"}},
    {"MainCanvas/Prompts/Panels/NoEnergy/Window/Body/Action", kSilent},
    {"MainCanvas/Prompts/Panels/NoEnergy/Window/Body/Refill", kSilent},
    {"MainCanvas/Prompts/Panels/NoEnergy/Window/Close", kSilent},
    {"MainCanvas/Prompts/Panels/LevelComplete/Window/Body/Claim", kSilent},
    {"MainCanvas/Prompts/Panels/LevelComplete/Window/Body/Double", kSilent},
    {"MainCanvas/Prompts/Panels/LevelComplete/Window/Body/Next",
     {"Sounds/CollectMoney", "Sounds/ClinicMusic"}},
    {"Windows/UserInfoWindow/Window/Body/Shelf/Prizes/Prize", kSilent},
    {"Windows/UserInfoWindow/Window/Body/LevelUp", kSilent},
    {"Windows/UserInfoWindow/Window/Close", kSilent},
    {"Windows/InventoryWindow/Window/Body/List/Grid/PaidCell", kSilent},
    {"Windows/InventoryWindow/Window/Body/List/Grid/StoredItem", kSilent},
    {"Windows/InventoryWindow/Window/Body/List/Grid/StoredItem/About", kSilent},
    {"Windows/InventoryWindow/Window/Close", kSilent},
    {"Windows/ElementInfoWindow/Window/Body/Content/Chain/Items/Step", kSilent},
    {"Windows/ElementInfoWindow/Window/Body/Content/Sources/Items/Step", kSilent},
    {"Windows/ElementInfoWindow/Window/Close", kSilent},

    // The advert's card, on any screen.
    {"AdCard/Card/Window/Body/AdDone", kSilent},
    {"AdCard/Card/Window/Close", kSilent},
};

/// Whether `played`, clips joined by commas, is what `clips` gives. A clip that ends in '*' stands
/// for any whose path begins with the rest: each of the puzzle's comments has a voice of its own.
/// One that ends in '+' stands for that clip once or more in a row.
bool Matches(std::string_view played, const Clips& clips) {
  // Takes one clip, with the comma after it, off the front of `played`. On a mismatch it leaves
  // `played` as it was, which the loop for repeated clips relies on when it tries once too often.
  const auto take = [&played](std::string_view clip, bool anyEnding) {
    if (!played.starts_with(clip)) return false;
    // With any ending allowed, the clip reaches to the next comma. For the last clip `find` gives
    // npos, and the minimum turns that into the end of the text.
    const size_t end = anyEnding ? std::min(played.find(','), played.size()) : clip.size();
    // The clip must end here, at a comma or at the end of the text. Otherwise "Sounds/Play" would
    // also accept the beginning of a longer name.
    if (end < played.size() && played[end] != ',') return false;
    // The last clip has no comma after it, so the count is held to what is left; removing more
    // than the view holds is undefined.
    played.remove_prefix(std::min(end + 1, played.size()));
    return true;
  };
  // For {"Sounds/OrderComplete", "Sounds/Cheer*", "Sounds/Click+"} and
  // "Sounds/OrderComplete,Sounds/Cheer3,Sounds/Click,Sounds/Click", the first pass takes the first
  // clip, the second takes all up to the next comma, the third takes both clicks, and nothing is
  // left, so it matches.
  for (const std::string& clip : clips) {
    const bool anyEnding = clip.ends_with('*');
    const bool repeats = clip.ends_with('+');
    // The mark is cut off through a view of `clip`, not with the string's own `substr`, which
    // would make a temporary string for the view to outlive.
    const std::string_view path =
        anyEnding || repeats ? std::string_view(clip).substr(0, clip.size() - 1) : clip;
    // This first take is required, so a clip marked '+' that did not play at all is a mismatch.
    if (!take(path, anyEnding)) return false;
    // Takes as many repeats as there are. An entry that named the same clip again right after its
    // '+' would therefore find none left.
    while (repeats && take(path, false)) {
    }
  }
  // Clips left over are a mismatch too. This is also how a "failed: ..." entry from `PressAlone`
  // fails a button that should be silent.
  return played.empty();
}

/// A button's path, less the numbers at the ends of its parts that tell the rows of a list apart.
std::string Key(const SceneObject& button) {
  // "Row/OrderCard12/Serve" becomes "Row/OrderCard/Serve". Digits inside a part stay, and a part
  // made of digits alone becomes empty but keeps its slash.
  std::string key;
  const std::string path = button.Path();
  // After the last part `start` is one past the size, which ends the loop. A start equal to the
  // size is still a part, an empty one, as after a closing slash.
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    // Moves back over the digits at the end of the part, but not past its start. The cast is
    // needed because `isdigit` is undefined for a negative char.
    size_t last = end;
    while (last > start && std::isdigit(static_cast<unsigned char>(path[last - 1]))) --last;
    // The slash is put back after each part but the last.
    key.append(path, start, last - start).append(end < path.size() ? "/" : "");
    start = end + 1;
  }
  return key;
}

/// One of each key of the buttons that the player can press now: shown, uncovered and taking taps.
std::map<std::string, Ref<SceneObject>> Pressable() {
  // The map gives the presses a fixed order, that of the keys, whatever order the buttons are
  // listed in.
  std::map<std::string, Ref<SceneObject>> found;
  for (Button* button : Button::Enabled()) {
    // `try_emplace` keeps the first button of a key and ignores the others, so a list with many
    // rows costs one press and not one for each row. That matters, as a press usually takes
    // seconds of real time.
    if (Target(button->Object()).IsReady())
      found.try_emplace(Key(button->Object()), &button->Object());
  }
  return found;
}

/// What a press may set going that runs on by itself and sounds at its end, though it is quiet
/// meanwhile: the wheel, a loading bar, the break before an advert, elements flying on the board.
class Going {
 public:
  // Searches the scenes once, so that the check after each step looks only at what was found here.
  // `PressAlone` builds this before the tap, from the scenes that the button is pressed in.
  Going() {
    for (const SceneObject* root : Scenes::Roots()) {
      for (SpinBody* wheel : root->GetAllInChildren<SpinBody>()) _wheels.emplace_back(wheel);
      for (shell::LoadingScreen* bar : root->GetAllInChildren<shell::LoadingScreen>())
        _bars.emplace_back(bar);
    }
  }

  bool Any() const {
    // The Ref is tested before it is used, since a press may leave the scene that the wheel was
    // found in.
    const auto turns = [](const Ref<SpinBody>& wheel) {
      return wheel && wheel->AngularVelocity() != 0;
    };
    const auto runs = [](const Ref<shell::LoadingScreen>& bar) {
      return bar && bar->Object().ActiveInHierarchy();
    };
    // The effects manager is asked for only while the puzzle's scene is there; on other screens
    // the first half is false and the container is not touched.
    const bool flies = Scenes::Find("Game 5") != nullptr &&
                       DiContainer::Get<merge::IEffectsManager>()->EffectCount() > 0;
    return std::ranges::any_of(_wheels, turns) || std::ranges::any_of(_bars, runs) ||
           shell::AdsController::Instance().IsLoadingScreenActive() || flies;
  }

 private:
  std::vector<Ref<SpinBody>> _wheels;
  std::vector<Ref<shell::LoadingScreen>> _bars;
};

/// Presses the button in a copy of this process, so that this one stays as it was, and hands back
/// what played until the effects of the press were over: effects and tunes alike.
Clips PressAlone(Driver& player, SceneObject& button) {
  // A press that sounds nothing still takes this long, so a larger value slows down every silent
  // button. A sound that starts after a longer pause, with nothing in `Going` to bridge it, is not
  // heard.
  constexpr double kQuiet = 4;     // real seconds with no clip started and nothing going
  // Counted from the tap and not from the last sound, so it also ends a press whose clips or
  // effects never stop.
  constexpr double kLongest = 60;  // real seconds
  // A fork copies only the thread that calls it. A lock that a worker held at that moment would
  // stay locked in the child, with no thread left to release it.
  Workers::Finish();               // an idle process can be forked
  // The child writes what it heard into ends[1], and this process reads it from ends[0].
  int ends[2];
  if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
  // Text still waiting in the stdio buffers would be copied into the child and could be printed
  // twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    ::close(ends[0]);
    std::string heard;
    double lastSound = Time::RealNow();
    // Added after the fork, so that this process gains no listener, and before the tap, so that
    // the sound of the press itself is caught. It refers to locals of this branch, which the child
    // never leaves: it ends in `_exit`.
    AudioSource::OnPlayed().Add([&](const AudioClip& clip, float) {
      heard += clip.path + '\n';
      lastSound = Time::RealNow();
    });
    try {
      const Going going;
      const double pressed = Time::RealNow();
      player.Tap(button);
      // Ends after four seconds in a row without a sound, or at once when the press makes the game
      // quit.
      while (Time::RealNow() - lastSound < kQuiet && !player.HasQuit()) {
        // The throw is caught below, so the clips heard so far are still handed back, with the
        // failure after them.
        if (Time::RealNow() - pressed > kLongest)
          throw DriveError(fmt::format("still going after {} s", kLongest));
        player.Step();
        // Something still going counts as a sound. If a loading bar runs for ten seconds, the four
        // quiet seconds begin when it is gone, which leaves time for the tune of the scene it led
        // to.
        if (going.Any()) lastSound = Time::RealNow();
      }
    } catch (const std::exception& error) {
      // The failure travels as one more line among the clips. No entry of the table begins like
      // this, so it cannot match, and the test's message shows the reason.
      heard += fmt::format("failed: {}\n", error.what());
    }
    // Written in one go at the end. A silent press writes no bytes and succeeds; a write that
    // comes up short turns into a failing exit status.
    const auto written = ::write(ends[1], heard.data(), heard.size());
    // `_exit` skips the exit handlers and the flushing of buffers that the child copied from this
    // process, and keeps the child from returning into the walk and the test.
    _exit(written == static_cast<ssize_t>(heard.size()) ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  ::close(ends[1]);
  std::string heard;
  std::array<char, 256> buffer{};
  // `read` gives 0 only when no process holds the write end any more. That is why this process
  // closed its own copy above; the child's copy goes when it exits.
  for (ssize_t got = 0; (got = ::read(ends[0], buffer.data(), buffer.size())) > 0;)
    heard.append(buffer.data(), got);
  ::close(ends[0]);
  // Not zero from the start, so a `waitpid` that fails also counts as a bad exit.
  int status = -1;
  // Comes after the reading: a child with more to write than the pipe can hold would block and
  // never exit if it were waited for first.
  waitpid(child, &status, 0);
  Clips clips;
  // Each clip ends in a newline, so a last piece without one, from a write cut short, is dropped
  // here and reported through the status instead.
  for (size_t start = 0, end = 0; (end = heard.find('\n', start)) != std::string::npos;
       start = end + 1) {
    clips.push_back(heard.substr(start, end - start));
  }
  // Without this a child that crashed before it wrote anything would give an empty list and pass
  // for a silent button.
  if (status != 0) clips.emplace_back("failed: the copy did not exit well");
  return clips;
}

/// One press: the screen, the button's key and what played, as a line.
using Heard = std::string;

/// Presses every button that can be pressed now, each from this same state.
void PressEach(Driver& player, std::string_view screen, Heard& heard) {
  player.Wait(1);  // for panels to pop in
  // The buttons are looked up once for the whole screen. They stay good from press to press
  // because the taps happen in the copies, not here.
  for (const auto& [key, button] : Pressable()) {
    // The test splits the line at its tabs, so a screen's name must hold neither a tab nor a
    // newline. The commas are what `Matches` expects, and a silent button leaves the last field
    // empty.
    heard += fmt::format("{}\t{}\t{}\n", screen, key, fmt::join(PressAlone(player, *button), ","));
  }
}

// Taps in this process and not in a copy, so it is what moves the walk on. The wait gives the
// tap's result time to show before the next step.
void Open(Driver& player, const Target& target) {
  player.TapWhenReady(target, 5);
  player.Wait(1);
}

// Each screen is pressed before the tap that uses it up: the gift is still there to claim and the
// free spin still there to take, because the earlier presses of those buttons happened in copies.
void Menu(Driver& player, Heard& heard) {
  player.Until("Welcome");
  PressEach(player, "the menu of a new player", heard);
  Open(player, "DailyButton");
  PressEach(player, "the daily gift", heard);
  Open(player, "ClaimDaily");
  PressEach(player, "the daily gift, claimed", heard);
  Open(player, "DailyPanel/Close");
  PressEach(player, "the menu", heard);
  Open(player, "StoreButton");
  PressEach(player, "the store", heard);
  Open(player, "GemShelf/RightTab");
  PressEach(player, "the store's coins", heard);
  Open(player, "StorePanel/Close");
  Open(player, "SpinButton");
  PressEach(player, "the wheel", heard);
  Open(player, "FreeSpin");
  // The spin above is a real one, so the walk waits for the wheel to stop and the prize to show.
  player.Until("PrizePanel/Action", 20);
  PressEach(player, "the wheel's prize", heard);
  Open(player, "PrizePanel/Action");
  PressEach(player, "the wheel, spun", heard);
  Open(player, "SpinPanel/Close");
  Open(player, "SettingsButton");
  PressEach(player, "the settings", heard);
  Open(player, "SettingsDone");
  Prefs::SetInt("ClickCounter", 1);  // a nurse hired, so that an award can be claimed
  Open(player, "AwardsButton");
  PressEach(player, "the awards", heard);
  Open(player, "NurseTab");
  PressEach(player, "the nurses' awards", heard);
  Open(player, "Achievements/Close");
  Open(player, "AlbumButton");
  PressEach(player, "the album", heard);
  Open(player, "ItemsTab/RightTab");
  PressEach(player, "the album's generators", heard);
  Open(player, "RewardListPanel/Close");
  Open(player, "ExitButton");
  PressEach(player, "the exit", heard);
  Open(player, "ExitPanel/Refusal");
}

/// Walks until the player stands where `isThere` says, for a few seconds at most.
void WalkUntil(Driver& player, const SceneObject& goal, const std::function<bool()>& isThere) {
  // Reaching the limit throws nothing here. A player who did not arrive shows up later, when the
  // screen's buttons are missing from what was pressed.
  for (int step = 0; step < 600 && !isThere(); ++step) {
    // The direction is set anew before each step, since it changes as the player moves.
    player.Steer(goal.GetTransform().Position());
    player.Step();
  }
  // Let go before the wait, or the player would walk on past the goal during it.
  player.ReleaseStick();
  player.Wait(1);
}

// `Puzzle` goes on in the same run, so whatever this walk leaves behind is where that one begins.
void Clinic(Driver& player, Heard& heard) {
  // Comes before the clinic is entered; the second click in `kToPuzzleWithoutItsMat` counts on the
  // lesson being over.
  SkipTutorials();
  player.TapWhenReady("Play");
  player.Until("TapToPlay");
  PressEach(player, "the clinic's first tap", heard);
  player.Tap("TapToPlay");
  if (!player.WaitFor(NavMeshController::IsReady)) throw DriveError("the clinic did not start");

  // The page is put up and taken down by code. The presses of its buttons happen in copies, so it
  // is still open here after them.
  clinic::UIController::ShowPage<clinic::UIRateUs>(true);
  PressEach(player, "the rating", heard);
  clinic::RateUsController::Rate();
  clinic::UIController::HidePage<clinic::UIRateUs>(true);

  PressEach(player, "the clinic", heard);
  Open(player, "ZoomOut");
  PressEach(player, "the clinic from above", heard);
  Open(player, "ZoomIn");

  Open(player, "MedicineButton");
  PressEach(player, "the medicine, without money", heard);
  // The same shop is pressed with and without money, as the buttons that can be pressed may
  // differ. The money also pays for the purchase made below.
  clinic::CurrenciesController::Add(clinic::CurrencyType::Money, 1000);
  PressEach(player, "the medicine", heard);
  Open(player, "MixtureRow/Buy");
  PressEach(player, "the medicine, bought", heard);
  Open(player, "BoughtPanel/Done");
  Open(player, "MixtureRow/Watch");
  player.Until("AdDone", 60);
  PressEach(player, "an advert, watched", heard);
  Open(player, "AdDone");
  // The panel is closed only if it is up, so that it cannot cover the shop's own Close button.
  if (test::IsShown("BoughtPanel/Done")) Open(player, "BoughtPanel/Done");
  Open(player, "MedicineShop/Close");
  clinic::PopUpManager::Instance().ShowPop(0);
  PressEach(player, "the mixture run out", heard);
  Open(player, "OutOfStock/Close");

  // Before the ambulance's trip, which pays.
  auto& table = test::Named<clinic::TableBehaviour>("Room1/Table2");
  WalkUntil(player, table.Pad()->Object(), [] { return Target("BuyButton").IsReady(); });
  // Set and not added, to drop whatever the medicine left over.
  clinic::CurrenciesController::Set(clinic::CurrencyType::Money, 0);
  PressEach(player, "a table's pad, without money", heard);
  clinic::CurrenciesController::Add(clinic::CurrencyType::Money, 1000);
  // This name is part of a key in `kSounds`: here BuyButton plays "Sounds/TableUnlock". On the
  // screen without money that key is not found, and the button's plain entry, a silent one, holds.
  // Both screens are needed for both entries to be pressed.
  PressEach(player, "a table's pad", heard);

  Open(player, "PauseButton");
  PressEach(player, "the pause", heard);
  Open(player, "ResumeButton");
  Open(player, "OfferButton");
  PressEach(player, "the offer", heard);
  Open(player, "OfferPanel/Close");
  Open(player, "AmbulanceButton");
  PressEach(player, "the ambulance", heard);
  Open(player, "RescueButton");
  PressEach(player, "the ambulance on its way", heard);
  player.Until("BoostButton", 900);  // two minutes after the trip
  PressEach(player, "the ambulance, with a boost offered", heard);
  Open(player, "AmbulancePanel/Close");

  auto& window = clinic::UIController::GetPage<clinic::UISecretaryWindow>();
  WalkUntil(player, test::Named("Room1/SecretaryRing"), [&] { return window.IsPageDisplayed(); });
  PressEach(player, "the secretary", heard);
  Open(player, "UpgradesTab");
  PressEach(player, "the secretary's upgrades", heard);
  Open(player, "SecretaryWindow/Close");

  auto& room = test::Named<clinic::Zone>("Room1");
  player.Walk(*room.Dispensers().front()->Object().Find("Front"));
  // DropButton is waited for below with medicine in hand, so a dispenser that gave none is
  // reported here, by its own name.
  if (!player.WaitFor([] { return clinic::PlayerBehavior::GetBehavior()->IsCarrying(); }, 3))
    throw DriveError("the dispenser gave nothing");
  player.Walk(*room.Object().Find("Bin/Front"));
  player.Until("DropButton", 3);
  PressEach(player, "the bin, with medicine in hand", heard);

  shell::MainMenuHandler::Instance()->ActivateFirstOrderPanel();
  PressEach(player, "the first order", heard);
  // The panel's other button leads to the puzzle and is pressed only in a copy; this one closes
  // the panel.
  Open(player, "FirstOrderPanel/Refusal");
}

void Puzzle(Driver& player, Heard& heard) {
  merge::BoardPlayer board(player);
  PressEach(player, "the puzzle", heard);
  constexpr merge::GridPoint kHere{3, 2};
  // The first entry names `std::pair` because the list's type is deduced from it; bare braces have
  // no type of their own. "Garden#Tulip" comes twice, free and locked, and both go under one
  // screen name, as the name holds only the kind.
  for (const auto& [kind, locked] : {std::pair{"Garden#Seed", false},
                                     {"Garden#Tulip", false},
                                     {"Garden#Tulip", true},
                                     {"Presents#Present", false},
                                     {"Savings#PiggyBank", false}}) {
    // The elements of the round before are cleared first, so that the tap chooses the one just put
    // down.
    board.Clear();
    board.Put(kind, kHere, locked);
    board.Tap(kHere);
    PressEach(player, fmt::format("the puzzle with {} chosen", kind), heard);
  }
  board.Clear();
  board.Put("Presents#Present", kHere);
  board.Tap(kHere);
  // Opened for real this time, to reach the panel as it is while the present opens.
  Open(player, "InfoPanel/Open");
  PressEach(player, "the puzzle with a present opening", heard);
  board.Clear();
  // The elements that the first card asks for go side by side: a card with two takes {0, 0} and
  // {0, 1}.
  int column = 0;
  for (const merge::ElementConfig* element :
       Scenes::FindComponent<shell::CustomerManager>()->Customers().front()->Elements())
    board.Put(*element, {0, column++});
  board.Settle();
  PressEach(player, "the puzzle with a card ready to serve", heard);
  // The loop needs the manager's own list here, which gets shorter as cards are served; with a
  // copy the size would never fall to one.
  const auto& cards = Scenes::FindComponent<shell::CustomerManager>()->Customers();
  while (cards.size() > 1) {
    // Clears what is left on the board, so that the next card's elements find their cells free.
    board.Clear();
    column = 0;
    for (const merge::ElementConfig* element : cards.front()->Elements())
      board.Put(*element, {0, column++});
    board.Settle();
    player.TapWhenReady(cards.front()->ClearButton());
    player.Wait(3);  // for the row to close up
  }
  board.Clear();
  column = 0;
  for (const merge::ElementConfig* element : cards.front()->Elements())
    board.Put(*element, {0, column++});
  board.Settle();
  // This name is part of a key in `kSounds`, which expects two "Sounds/LevelUp" after the usual
  // sounds of serving. The last card is served only in the copies, so its celebration does not
  // start in the walk.
  PressEach(player, "the puzzle with the level's last card ready to serve", heard);
  board.Clear();

  Open(player, "Hud/Level");
  PressEach(player, "the player's progress", heard);
  Open(player, "Windows/Close");
  // Set while the window is closed, so that it opens with a level to take and offers what the
  // first visit did not.
  merge::BoardPlayer::User().experience.SetValue(1'000'000);
  Open(player, "Hud/Level");
  PressEach(player, "the player's progress, with a level to take", heard);
  Open(player, "Windows/Close");
  // One element is put into the tray, which gives both the tray and the inventory window a stored
  // item to press.
  board.Put("Garden#Seed", {3, 3});
  player.Drag(board.Cell({3, 3}), "InventoryPanel/Tray");
  player.Wait(1);
  PressEach(player, "the puzzle with something put by", heard);
  Open(player, "InventoryPanel/Bag");
  PressEach(player, "the inventory", heard);
  Open(player, "Windows/Close");
  board.Put("Garden#Seed", {4, 4});
  board.Tap({4, 4});
  Open(player, "InfoPanel/Info");
  PressEach(player, "an element's chain", heard);
  Open(player, "Windows/Close");

  shell::GameManager::Instance()->ShowRestoreEnergyPanel();
  PressEach(player, "the energy refill", heard);
  Open(player, "NoEnergy/Close");
  // The level's end comes last because its panel is left open: the Next button leads back to the
  // clinic and is pressed only in a copy.
  shell::GameManager::Instance()->LevelUpgraded();
  player.Until("Claim", 10);
  PressEach(player, "the level's prizes", heard);
  // Claimed for real, since Next is waited for only after that.
  Open(player, "Claim");
  player.Until("Next", 10);
  PressEach(player, "the level done", heard);
}

// The two walks only collect text; the judging starts once both are done, so a wrong sound on an
// early screen does not stop the later ones from being pressed.
TEST(ButtonSounds, EveryButtonOnEveryScreenPlaysWhatItsHandlerGivesIt) {
  test::Installation newcomer;
  Heard heard = newcomer.RunFor([](Driver& player) {
    Heard menu;
    Menu(player, menu);
    return menu;
  });
  // A second installation, so that the gift, prize and award of the first walk do not mix with the
  // clinic's screens that need an empty purse.
  test::Installation regular;
  heard += regular.RunFor([](Driver& player) {
    Heard clinicAndPuzzle;
    Clinic(player, clinicAndPuzzle);
    Puzzle(player, clinicAndPuzzle);
    return clinicAndPuzzle;
  });

  // Holds keys as they stand in the table, with the screen's name where that entry was the one
  // used.
  std::set<std::string, std::less<>> pressed;
  for (size_t start = 0, end = 0; (end = heard.find('\n', start)) != std::string::npos;
       start = end + 1) {
    const std::string line = heard.substr(start, end - start);
    // For "the exit", the key "Menu/MenuCanvas/ExitPanel/Window/Close" and "Sounds/Click", the
    // tabs are at 8 and 47: the key is the 38 characters from 9 on, and the clips begin at 48.
    const size_t tab = line.find('\t');
    const size_t secondTab = line.find('\t', tab + 1);
    const std::string screen = line.substr(0, tab);
    const std::string key = line.substr(tab + 1, secondTab - tab - 1);
    const std::string played = line.substr(secondTab + 1);
    // The entry for this screen alone is tried first; the other way round the plain entry would
    // hide it.
    auto sound = kSounds.find(screen + " | " + key);
    if (sound == kSounds.end()) sound = kSounds.find(key);
    if (sound == kSounds.end()) {
      // Neither this nor the check below ends the test, so one run lists all the buttons that
      // differ.
      ADD_FAILURE() << "on " << screen << ", a button that the table does not know: " << key
                    << " played [" << played << "]";
      continue;
    }
    pressed.insert(sound->first);
    EXPECT_TRUE(Matches(played, sound->second))
        << "on " << screen << ": " << key << " played [" << played << "], not ["
        << fmt::format("{}", fmt::join(sound->second, ",")) << "]";
  }
  // The check in the other direction: a button that was renamed or removed, or a screen that the
  // walks no longer reach, fails here. A new entry in the table therefore needs a step in a walk
  // that shows its button.
  for (const auto& [key, clips] : kSounds) {
    EXPECT_TRUE(pressed.contains(key)) << "no screen showed " << key;
  }
}

}  // namespace
}  // namespace paws
