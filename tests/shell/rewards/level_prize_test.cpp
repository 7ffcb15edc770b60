// A completed level's prize card: owed from the moment the level is written as complete, shown
// again as it was after a kill, and paid as it shows, once.

#include <fstream>

#include <fmt/format.h>

#include "framework/di/di_container.h"
#include "merge/model/field/game_field_service.h"
#include "merge/model/messages.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"
#include "shell/prefs_handler.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle_progress.h"
#include "support/installation.h"
#include "support/lookup.h"
#include "support/order_solver.h"

namespace paws::shell {
namespace {

using test::IsShown;
using test::TextAt;

constexpr int kLevel = 3;

/// The card's three amounts, as it words them, and whether it still offers to double them.
std::string ShownCard() {
  std::string card = fmt::format("{} / {} / {}", TextAt("LevelComplete/CoinPrize/Amount"),
                                 TextAt("LevelComplete/GemPrize/Amount"),
                                 TextAt("LevelComplete/EnergyPrize/Amount"));
  return IsShown("LevelComplete/Double") ? card + ", or Double" : card;
}

/// The pending balance in the card's words.
std::string Pending() {
  return fmt::format("{} Coins / {} Gems / {} Lives", PrefsHandler::AddCoins(),
                     PrefsHandler::AddGems(), PrefsHandler::AddEnergy());
}

/// Serves the level's last card as soon as the puzzle has loaded, and waits until the level counts
/// as complete.
void CompleteLevel(Driver& player) {
  Prefs::SetInt(PuzzleProgress::kLevelKey, kLevel);
  Prefs::SetInt(fmt::format("CurrentPuzzleLevel{}", kLevel), 1);
  player.WaitFor([] { return Target("Puzzle").IsReady() || Target("TapToPlay").IsReady(); });
  if (Target("TapToPlay").IsReady()) player.Tap("TapToPlay");
  player.TapWhenReady("Puzzle");
  ASSERT_TRUE(player.WaitFor([] {
    return GameManager::Instance() != nullptr &&
           DiContainer::Get<merge::GameServiceModel>()->isLoaded;
  }));
  const auto& field = *DiContainer::Get<merge::IGameFieldService>();
  const Customer& card = *Scenes::FindComponent<CustomerManager>()->Customers().front();
  for (const merge::ElementConfig* kind : card.Elements()) {
    const merge::GridPoint cell = field.GetFreeCell().value();
    DiContainer::Get<IMessageBus>()->Fire(merge::CreateElementMessage{
        .newElement = field.CreateNewElement(kind, cell, false), .toPoint = cell});
  }
  player.Wait(0.5);
  player.Tap(card.ClearButton());
  ASSERT_TRUE(player.WaitFor([] { return PuzzleProgress::Level() == kLevel + 1; }));
}

struct Moment {
  const char* name;
  /// After the level counts as complete, before the kill.
  std::function<void(Driver&)> play;
  bool isClaimed = false;
};

void Wait(Driver& player, double seconds) { player.Wait(seconds); }

const Moment kMoments[] = {
    {"AtOnce", [](Driver& player) { Wait(player, 0); }},
    {"InTheConfetti", [](Driver& player) { Wait(player, 0.5); }},
    {"LaterInTheConfetti", [](Driver& player) { Wait(player, 1.5); }},
    {"WithTheCardUp", [](Driver& player) { Wait(player, 5); }},
    {"AfterDoubling",
     [](Driver& player) {
       player.TapWhenReady("LevelComplete/Double");
       player.TapWhenReady("AdDone");
       player.Wait(1.5);
     }},
    {"AfterClaiming",
     [](Driver& player) {
       player.TapWhenReady("LevelComplete/Claim");
       player.Wait(1.5);
     },
     true},
    {"AfterDoublingAndClaiming",
     [](Driver& player) {
       player.TapWhenReady("LevelComplete/Double");
       player.TapWhenReady("AdDone");
       player.TapWhenReady("LevelComplete/Claim");
       player.Wait(1.5);
     },
     true},
};

class LevelPrize : public testing::TestWithParam<Moment> {};

// Killed at the moment named, and, while the card is still owed, again 1.5 s after its claim.
TEST_P(LevelPrize, IsShownAgainAfterAKillAsItWasAndPaysWhatItShowsOnce) {
  const Moment& moment = GetParam();
  test::Installation game;
  // The runs are processes of their own, so what one saw goes through a file.
  const std::filesystem::path seen = game.DataPath().parent_path() / "seen";
  const auto see = [&seen](const std::string& card) { std::ofstream(seen) << card; };
  const auto seenCard = [&seen] {
    std::string card;
    std::getline(std::ifstream(seen), card);
    return card;
  };
  game.RunAndKill([&](Driver& player) {
    CompleteLevel(player);
    moment.play(player);
    if (IsShown("LevelComplete")) see(ShownCard());
  });
  if (!moment.isClaimed) {
    game.RunAndKill([&](Driver& player) {
      test::OrderSolver(player).EnterPuzzle();
      player.Until("LevelComplete/Claim", 5);
      const std::string card = ShownCard();
      if (!seenCard().empty()) {
        EXPECT_EQ(card, seenCard()) << "the card changed";
      }
      player.Tap("LevelComplete/Claim");
      player.Wait(1.5);
      see(ShownCard());
    });
  }
  const std::string card = seenCard();
  ASSERT_FALSE(card.empty());
  game.Run([&](Driver& player) {
    EXPECT_EQ(Pending(), card.substr(0, card.find(','))) << "the prize was lost or paid otherwise";
    test::OrderSolver(player).EnterPuzzle();
    player.Wait(5);
    EXPECT_FALSE(IsShown("LevelComplete")) << "the card came back after its claim";
    EXPECT_EQ(Pending(), "0 Coins / 0 Gems / 0 Lives");
  });
  EXPECT_THAT(card, testing::Not(testing::HasSubstr("Double"))) << "after its claim";
}

INSTANTIATE_TEST_SUITE_P(, LevelPrize, testing::ValuesIn(kMoments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace paws::shell
