/*
 * Checks that clinic state survives saving, damage, quitting and killing. The ClinicSave tests lay
 * down a file by hand in a temporary directory, start SaveController on it and watch what
 * registered Keeper objects receive. That order matters: the file must exist before Initialise,
 * and a Keeper is created after it because it loads while registering. The later tests boot the
 * game itself, and the ClinicRestart ones run a single installation several times, so each run
 * finds what the one before left on disk.
 */
#include "clinic/world/game/save_controller.h"

#include <fstream>

#include "clinic/progression/upgrades/upgrades_controller.h"
#include "clinic/world/game/game_controller.h"
#include "clinic/world/level/level_controller.h"
#include "clinic/world/running_clinic.h"
#include "clinic/world/tables/table_behaviour.h"
#include "clinic/world/zones/zone.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "support/temporary_data_directory.h"

namespace paws::clinic {
namespace {

struct Score {
  static constexpr std::string_view kRecordType = "Score";
  int points = 0;
  void Fields(RecordFields& field) { field("points", points); }
};

class Keeper final : public Tracked, public ISaveController {
 public:
  // Both fields are initialised before the body runs, so the load that registration triggers can
  // ask for the name and set points. The value is there once the constructor returns, which
  // expressions such as Keeper("a").points depend on.
  explicit Keeper(std::string name) : _name(std::move(name)) {
    SaveController::RegisterSaveObject(this);
  }
  std::string_view UniqueSaveName() const override { return _name; }
  void Load(const SavedRecord* record) override {
    // The -1 marks a load without a usable record and differs from the initial 0, which would mean
    // that Load was not called at all.
    points = record ? record->As<Score>().points : -1;
  }
  SavedRecord Save() const override { return SavedRecord(Score{points}); }

  int points = 0;

 private:
  std::string _name;
};

class ClinicSave : public testing::Test {
 protected:
  void Store(std::vector<SavedDataContainer> containers) const {
    Files::Write(data / "save", Serialize(GlobalSave{std::move(containers)}, RecordFormat::Cbor));
  }
  // Reads the disk rather than a Keeper, so it shows whether a write took place. It looks at the
  // first container alone, which suits tests with one registered object.
  int StoredPoints() const {
    const auto save = Deserialize<GlobalSave>(*Files::Read(data / "save"), RecordFormat::Cbor);
    return save.saveObjects->at(0).saveObject.As<Score>().points;
  }

  test::TemporaryDataDirectory data;
  Tracked owner;
};

TEST_F(ClinicSave, EachOwnerGetsTheFirstRecordOfItsNameAndAForeignOneHarmsItsOwnerAlone) {
  Store({{"a", SavedRecord(Score{1})},
         {"a", SavedRecord(Score{2})},
         {"b", SavedRecord(CurrenciesSave{})},
         {"c", SavedRecord(Score{3})}});
  const auto original = Files::Read(data / "save");
  SaveController::Initialise(owner);

  // Of the two records called "a" the first wins, giving 1 and not 2. The record of "b" has
  // another type, so its keeper is loaded with null, while "c" behind it still gets its 3.
  EXPECT_EQ(Keeper("a").points, 1);
  EXPECT_EQ(Keeper("b").points, -1);
  EXPECT_EQ(Keeper("c").points, 3);
  EXPECT_EQ(Keeper("new").points, -1);
  EXPECT_EQ(Files::Read(data / "save.damaged"), original);
}

TEST_F(ClinicSave, ADamagedFileIsKeptAndTheClinicStartsAfresh) {
  Files::Write(data / "save", "half a fi");
  SaveController::Initialise(owner);
  Keeper keeper("a");
  EXPECT_EQ(keeper.points, -1);

  keeper.points = 7;
  SaveController::ForceSave();
  EXPECT_EQ(StoredPoints(), 7);
  EXPECT_EQ(Files::Read(data / "save.damaged"), "half a fi");
}

TEST_F(ClinicSave, TheAutosaveWritesOnlyWhatIsMarkedAndRetriesAFailure) {
  Store({{"a", SavedRecord(Score{1})}});
  SaveController::Initialise(owner);
  Keeper keeper("a");
  keeper.points = 2;
  // Long enough for an autosave to come round, yet without a mark the file keeps 1 although the
  // keeper holds 2.
  test::RunSeconds(31);
  EXPECT_EQ(StoredPoints(), 1);

  const test::LogCapture log;
  SaveController::MarkAsSaveIsRequired();
  Files::SetFault([](WriteStep step, const auto&) { return step == WriteStep::Write; });
  test::RunSeconds(30);
  EXPECT_EQ(StoredPoints(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "The clinic was not saved"), 1);

  // No new mark is set here. The one made before the failed write has to outlast it for this
  // window to store 2, and the successful write then clears it.
  Files::SetFault({});
  test::RunSeconds(30);
  EXPECT_EQ(StoredPoints(), 2);
  EXPECT_FALSE(SaveController::IsSaveRequired());
}

TEST_F(ClinicSave, RemovingItAlsoClearsTheKeys) {
  Store({});
  Prefs::SetInt("Soap", 3);
  GameController::RemoveSave();
  EXPECT_EQ(Files::Read(data / "save"), std::nullopt);
  EXPECT_FALSE(Prefs::HasKey("Soap"));
}

TEST_F(RunningClinic, ItsSaveCannotBeRemovedWhileItRuns) {
  // Puts a file on disk first, so that finding it afterwards proves the removal was refused.
  SaveController::ForceSave();
  GameController::RemoveSave();
  EXPECT_TRUE(std::filesystem::exists(game.DataPath() / "save"));
  EXPECT_TRUE(Prefs::HasKey("Tutorial"));
}

TEST(ClinicRestart, AQuitBeforeTheLevelExistsKeepsItsRecordAndALostKeyIsRestored) {
  test::Installation game;
  game.Run([](Driver& player) {
    EnterClinic(player);
    OpenWholeClinic(player);
    UpgradesController::GetUpgradeByType(UpgradeType::NurseSpeed)->UpgradeStage();
    Prefs::DeleteKey(Zone::kUnlockKey);
  });
  // Ends at the menu, with no level and so none of its objects. Were this exit to write a save
  // without their records, the next run would find Room3 closed and the upgrade gone.
  game.Run([](Driver& player) {
    ASSERT_TRUE(player.WaitFor([] { return Scenes::Find("MainMenu") != nullptr; }));
    ASSERT_EQ(LevelController::CurrentLevel(), nullptr);
  });
  game.Run([](Driver& player) {
    EnterClinic(player);
    EXPECT_TRUE(Named<TableBehaviour>("Room3/Table18").IsOpened());
    EXPECT_EQ(Named<Zone>("Room3").Nurses().size(), 4U);
    EXPECT_EQ(UpgradesController::GetUpgradeByType(UpgradeType::NurseSpeed)->UpgradeLevel(), 1);
    EXPECT_EQ(Prefs::GetInt(Zone::kUnlockKey), 1);
  });
}

TEST(ClinicRestart, IncomeAndAPurchaseByAdvertisementSurviveAKill) {
  test::Installation game;
  // The kill follows straight after the income, so the 25 must reach the disk without an orderly
  // exit.
  game.RunAndKill([](Driver& player) {
    EnterClinic(player);
    CurrenciesController::Add(CurrencyType::Money, 25);
  });
  game.RunAndKill([](Driver& player) {
    EnterClinic(player);
    EXPECT_EQ(Money(), 25);
    player.Walk("Room1/Table3");
    player.TapWhenReady("FreeButton");
    player.TapWhenReady("AdDone");
    ASSERT_TRUE(player.WaitFor([] { return Named<TableBehaviour>("Room1/Table3").IsOpened(); }, 1));
  });
  game.Run([](Driver& player) {
    EnterClinic(player);
    EXPECT_TRUE(Named<TableBehaviour>("Room1/Table3").IsOpened());
    EXPECT_EQ(Money(), 25);
  });
}

}  // namespace
}  // namespace paws::clinic
