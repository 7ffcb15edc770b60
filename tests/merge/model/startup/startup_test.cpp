/*
 * Loads the game from prepared save files and checks what it makes of them and what it writes
 * back. The fixture does not load by itself: a test first puts its files in place, then calls
 * Load, or Enter when it wants to act during the load. The shared set of five files describes a
 * game that loading leaves as it is, so comparing bytes shows whether a record was touched.
 * Damaged, partly unusable and missing records are each expected to leave the others alone.
 */
#include <fmt/format.h>

#include "merge/model/player/elements_stock_service.h"
#include "merge/model/player/evolutions_service.h"
#include "merge/model/player/inventory_service.h"
#include "merge/model/rules_fixture.h"
#include "merge/model/saves/game_save_service.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/core/workers.h"
#include "platform/scene/main_loop.h"

namespace paws::merge {
namespace {

// Builds the JSON of one saved element; doubled braces stand for single ones in the format string.
// The row goes into "X" and the column into "Y". The last two arguments are inserted as raw JSON,
// so they have to be valid by themselves.
std::string Element(std::string_view id, int row, int column, std::string_view chain = "plants",
                    std::string_view generator = "null", std::string_view opening = "null") {
  return fmt::format(
      R"({{"cp":{{"id":"{}","eid":"{}"}},"ip":{{"p":{{"X":{},"Y":{}}},"b":false}},"gp":{},"go":{}}})",
      id, chain, row, column, generator, opening);
}

std::string UserFile(int energy, int64_t start, int level = 2) {
  return fmt::format(R"({{"n":"Zoë","e":{},"s":7,"h":8,"sp":9,"l":{},"ex":11,"er":{}}})", energy,
                     level, start);
}

/// The worker runs free beside the frames, as it does in the game.
class ThreadedStartup : public RulesFixture {
 protected:
  ThreadedStartup() { Workers::SetLockstep(false); }

  void SetFiles() const {
    for (const auto& [name, bytes] : files) SetFile(name, bytes);
  }
  void ExpectFilesUnchanged(std::string_view except = {}) const {
    for (const auto& [name, bytes] : files) {
      if (name == except) continue;
      EXPECT_EQ(File(name), bytes);
    }
  }

  // The times are close enough to kNow that nothing falls due on loading: energy began restoring 5
  // seconds ago, the pot's time is 10 seconds back and the chest's opening 100. An older start,
  // such as 600 seconds for the energy, would change the record and break the byte comparisons.
  const std::pair<const char*, std::string> files[5] = {
      {"user.dat", UserFile(3, kNow - 5)},
      {"field.dat",
       R"({"w":2,"h":3,"e":[)" + Element("Pot", 0, 1, "pots", R"({"a":0,"s":999990,"d":4,"c":2})") +
           "," +
           Element("Chest", 1, 0, "others", R"({"a":1,"s":0,"d":0,"c":0})", R"({"s":999900})") +
           "," + Element("Seed", 2, 1) + "]}"},
      {"inventory.dat", R"({"s":3,"e":[)" + Element("Tree", 5, 5) + "]}"},
      {"stock.dat", R"({"e":["Well","Seed","Well"]})"},
      {"evoprogress.dat", R"({"ep":[{"id":"plants","p":3},{"id":"pots","p":2},)"
                          R"({"id":"others","p":3},{"id":"treats","p":4}]})"}};
};

TEST_F(ThreadedStartup, ANewGameComesFromTheConfiguration) {
  Load();
  EXPECT_EQ(Board(), ". . . / . . !Sprout");
  EXPECT_EQ(log.Count(LogLevel::Info, "There is no saved user.dat found."), 1);
  EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);
  // The name ends in a number that differs between games, hence a pattern in place of fixed text.
  EXPECT_THAT(File("user.dat"),
              testing::MatchesRegex(
                  R"(\{"n":"User[0-9]+","e":10,"s":30,"h":5,"sp":1,"l":1,"ex":0,"er":-1\})"));
  EXPECT_EQ(File("field.dat"), R"({"w":3,"h":2,"e":[{"cp":{"id":"Sprout","eid":"plants"},)"
                               R"("ip":{"p":{"X":1,"Y":2},"b":true},"gp":null,"go":null}]})");
  EXPECT_EQ(File("inventory.dat"), R"({"s":2,"e":[]})");
  EXPECT_EQ(File("stock.dat"), R"({"e":null})");
  EXPECT_EQ(File("evoprogress.dat"), R"({"ep":[{"id":"plants","p":2},{"id":"pots","p":1},)"
                                     R"({"id":"others","p":3},{"id":"treats","p":1}]})");
}

TEST_F(ThreadedStartup, ASavedGameRoundTripsByteForByte) {
  SetFiles();
  Load();
  EXPECT_EQ(Board(), ". Pot / Chest . / . Seed");
  EXPECT_EQ(Field().openingGenerator, Field().ElementAt({1, 0}));
  EXPECT_EQ(Get<IElementsStockService>().GetNext(), Config("Well"));

  // The originals are deleted so that the comparison can succeed only with files written anew.
  // Waiting first keeps a running write from clashing with the removal.
  Workers::Wait();
  std::filesystem::remove_all(data / "Saves");
  Get<IGameSaveService>().Save(GameSaveType::All);
  Leave();
  ExpectFilesUnchanged();
}

TEST_F(ThreadedStartup, CreditsTheEnergyEarnedWhileAway) {
  // 1000 seconds make one period of 600 and leave 400, so the start moves to kNow - 400. 7200
  // would give 12, but restoring stops at 10 and the start becomes -1, while a balance of 14 is
  // kept. INT64_MIN covers a start so far back that subtracting it from the time would overflow.
  const struct {
    int energy;
    int64_t start;
    int expectedEnergy;
    int64_t expectedStart;
  } cases[] = {{3, kNow - 1000, 4, kNow - 400},
               {3, kNow - 7200, 10, -1},
               {14, kNow - 7200, 14, -1},
               {3, kNow + 7200, 3, kNow},  // the clock was set back
               {3, INT64_MIN, 10, -1}};
  for (const auto& [energy, start, expectedEnergy, expectedStart] : cases) {
    SetFile("user.dat", UserFile(energy, start));
    Load();
    EXPECT_EQ(User().energy.Value(), expectedEnergy) << start;
    EXPECT_EQ(User().energyRestoringStartTime, expectedStart) << start;
    Leave();
  }
}

TEST_F(ThreadedStartup, ADamagedFileIsSetAsideAndOnlyItsRecordStartsAfresh) {
  // The damage ranges from cut-off or empty text and values of the wrong type to a number too
  // large for a 32-bit int and field sizes that cannot be used. The last ones are well-formed
  // JSON, so parsing alone would not catch them.
  const std::pair<const char*, const char*> cases[] = {
      {"user.dat", R"({"n":"Zo)"},
      {"user.dat", R"({"e":99999999999})"},
      {"inventory.dat", ""},
      {"stock.dat", R"({"e":[1]})"},
      {"evoprogress.dat", "[]"},
      {"field.dat", R"({"w":0,"h":3,"e":[]})"},
      {"field.dat", R"({"w":3,"h":100000,"e":[]})"}};
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(bytes);
    // A new capture for each case keeps errors of earlier cases out of the count.
    const test::LogCapture errors;
    SetFiles();
    SetFile(name, bytes);
    Load();
    Leave();
    const std::string kept = std::string(name) + ".damaged";
    EXPECT_EQ(errors.Count(LogLevel::Error, name), 1);
    EXPECT_EQ(File(kept.c_str()), bytes);
    EXPECT_THAT(File(name), testing::AllOf(testing::StartsWith("{"), testing::Ne(bytes)));
    ExpectFilesUnchanged(name);
    // Two of the names occur twice in the table, so the copy set aside must not be left for the
    // next case to find.
    std::filesystem::remove(data / "Saves" / kept);
  }
}

TEST_F(ThreadedStartup, EntriesThatCannotBeBuiltAreSkippedAndTheirFilesCopied) {
  // In order: a Seed with an unknown chain, a Tree on the same cell, one outside the 2 by 2 field,
  // an unknown element, a Pot without generator data, a null, an empty object and a Seed naming
  // the wrong chain. Just the two Seeds survive.
  const std::string field =
      fmt::format(R"({{"w":2,"h":2,"e":[{},{},{},{},{},null,{{}},{}]}})",
                  Element("Seed", 0, 0, "lost chain"), Element("Tree", 0, 0), Element("Tree", 2, 0),
                  Element("Dodo", 0, 1), Element("Pot", 1, 0), Element("Seed", 1, 1, "pots"));
  SetFile("field.dat", field);
  SetFile("inventory.dat",
          fmt::format(R"({{"s":-4,"e":[{},{}]}})", Element("Dodo", 0, 0), Element("Tree", 0, 0)));
  SetFile("stock.dat", R"({"e":["Dodo","Seed"]})");
  SetFile("user.dat", UserFile(10, -1, 99));
  Load();

  EXPECT_EQ(Board(), "Seed . / . Seed");
  // The merge shows that both Seeds ended up in the same chain, whatever their entries said.
  Drag({0, 0}, {1, 1});
  EXPECT_EQ(Board(), ". . / . Sprout") << "each fell back on its own chain";
  EXPECT_EQ(File("field.dat.damaged"), field);
  EXPECT_EQ(File("inventory.dat"), R"({"s":2,"e":[)" + Element("Tree", 0, 0) + "]}");
  EXPECT_EQ(File("stock.dat"), R"({"e":["Seed"]})");
  // The saved 99 is brought down to the last level there is.
  EXPECT_EQ(User().level.Value(), 2);
  for (const char* name : {"field.dat", "inventory.dat", "stock.dat", "user.dat"}) {
    EXPECT_EQ(log.Count(LogLevel::Error, name), 1) << name;
  }
}

TEST_F(ThreadedStartup, LeavingAtAnyStepOfTheLoadHarmsNoFile) {
  SetFiles();
  for (int steps = 0; steps < 7; ++steps) {
    Enter();
    for (int i = 0; i < steps; ++i) {
      // Waiting lets the worker finish its part before the frame, so each further step reaches a
      // later and repeatable point of the load.
      Workers::Wait();
      MainLoop::Step(0);
    }
    Leave();
    Workers::Finish();
    ExpectFilesUnchanged();
  }
}

TEST_F(ThreadedStartup, QuittingDuringTheLoadWritesNothing) {
  SetFile("field.dat", files[1].second);
  Enter();
  MainLoop::Step(0);
  MainLoop::Quit();
  EXPECT_EQ(File("field.dat"), files[1].second);
  // No user record may appear, as defaults written halfway through a load could replace a saved
  // game.
  EXPECT_EQ(File("user.dat"), "none");
}

TEST_F(ThreadedStartup, ASaveAskedForDuringTheLoadIsWrittenOnceItEnds) {
  SetFiles();
  // The space after the comma is not how the game writes this record, so its absence at the end
  // proves that the file was rewritten.
  SetFile("inventory.dat", R"({"s":3, "e":[]})");
  Enter();
  while (!Get<GameServiceModel>().isLoaded) {
    Get<IGameSaveService>().Save(GameSaveType::Inventory);  // as leaving the puzzle does
    MainLoop::Step(0);
  }
  EXPECT_EQ(File("inventory.dat"), R"({"s":3,"e":[]})");
}

TEST_F(ThreadedStartup, BrokenDesignDataEndsTheChain) {
  const test::ExpectExceptions exceptions;
  Resources::Provide("Configs/ConfigsContainer", "{}");
  // Enter is used because Load would keep stepping until its deadline and then throw.
  Enter();
  Workers::Finish();
  EXPECT_FALSE(Get<GameServiceModel>().isLoaded);
  EXPECT_EQ(exceptions.Count(LogLevel::Exception, "ConfigsContainer"), 1);
}

}  // namespace
}  // namespace paws::merge
