/*
 * Observes when and in what order the game's records reach the disk, with the worker running on
 * its own thread. A hook on file writes notes each save file as it is moved into place, and can
 * slow the moves down or make the field's fail. Written() lets game time pass and returns those
 * notes, so a test makes a change and compares the names. The last test leaves the game out and
 * drives the two serializers directly.
 */
#include "merge/model/saves/save_policies.h"

#include <atomic>
#include <fstream>
#include <thread>

#include "merge/model/player/currency_service.h"
#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/evolutions_service.h"
#include "merge/model/player/inventory_service.h"
#include "merge/model/rules_fixture.h"
#include "merge/model/saves/serialize_strategy.h"
#include "platform/scene/main_loop.h"

namespace paws::merge {
namespace {

using testing::HasSubstr;
using enum ElementActionType;

class ThreadedSaves : public RulesFixture {
 protected:
  ThreadedSaves() {
    // Has to be set before Load(), so that the load itself already runs against a free worker.
    Workers::SetLockstep(false);
    Load();
    Workers::Finish();
    // Returning true makes the step fail. The hook goes in after the load's own writes are done,
    // so they are not noted, and a stuck field returns before its name is added. Only the move
    // into place counts, as that is when a file becomes the current one.
    Files::SetFault([this](WriteStep step, const std::filesystem::path& path) {
      if (step != WriteStep::Rename || path.extension() != ".dat") return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(writeMilliseconds));
      if (isFieldStuck && path.stem() == "field") return true;
      _written += path.stem().string() + " ";
      return false;
    });
  }
  // The base destructor does the same, but by then _written and the two atomics are gone, and the
  // hook still uses them from the worker.
  ~ThreadedSaves() override {
    Leave();
    Workers::Finish();
  }

  /// The files written since the last call, after that much more real time.
  std::string Written(double seconds = 10) {
    // The first Finish completes writes already under way, the step lets the interval pass, and
    // the second Finish waits for what the step started. Only after it may _written, a plain
    // string filled by the worker, be read.
    Workers::Finish();
    MainLoop::Step(seconds);
    Workers::Finish();
    return std::exchange(_written, {});
  }
  static IGameSaveService& Saves() { return Get<IGameSaveService>(); }

  std::atomic<bool> isFieldStuck = false;
  std::atomic<int> writeMilliseconds = 0;

 private:
  std::string _written;
};

TEST_F(ThreadedSaves, RequestsAreBatchedUntilTheInterval) {
  EXPECT_EQ(Written(), "user ") << "the energy service asks as the game loads";
  EXPECT_EQ(Written(2), "");
  Saves().Save(GameSaveType::Field);
  Saves().Save(GameSaveType::Field);
  // 2 + 7.9 is 9.9 seconds since the last write, just under the interval of 10; another 0.2 passes
  // it. The interval thus runs from the last write, not from the request, and the two requests
  // give one write.
  EXPECT_EQ(Written(7.9), "");
  EXPECT_EQ(Written(0.2), "field ");
  EXPECT_EQ(Written(), "");
  MainLoop::Quit();
  EXPECT_EQ(Written(), "field user inventory stock evoprogress ");
}

TEST_F(ThreadedSaves, EveryChangeQueuesItsRecord) {
  FieldElementPtr chest;
  FieldElementPtr pot;
  auto& inventory = Get<IInventoryService>();
  // The rows run in order and share one board: later rows use the chest and pot placed by the
  // first, and the sale takes the sprout just unlocked. Names appear in a fixed order of records,
  // not of requests: storing adds to the inventory first, yet field is listed first.
  const std::tuple<const char*, Action, const char*> changes[] = {
      {"place",
       [&] {
         chest = Put("Chest", {0, 0}), pot = Put("Pot", {0, 1});
       },
       "field "},
      {"open", [&] { Act(chest, Open); }, "field "},
      {"skip the opening", [&] { Act(chest, SkipOpening); }, "field user "},
      {"skip the charge", [&] { Act(pot, SkipChargingwatchVideo); }, "field "},
      {"skip time", [] { Bus().Fire(SkipTimeMessage{.seconds = 9}); }, "field "},
      {"store",
       [&] {
         inventory.Add(pot), Bus().Fire(RemoveElementMessage{{}, {0, 1}});
       },
       "field inventory "},
      {"restore",
       [&] {
         inventory.Remove(pot), Bus().Fire(CreateElementMessage{{}, pot, {}, {0, 1}});
       },
       "field inventory "},
      {"buy a cell", [&] { inventory.AddCell(); }, "inventory "},
      {"pay", [] { Get<ICurrencyService>().TryPay({.amount = 1}); }, "user "},
      {"unlock",
       [] {
         Act(Field().ElementAt({1, 2}), Unlock);
       },
       "field user "},
      {"sell",
       [] {
         Act(Field().ElementAt({1, 2}), Sell);
       },
       "field user "},
      {"stock", [] { Get<IElementsStockService>().Add(Config("Seed")); }, "stock "},
      {"take from stock", [] { Get<IElementsStockService>().Remove(); }, "stock "},
      {"discover", [] { Get<IEvolutionsService>().UpdateProgress(Config("Tree")); },
       "evoprogress "},
      {"level up", [] { User().experience.SetValue(100), Bus().Fire<LevelUpMessage>(); }, "user "},
      {"win a prize",
       [] { Saves().Save(GameSaveType::User), Get<IElementsStockService>().Add(Config("Seed")); },
       "user stock "},
      {"drop back",
       [] {
         Drag({0, 0}, {0, 0});
       },
       ""}};
  // Drops the user save that the load asked for, which would otherwise show up in the first row.
  Written();
  for (const auto& [name, change, files] : changes) {
    change();
    EXPECT_EQ(Written(), files) << name;
  }
}

// The board's file is the first to be moved into place, so here every file of the write is
// ready beside its own, and the write has passed the point where it can only end new.
TEST_F(ThreadedSaves, AWriteCutShortIsFinishedAndTriedAgainWhole) {
  const auto bytes = [this](const char* name) {
    std::ifstream file(data / "Saves" / name);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const std::string field = bytes("field.dat");
  const std::string stock = bytes("stock.dat");
  Written();
  isFieldStuck = true;
  Put("Tree", {0, 0});
  Get<IElementsStockService>().Add(Config("Seed"));
  // Field and stock belong to one write, so with the field stuck the stock must not be moved
  // either. Otherwise the disk would hold a new stock beside an old board.
  EXPECT_EQ(Written(), "");
  EXPECT_EQ(bytes("field.dat"), field);
  EXPECT_EQ(bytes("stock.dat"), stock);
  EXPECT_EQ(log.Count(LogLevel::Error, "Could not save field.dat, stock.dat: Cannot put in place"),
            1);
  EXPECT_FALSE(Saves().Flush());

  isFieldStuck = false;
  // The first pair is the interrupted write being finished, the second the same records saved
  // anew.
  EXPECT_EQ(Written(), "field stock field stock ");
  EXPECT_THAT(File("field.dat"), HasSubstr("Tree"));
  EXPECT_THAT(File("stock.dat"), testing::Not(testing::Eq(stock)));
  EXPECT_TRUE(Saves().Flush());
  EXPECT_EQ(Written(), "");
  // Five records and nothing else: the files prepared beside them are gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "Saves"), {}), 5);
}

TEST_F(ThreadedSaves, LoadingAgainAndQuittingWaitForSlowWrites) {
  writeMilliseconds = 30;
  Put("Tree", {0, 0});
  // Starts a slow write holding just the Tree. The Seed comes after it, so the restarted game
  // shows both only if loading waits for the later write as well.
  MainLoop::Step(10);
  Put("Seed", {0, 1});
  Restart();
  EXPECT_EQ(Board(), "Tree Seed . / . . !Sprout");

  User().softCurrency.SetValue(1234);
  MainLoop::Quit();
  // Reads directly instead of through File(), whose own wait would hide a Quit that returned too
  // early.
  EXPECT_THAT(Files::Read(data / "Saves/user.dat").value(), HasSubstr("1234"));
}

TEST_F(ThreadedSaves, ALeftPuzzleWritesNothingMore) {
  Leave();
  Written();
  MainLoop::Quit();
  EXPECT_EQ(Written(), "");
}

TEST_F(ThreadedSaves, TheOtherPoliciesWriteAtOnceOrOnlyEverything) {
  Written();
  DiContainer::RegisterInterfacesFor<GameSaveOnEveryActionService>("action");
  DiContainer::RegisterInterfacesFor<GameSaveOnQuitService>("quit");
  // Written(0) lets no game time pass, so what it reports cannot come from the batching interval.
  DiContainer::Get<IGameSaveService>("action")->Save(GameSaveType::Stock);
  EXPECT_EQ(Written(0), "stock ");

  auto* onQuit = DiContainer::Get<IGameSaveService>("quit");
  onQuit->Save(GameSaveType::Field);
  EXPECT_EQ(Written(0), "");
  EXPECT_EQ(log.Count(LogLevel::Info, "This save strategy works only on application quit."), 1);
  onQuit->Save(GameSaveType::All);
  EXPECT_EQ(Written(0), "field user inventory stock evoprogress ");
}

TEST(ThreadedSerializeStrategy, BothRoundTripAndThrowOnDamage) {
  const test::TemporaryDataDirectory data;
  JsonSerializeStrategy json;
  BinaryFormatterStrategy binary;
  for (ISerializeStrategy* strategy : std::array<ISerializeStrategy*, 2>{&json, &binary}) {
    // A record cut off in the middle must throw, whereas the cases after the loop, another type's
    // record and a bare null, give an empty result.
    Files::Write(strategy->PathOf<UserData>(), "{\"e\":");
    EXPECT_THROW(strategy->Load<UserData>(), RecordError);
    strategy->Save(UserData{.name = "Zoë", .energyRestoringStartTime = -1}, {});
    Workers::Finish();
    EXPECT_EQ(strategy->Load<UserData>().value().name, "Zoë");
  }
  std::filesystem::rename(data / "Saves/user.dat", data / "Saves/stock.dat");
  EXPECT_FALSE(binary.Load<ElementsStockData>());
  Files::Write(data / "Saves/user.dat", "null");
  EXPECT_FALSE(json.Load<UserData>());
}

}  // namespace
}  // namespace paws::merge
