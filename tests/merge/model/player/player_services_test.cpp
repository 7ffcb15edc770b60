/*
 * Runs payments, level-ups, restoring energy, the stock and discoveries against a fully loaded
 * game. The tests call a service or fire a message on the bus, then read back the shared user
 * model or the service. Starting values, such as 5 hard currency, come from the fixture's design
 * data and are not set here.
 */
#include <climits>

#include "merge/model/player/currency_service.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/evolutions_service.h"
#include "merge/model/player/user_progress_service.h"
#include "merge/model/rules_fixture.h"
#include "platform/core/time.h"

namespace paws::merge {
namespace {

using testing::ElementsAre;

class PlayerServices : public RulesFixture {
 protected:
  PlayerServices() {
    Load();
    // Subscribed after Load(), so countdowns sent during the load are not recorded and _countdown
    // stays 0 until the next one.
    Bus().AddListener(this, &PlayerServices::OnCountdown);
  }
  void OnCountdown(const StartChargingMessage& message) { _countdown = message.remainingTime; }
  /// The energy, and the seconds last sent to the display.
  std::pair<int, int> Energy() const { return {User().energy.Value(), _countdown}; }

 private:
  int64_t _countdown = 0;
};

TEST_F(PlayerServices, PaymentsStopAtZeroAndSalesAtTheLargestBalance) {
  auto& currency = Get<ICurrencyService>();
  EXPECT_FALSE(currency.TryPay({CurrencyType::Hard, 6}));
  EXPECT_TRUE(currency.TryPay({CurrencyType::Hard, 5}));
  EXPECT_EQ(User().hardCurrency.Value(), 0);
  // The balance already holds the starting 30, so a plain sum would overflow an int.
  currency.Sell({CurrencyType::Soft, INT_MAX});
  EXPECT_EQ(User().softCurrency.Value(), INT_MAX);
}

TEST_F(PlayerServices, ALevelUpCarriesTheLeftoverAndStopsAtTheLastLevel) {
  std::vector<int> thresholds;
  Bus().AddListener<LevelUpdatedMessage>(this, [&](const LevelUpdatedMessage& message) {
    thresholds.push_back(message.nextLevelExp);
  });
  EXPECT_THAT(Get<IUserProgressService>().GetLevelUpPrizes(), ElementsAre(Config("Well")));
  // 99 falls short of the 100 needed and changes nothing. 130 pays 100 for level 2 and leaves 30,
  // which exceeds the announced 20 but buys nothing more at the last level.
  for (const int experience : {99, 130}) {
    User().experience.SetValue(experience);
    Bus().Fire<LevelUpMessage>();
  }
  EXPECT_FALSE(Get<IUserProgressService>().CanLevelUp());
  Bus().Fire<LevelUpMessage>();
  EXPECT_EQ(User().level.Value(), 2);
  EXPECT_EQ(User().experience.Value(), 30);
  EXPECT_THAT(thresholds, ElementsAre(20));
}

TEST_F(PlayerServices, EnergyComesBackByPeriodsAndSkips) {
  User().energy.SetValue(4);
  EXPECT_EQ(Energy(), std::pair(4, 600));
  // One energy returns every 600 seconds: 1500 is two periods and 300 over, so 4 becomes 6 with
  // 300 left to wait.
  Bus().Fire(SkipTimeMessage{.seconds = 1500});
  EXPECT_EQ(Energy(), std::pair(6, 300));
  User().energy.SetValue(5);
  EXPECT_EQ(Energy(), std::pair(5, 300)) << "the remainder counts once";
  Bus().Fire(SkipTimeMessage{.seconds = 100});
  EXPECT_EQ(Energy(), std::pair(5, 200));
  Bus().Fire<EnergyRestoredMessage>();
  EXPECT_EQ(Energy(), std::pair(6, 600));

  // The clock now reads earlier than the start of the current period. The wait has to begin afresh
  // at 600, not grow to 9600.
  Clock::Shift(-9000);
  User().energy.SetValue(5);
  EXPECT_EQ(Energy(), std::pair(5, 600));
  Bus().Fire(SkipTimeMessage{.seconds = INT_MAX});
  EXPECT_EQ(Energy(), std::pair(10, -1));
}

TEST_F(PlayerServices, TheStockIsFirstInFirstOut) {
  auto& stock = Get<IElementsStockService>();
  stock.Add(Config("Tree"));
  stock.Add(Config("Seed"));
  EXPECT_EQ(stock.GetCurrent(), Config("Tree"));
  EXPECT_TRUE(stock.Remove());
  EXPECT_EQ(stock.GetNext(), Config("Seed"));
  EXPECT_TRUE(stock.Remove());
  EXPECT_FALSE(stock.Remove());
  EXPECT_EQ(stock.GetNext(), nullptr);
  EXPECT_EQ(stock.GetCurrent(), nullptr);
}

TEST_F(PlayerServices, DiscoveriesNeverGoBackAndCoverChainsNewerThanTheSave) {
  // The constructor has already loaded a game, so it is left before its file is replaced. The new
  // file lacks the treats chain, which must still be tracked, and Seed must not pull plants below
  // the saved 3.
  Leave();
  SetFile("evoprogress.dat", R"({"ep":[{"id":"plants","p":3}]})");
  Load();
  auto& evolutions = Get<IEvolutionsService>();
  for (const char* name : {"Snack", "Gems", "Seed"}) evolutions.UpdateProgress(Config(name));
  EXPECT_EQ(evolutions.GetEvolutionProgress("treats"), 3);
  EXPECT_EQ(evolutions.GetEvolutionProgress("plants"), 3);
  EXPECT_THAT(evolutions.GetGeneratedBy(Config("Sprout")),
              ElementsAre(Config("Pot"), Config("Chest")));
  EXPECT_THAT(evolutions.GetGenerates(Config("Seed")), ElementsAre());
}

}  // namespace
}  // namespace paws::merge
