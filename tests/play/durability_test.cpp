// The whole game against kills, a full disk and damaged files. These run at a modest size unless
// PAWS_FULL_SIZE is set in the environment.

#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>

#include <unistd.h>

#include "clinic/progression/items/item_list.h"
#include "clinic/world/money/currencies_controller.h"
#include "drive/clinic_shortcuts.h"
#include "framework/di/di_container.h"
#include "merge/board/field/field_logic_model.h"
#include "merge/model/messages.h"
#include "merge/model/player/inventory_service.h"
#include "merge/model/player/user_service_model.h"
#include "merge/model/saves/game_save_service.h"
#include "merge/model/startup/game_service_model.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/record.h"
#include "shell/menu/main_menu_handler.h"
#include "shell/prefs_handler.h"
#include "shell/scenes/scene_state_manager.h"
#include "support/installation.h"
#include "support/mutation.h"

namespace paws {
namespace {

namespace fs = std::filesystem;
using clinic::CurrenciesController;
using clinic::CurrencyType;
using merge::GameSaveType;
using test::Size;

void OpenPuzzle(Driver& player) {
  player.Until("MenuCanvas");
  shell::MainMenuHandler::Instance()->LoadPuzzleScene();
  const bool isLoaded = player.WaitFor([] {
    return Scenes::Find(shell::SceneStateManager::kPuzzleScene) != nullptr &&
           DiContainer::Get<merge::GameServiceModel>()->isLoaded;
  });
  if (!isLoaded) throw DriveError("the puzzle did not load");
}

/// Taps and drags somewhere on the board.
void PlayAtRandom(Driver& player, std::mt19937& random) {
  const auto somewhere = [&random] {
    std::uniform_real_distribution<float> share;
    return Vec2(30, 340) + Vec2{share(random), share(random)} * Vec2(480, 460);
  };
  const Vec2 point = somewhere();
  player.Tap(point);
  player.Tap(point);
  player.Drag(point, somewhere());
}

/// A number in each of the three stores that only these tests raise, once a second.
struct Counters {
  int keys = 0;
  int puzzle = 0;
  int clinic = 0;

  static Counters Now() {
    return {Prefs::GetInt("Counter"),
            DiContainer::Get<merge::UserServiceModel>()->splitters.Value(),
            CurrenciesController::Get(CurrencyType::Money)};
  }
  static void Raise() {
    const Counters now = Now();
    Prefs::SetInt("Counter", now.keys + 1);
    DiContainer::Get<merge::UserServiceModel>()->splitters.SetValue(now.puzzle + 1);
    DiContainer::Get<merge::IGameSaveService>()->Save(GameSaveType::All);
    CurrenciesController::Set(CurrencyType::Money, now.clinic + 1);
  }
  void Fields(RecordFields& field) {
    field("keys", keys);
    field("puzzle", puzzle);
    field("clinic", clinic);
  }
  std::string Text() const { return Serialize(*this, RecordFormat::Json); }
};

constexpr std::array kDataFiles{"prefs.json",
                                "save",
                                "Saves/user.dat",
                                "Saves/field.dat",
                                "Saves/stock.dat",
                                "Saves/inventory.dat",
                                "Saves/evoprogress.dat",
                                "items.json"};

/// An installation some way into both games, with something in each of its files.
class DurabilityTest : public testing::Test {
 protected:
  DurabilityTest() {
    Log::SetPrintedLevel(LogLevel::Exception);
    game.Run([](Driver& player) {
      EnterClinic(player);
      for (const char* key : {"Coins", "Gems", "Energy", "Soap", "DogCounter", "DayIndex",
                              "TableCounter_0", "Treament", "DailyRewardDay", "Music"}) {
        Prefs::SetInt(key, 1);
      }
      CurrenciesController::Add(CurrencyType::Money, 500);
      Scenes::FindComponent<clinic::ItemListManager>()->AddItem({"Brush", 7, "Soft"});
      shell::MainMenuHandler::Instance()->AddReward(0);
      OpenPuzzle(player);
      DiContainer::Get<merge::IInventoryService>()->Add(
          DiContainer::Get<merge::FieldLogicModel>()->allGenerators.front());
      DiContainer::Get<merge::IGameSaveService>()->Save(GameSaveType::All);
    });
  }

  std::string Bytes(const std::string& name) const {
    return Files::Read(game.DataPath() / name).value_or("");
  }

  test::Installation game;
  std::mt19937 random{1};
};

TEST_F(DurabilityTest, AKillAtAnyMomentLosesAtMostOneSaveInterval) {
  const fs::path note = game.DataPath().parent_path() / "counters";
  const auto noteCounters = [&note] {
    std::ofstream(note, std::ios::app) << Counters::Now().Text() << '\n';
  };
  const auto die = [] { _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS); };

  // What the last run that raised the counters reached: a run killed before it raised them leaves
  // the bar where it was.
  std::string reached = "{}";
  for (int kill = 0; kill < Size(12, 500) && !HasFailure(); ++kill) {
    SCOPED_TRACE(kill);
    std::ifstream lines(note);
    for (std::string line; std::getline(lines, line) && !lines.eof();) reached = line;
    fs::remove(note);
    // It dies between two steps of a write, on whichever thread is writing, or between two frames.
    int stepsLeft = static_cast<int>(random() % 400);
    const int seconds = static_cast<int>(random() % 70);
    game.options.seed = random();
    *game.options.now += 100;

    game.RunAndKill([&](Driver& player) {
      OpenPuzzle(player);
      const auto before = Deserialize<Counters>(reached, RecordFormat::Json);
      const Counters now = Counters::Now();
      EXPECT_LE(before.keys - now.keys, 1);
      EXPECT_LE(before.puzzle - now.puzzle, 10);
      EXPECT_LE(before.clinic - now.clinic, 30);
      Files::SetFault([&](WriteStep, const fs::path&) {
        if (--stepsLeft < 0) die();
        return false;
      });
      for (int second = 0; second < seconds; ++second) {
        Counters::Raise();
        noteCounters();
        const double next = Time::Now() + 1;
        PlayAtRandom(player, random);
        player.WaitFor([next] { return Time::Now() >= next; });
      }
    });
  }
  for (const auto& entry : fs::recursive_directory_iterator(game.DataPath())) {
    EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr(".damaged")));
  }
}

TEST_F(DurabilityTest, SavingResumesAfterAnyStepOfAWriteHasFailed) {
  constexpr double kLongestInterval = 31;
  // The puzzle's files are written together, and the steps of that write that are not any one
  // file's are those of its journal. Once a write has failed they go in one step with the keys,
  // and the journal of that is in the data folder.
  std::vector<std::string> written(kDataFiles.begin(), kDataFiles.end() - 1);
  written.emplace_back("journal");
  // The first write of the puzzle fails at its own journal only when its files are all ready.
  std::vector<std::string> placed = written;
  placed.emplace_back("Saves/journal");
  // A folder's flush is a step of the folder: the data folder's, or the puzzle's.
  const std::vector<std::string> folderFlushes{".", "Saves"};
  const struct {
    WriteStep failing;
    std::vector<std::string> names;
  } steps[] = {{WriteStep::Create, written},
               {WriteStep::Write, written},
               {WriteStep::Flush, written},
               {WriteStep::Rename, placed},
               {WriteStep::FlushDirectory, folderFlushes},
               {WriteStep::Remove, {"Saves/journal", "journal"}}};
  for (const auto& step : steps) {
    const WriteStep failing = step.failing;
    const std::vector<std::string>& names = step.names;
    for (const bool forGood : {false, true}) {
      SCOPED_TRACE(fmt::format("step {}, for good: {}", static_cast<int>(failing), forGood));
      const fs::path note = game.DataPath().parent_path() / "counters";
      game.RunAndKill([&](Driver& player) {
        OpenPuzzle(player);
        player.Wait(kLongestInterval);
        const test::LogCapture log;
        // Read as they are: reading through the game would finish a write cut short.
        const auto bytes = [](const fs::path& path) {
          if (fs::is_directory(path)) return std::string();
          std::ifstream file(path, std::ios::binary);
          return std::string(std::istreambuf_iterator<char>(file), {});
        };
        std::map<fs::path, std::string> oldBytes;
        std::mutex oldBytesMutex;  // the key-value store is written in the background
        Files::SetFault([&](WriteStep step, const fs::path& path) {
          if (step != failing) return false;
          const std::lock_guard lock(oldBytesMutex);
          return oldBytes.try_emplace(path, bytes(path)).second || forGood;
        });
        Counters::Raise();
        // A failed write of the puzzle stops at its first failing file, and is tried again whole:
        // once each has failed once, all of them have been reached. A write in the background
        // reports its failure a moment after it.
        const auto isEachReached = [&] {
          const std::lock_guard lock(oldBytesMutex);
          return oldBytes.size() == names.size() &&
                 std::ranges::all_of(oldBytes, [&](const auto& entry) {
                   return log.Count(LogLevel::Error, entry.first.string() + ": No space left") > 0;
                 });
        };
        player.WaitFor([&] { return !forGood && isEachReached(); }, 7 * kLongestInterval);
        const std::map<fs::path, std::string> reached = [&] {
          const std::lock_guard lock(oldBytesMutex);
          return oldBytes;
        }();

        std::vector<std::string> faulted;
        for (const auto& [path, old] : reached) {
          faulted.push_back(path.lexically_relative(game.DataPath()).string());
          EXPECT_GT(log.Count(LogLevel::Error, path.string() + ": No space left"), 0) << path;
          EXPECT_TRUE(!forGood || bytes(path) == old) << path;
        }
        if (forGood) {
          EXPECT_THAT(faulted, testing::IsSubsetOf(names));
          EXPECT_THAT(faulted, testing::Contains(testing::StartsWith("Saves")));
        } else {
          EXPECT_THAT(faulted, testing::UnorderedElementsAreArray(names));
        }
        Files::SetFault({});
        player.Wait(kLongestInterval);
        Files::Write(note, Counters::Now().Text());
      });
      game.Run([&](Driver& player) {
        OpenPuzzle(player);
        EXPECT_EQ(Counters::Now().Text(), Files::Read(note));
      });
    }
  }
}

/// What a sale and an element put away change in the puzzle's files.
std::string PuzzleState() {
  std::string state;
  for (const auto& [point, element] : DiContainer::Get<merge::FieldLogicModel>()->fieldElements) {
    state += fmt::format("{},{} {}; ", point.x, point.y, element->Config().Id());
  }
  const auto& user = *DiContainer::Get<merge::UserServiceModel>();
  return state +
         fmt::format("soft {}, hard {}, stored {}", user.softCurrency.Value(),
                     user.hardCurrency.Value(),
                     DiContainer::Get<merge::InventoryServiceModel>()->inventoryElements.size());
}

/// Sells the first element that has a price and puts the next one away, then writes the puzzle.
void SellAndPutAway() {
  const auto& board = DiContainer::Get<merge::FieldLogicModel>()->fieldElements;
  const auto sold = std::ranges::find_if(board, [](const auto& entry) {
    return entry.second->Config().CommonSettings().sellCostSettings.amount > 0;
  });
  ASSERT_NE(sold, board.end());
  const merge::FieldElementPtr stored =
      std::next(sold) != board.end() ? std::next(sold)->second : board.begin()->second;
  auto& bus = *DiContainer::Get<IMessageBus>();
  bus.Fire(merge::ElementActionMessage{.element = sold->second,
                                       .actionType = merge::ElementActionType::Sell});
  DiContainer::Get<merge::IInventoryService>()->Add(stored);
  bus.Fire(merge::RemoveElementMessage{.removeAtPoint = stored->Point()});
  EXPECT_TRUE(DiContainer::Get<merge::IGameSaveService>()->Flush());
}

/// A file of the puzzle, or its folder.
bool IsPuzzleFile(const fs::path& path) {
  return path.filename() == "Saves" || path.parent_path().filename() == "Saves";
}

TEST(PuzzleSaveTest, AKillAtAnyStepOfAWriteOfSeveralFilesLeavesThemAllOldOrAllNew) {
  test::Installation game;
  game.Run([](Driver& player) { OpenPuzzle(player); });
  const fs::path original = game.DataPath().parent_path() / "original";
  fs::copy(game.DataPath(), original, fs::copy_options::recursive);
  const auto restore = [&] {
    fs::remove_all(game.DataPath());
    fs::copy(original, game.DataPath(), fs::copy_options::recursive);
  };

  // Unhindered first: what the files hold before and after, and the steps the write takes.
  std::istringstream counted(game.RunFor([](Driver& player) {
    OpenPuzzle(player);
    EXPECT_TRUE(DiContainer::Get<merge::IGameSaveService>()->Flush());
    const std::string before = PuzzleState();
    std::atomic<int> steps = 0;
    std::atomic<int> commit = -1;
    std::set<fs::path> files;
    Files::SetFault([&](WriteStep step, const fs::path& path) {
      if (step == WriteStep::Rename && path.filename() == "journal") commit = steps.load();
      if (step != WriteStep::FlushDirectory) files.insert(path);
      ++steps;
      return false;
    });
    SellAndPutAway();
    Files::SetFault({});
    // A flush goes in one step with the key-value store.
    EXPECT_EQ(files.size(), 5U) << "the board, the purse, the inventory, the keys and the journal";
    return fmt::format("{} {}\n{}\n{}", steps.load(), commit.load(), before, PuzzleState());
  }));
  int steps = 0;
  int commit = 0;
  std::string before;
  std::string after;
  counted >> steps >> commit;
  counted.ignore();
  std::getline(counted, before);
  std::getline(counted, after);
  ASSERT_NE(before.substr(before.rfind(';')), after.substr(after.rfind(';'))) << after;
  ASSERT_GT(commit, 0);

  for (int stop = 0; stop < steps && !testing::Test::HasFailure(); ++stop) {
    SCOPED_TRACE(fmt::format("killed at step {} of {}", stop, steps));
    restore();
    game.RunAndKill([stop](Driver& player) {
      OpenPuzzle(player);
      EXPECT_TRUE(DiContainer::Get<merge::IGameSaveService>()->Flush());
      std::atomic<int> step = 0;
      Files::SetFault([&](WriteStep, const fs::path&) {
        if (step++ == stop) _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        return false;
      });
      SellAndPutAway();
      ADD_FAILURE() << "the write ended before its step " << stop;
    });
    game.Run([&](Driver& player) {
      OpenPuzzle(player);
      EXPECT_EQ(PuzzleState(), stop > commit ? after : before);
    });
    std::vector<std::string> saves;
    for (const auto& entry : fs::directory_iterator(game.DataPath() / "Saves")) {
      saves.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(saves, testing::UnorderedElementsAre("user.dat", "field.dat", "inventory.dat",
                                                     "stock.dat", "evoprogress.dat"));
  }
}

// Coins won outside the puzzle wait in the key-value store until the puzzle takes them over.
TEST(PuzzleSaveTest, CoinsTakenOverFromTheKeysAreNeverLost) {
  constexpr int kPending = 30;
  // Whether the puzzle's files fail, and so whether the coins may be paid twice.
  const std::tuple<const char*, bool> cases[] = {
      {"killed between the puzzle's files and the keys", false},
      {"killed while the puzzle's files cannot be written", true}};
  for (const auto& [name, stuck] : cases) {
    SCOPED_TRACE(name);
    const bool isPuzzleStuck = stuck;
    test::Installation game;
    const int coins = std::stoi(game.RunFor([](Driver& player) {
      OpenPuzzle(player);
      return std::to_string(DiContainer::Get<merge::UserServiceModel>()->softCurrency.Value());
    }));
    game.RunAndKill([isPuzzleStuck](Driver& player) {
      player.Until("MenuCanvas");
      shell::PrefsHandler::AddCoins(kPending);
      EXPECT_TRUE(Prefs::Save());
      bool isPuzzleWritten = false;
      Files::SetFault([&](WriteStep step, const fs::path& path) {
        if (IsPuzzleFile(path)) {
          isPuzzleWritten |= step == WriteStep::Rename && path.filename() == "user.dat";
          return isPuzzleStuck;
        }
        if (isPuzzleWritten && path.filename() == "prefs.json") _exit(EXIT_SUCCESS);
        return false;
      });
      OpenPuzzle(player);
      player.Wait(5);
      EXPECT_TRUE(isPuzzleStuck) << "the keys were not written";
    });
    game.Run([&](Driver& player) {
      OpenPuzzle(player);
      const int now = DiContainer::Get<merge::UserServiceModel>()->softCurrency.Value();
      EXPECT_THAT(now, testing::AnyOf(coins + kPending,
                                      isPuzzleStuck ? coins + kPending : coins + 2 * kPending));
      EXPECT_EQ(shell::PrefsHandler::AddCoins(), 0);
    });
  }
}

class DamagedFileTest : public DurabilityTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedFileTest, BothGamesCanBePlayedAndTheFileIsKept) {
  const std::string name = GetParam();
  const RecordFormat format = name == "save" ? RecordFormat::Cbor : RecordFormat::Json;
  const std::string whole = Bytes(name);
  const fs::path original = game.DataPath().parent_path() / "original";
  fs::copy(game.DataPath(), original, fs::copy_options::recursive);

  for (int round = 0; round < Size(8, 1250) && !HasFailure(); ++round) {
    fs::remove_all(game.DataPath());
    fs::copy(original, game.DataPath(), fs::copy_options::recursive);
    const test::Mutation mutation = test::Mutate(whole, format, random);
    SCOPED_TRACE(fmt::format("round {}: {}", round, mutation.description));
    std::ofstream(game.DataPath() / name, std::ios::binary) << mutation.bytes;

    game.Run([this](Driver& player) {
      player.Until("MenuPanel");
      shell::MainMenuHandler::Instance()->Play();
      player.Wait(4);
      // Such as the notice that a medicine has run out.
      if (Target("Close").IsReady()) player.Tap("Close");
      player.TapWhenReady("TapToPlay");
      player.Wait(2);
      player.Stick({1, 0}, 0.5);
      OpenPuzzle(player);
      player.Wait(1);
      for (int move = 0; move < 4; ++move) PlayAtRandom(player, random);
      EXPECT_FALSE(DiContainer::Get<merge::FieldLogicModel>()->cellComponents.empty());
    });
    if (mutation.isMalformed || fs::exists(game.DataPath() / (name + ".damaged"))) {
      EXPECT_TRUE(Files::Read(game.DataPath() / (name + ".damaged")) == mutation.bytes);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFileTest, testing::ValuesIn(kDataFiles),
                         [](const auto& test) { return fs::path(test.param).stem().string(); });

}  // namespace
}  // namespace paws
