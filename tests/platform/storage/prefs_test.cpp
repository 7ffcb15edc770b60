#include "platform/storage/prefs.h"

#include <atomic>
#include <climits>
#include <set>
#include <string>

#include "platform/core/workers.h"
#include "platform/storage/iso_date.h"
#include "support/temporary_data_directory.h"
#include "support/testing.h"

namespace paws {
namespace {

TEST(PrefsTest, IsWrittenWithinASecondAndAtClose) {
  const test::TemporaryDataDirectory data;
  Prefs::SetInt("Coins", 5);
  Prefs::SetDate("Seen", 1'709'211'909);
  test::RunSeconds(1);
  EXPECT_EQ(Files::Read(data / "prefs.json"), R"({"Coins":5,"Seen":"2024-02-29T13:05:09Z"})");

  EXPECT_EQ(Prefs::AddInt("Coins", INT_MAX), INT_MAX);
  data.Reopen();
  EXPECT_EQ(Prefs::GetInt("Coins"), INT_MAX);
  EXPECT_EQ(Prefs::GetDate("Seen"), 1'709'211'909);
  EXPECT_EQ(Prefs::GetInt("Seen", 7), 7);
}

TEST(PrefsTest, SavingResumesWhenTheDiskDoes) {
  const test::TemporaryDataDirectory data;
  Files::SetFault([](WriteStep, const std::filesystem::path&) { return true; });
  Prefs::SetInt("Coins", 5);
  EXPECT_FALSE(Prefs::Save());
  test::RunSeconds(1);
  Files::SetFault({});
  test::RunSeconds(1);
  EXPECT_EQ(Files::Read(data / "prefs.json"), R"({"Coins":5})");
}

TEST(PrefsTest, ADamagedFileIsKeptAndItsSoundEntriesAreUsed) {
  const std::pair<const char*, int> cases[] = {{R"({"Coins":5,"Gem)", 0},
                                               {"[5]", 0},
                                               {R"({"Gems":[1],"Coins":5})", 5},
                                               {R"({"Gems":99999999999,"Coins":5})", 5}};
  for (const auto& [text, coins] : cases) {
    const test::TemporaryDataDirectory data;
    Files::Write(data / "prefs.json", text);
    data.Reopen();
    EXPECT_EQ(Prefs::GetInt("Coins"), coins) << text;
    EXPECT_FALSE(Prefs::HasKey("Gems"));
    EXPECT_EQ(Files::Read(data / "prefs.json.damaged"), text);
  }
}

TEST(PrefsTest, ALoneFileOfAPartnerGoesWithoutTheStoreOnlyWhileTheStoreFileIsCurrent) {
  const test::TemporaryDataDirectory data;
  std::set<std::string> touched;
  const auto watch = [&] {
    touched.clear();
    Files::SetFault([&](WriteStep step, const std::filesystem::path& path) {
      if (step != WriteStep::FlushDirectory) touched.insert(path.filename().string());
      return false;
    });
  };
  Prefs::SetInt("Coins", 5);
  ASSERT_TRUE(Prefs::Save());

  watch();
  EXPECT_TRUE(Prefs::SaveWith("clinic", {{data / "save", "1"}}));
  EXPECT_EQ(touched, std::set<std::string>{"save"});

  Prefs::SetInt("Coins", 6);
  watch();
  EXPECT_TRUE(Prefs::SaveWith("clinic", {{data / "save", "2"}}));
  EXPECT_THAT(touched, testing::IsSupersetOf({"save", "prefs.json", "journal"}));
  Files::SetFault({});
  data.Reopen();
  EXPECT_EQ(Prefs::GetInt("Coins"), 6);
  EXPECT_EQ(Files::Read(data / "save"), "2");

  // A value that could not be read is written over, even with the entries unchanged since.
  Files::Write(data / "prefs.json", R"({"Gems":[1],"Coins":6})");
  data.Reopen();
  watch();
  EXPECT_TRUE(Prefs::SaveWith("clinic", {{data / "save", "3"}}));
  Files::SetFault({});
  EXPECT_THAT(touched, testing::Contains("prefs.json"));
  EXPECT_EQ(Files::Read(data / "prefs.json"), R"({"Coins":6})");
}

namespace fs = std::filesystem;

/// Fails the first `failing` step after a journal's rename, the commit point of a write, once.
Files::Fault FailingOnceAfterTheCommit(WriteStep failing) {
  return [failing, isCommitted = false, hasFailed = false](WriteStep step,
                                                           const fs::path& path) mutable {
    if (isCommitted && step == failing && !hasFailed) return hasFailed = true;
    isCommitted |= step == WriteStep::Rename && path.filename() == "journal";
    return false;
  };
}

// A purchase: the money in the clinic's file, the soap it bought in a key tied to it.
TEST(PrefsTest, AStepThatFailsAfterTheCommitPointCountsAsWritten) {
  for (const WriteStep failing :
       {WriteStep::Rename, WriteStep::FlushDirectory, WriteStep::Remove}) {
    SCOPED_TRACE(static_cast<int>(failing));
    const test::TemporaryDataDirectory data;
    Files::Write(data / "save", "money 900");
    Prefs::SetInt("Soap", 1);
    ASSERT_TRUE(Prefs::Save());

    Prefs::Tie("Soap", "clinic");
    Prefs::SetInt("Soap", 201);
    Prefs::Stage("clinic", {{data / "save", "money 700"}});
    const test::LogCapture log;
    Files::SetFault(FailingOnceAfterTheCommit(failing));
    EXPECT_TRUE(Prefs::Save()) << "it says the step that counted failed";
    Files::SetFault({});
    EXPECT_EQ(log.Count(LogLevel::Error, "No space left"), 1);
    // As a restart after a kill finds them.
    EXPECT_EQ(Files::Read(data / "save"), "money 700");
    EXPECT_EQ(Files::Read(data / "prefs.json"), R"({"Soap":201})");
  }
}

TEST(PrefsTest, ATiedKeyWaitsForFilesHandedOverAfterTheTie) {
  const test::TemporaryDataDirectory data;
  Prefs::SetInt("Soap", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::Stage("clinic", {{data / "save", "money 900"}});
  Prefs::Tie("Soap", "clinic");
  Prefs::SetInt("Soap", 201);
  EXPECT_FALSE(Prefs::Save()) << "the soap was written without its price";
  EXPECT_EQ(Files::Read(data / "save"), "money 900");
  EXPECT_EQ(Files::Read(data / "prefs.json"), R"({"Soap":1})");

  Prefs::Stage("clinic", {{data / "save", "money 700"}});
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Files::Read(data / "save"), "money 700");
  EXPECT_EQ(Files::Read(data / "prefs.json"), R"({"Soap":201})");
}

TEST(PrefsTest, FilesHandedOverWhileTheWorkerWritesAreWrittenAfterIt) {
  const test::TemporaryDataDirectory data;
  std::atomic<bool> isWritten = false;
  Files::SetFault([&](WriteStep, const fs::path&) {
    isWritten = true;
    return false;
  });
  Prefs::Stage("clinic", {{data / "save", "money 900"}});
  // In lockstep the worker writes after a frame, and the next frame takes in what it reached.
  for (int frame = 0; frame < 120 && !isWritten; ++frame) {
    test::RunFrames(1);
    Workers::Wait();
  }
  ASSERT_TRUE(isWritten);
  Prefs::Stage("clinic", {{data / "save", "money 700"}});
  test::RunSeconds(2);
  EXPECT_EQ(Files::Read(data / "save"), "money 700");
}

// The pending balance, taken over by a puzzle whose files cannot be written, then paid a prize.
TEST(PrefsTest, AGainOfItsOwnIsNotHeldBackWithAStepThatWaits) {
  const test::TemporaryDataDirectory data;
  Prefs::SetInt("Coins", 50);
  ASSERT_TRUE(Prefs::Save());
  Files::SetFault([](WriteStep, const fs::path& path) {
    return path.string().find("user.dat") != std::string::npos;
  });
  Prefs::Tie("Coins", "puzzle");
  Prefs::AddInt("Coins", -50);  // into the puzzle's purse, with the step
  EXPECT_FALSE(Prefs::SaveWith("puzzle", {{data / "user.dat", "coins 150"}}));
  Prefs::AddInt("Coins", 10);
  for (int write = 0; write < 2; ++write) {
    EXPECT_FALSE(Prefs::Save());
    // As a kill finds it: the gift not taken over yet, and the prize with it, once.
    EXPECT_EQ(Files::Read(data / "prefs.json"), R"({"Coins":60})") << "write " << write;
  }
  Files::SetFault({});
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Files::Read(data / "user.dat"), "coins 150");
  EXPECT_EQ(Files::Read(data / "prefs.json"), R"({"Coins":10})");
}

// Without a handover of its partner's files after it, nothing would write a tied key.
TEST(PrefsTest, ATieThatNoHandoverFollowsIsAFaultOfTheGame) {
  const test::TemporaryDataDirectory data;
  const test::ExpectExceptions faults;
  Prefs::Tie("Soap", "clinic");
  // Followed by files that could not all be read, and by files that could not be written.
  Prefs::Tie("Coins", "puzzle");
  EXPECT_TRUE(Prefs::SaveWith("puzzle", {}, /*isComplete=*/false));
  Prefs::Tie("Stamps", "album");
  Files::SetFault([](WriteStep, const fs::path& path) { return path.filename() == "album"; });
  EXPECT_FALSE(Prefs::SaveWith("album", {{data / "album", "stamps 3"}}));
  test::RunFrames(3);
  EXPECT_EQ(faults.Count(LogLevel::Exception), 1);
  EXPECT_EQ(faults.Count(LogLevel::Exception, "\"Soap\" was tied to the clinic"), 1);
}

TEST(IsoDateTest, ReadsOnlyWellFormedMoments) {
  EXPECT_EQ(ParseIsoDate("1969-12-31T23:59:59Z"), -1);
  EXPECT_EQ(FormatIsoDate(INT64_MAX), "9999-12-31T23:59:59Z");
  for (const int64_t moment : {int64_t{-62'167'219'200}, int64_t{1'709'211'909}}) {
    EXPECT_EQ(ParseIsoDate(FormatIsoDate(moment)), moment);
  }
  for (const char* text :
       {"", "yesterday", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01 00:00:00Z",
        "2024-01-01T-1:00:00Z", "2024-01-01T00:60:00Z", "2024-01-01T00:00:60Z",
        "+024-01-01T00:00:00Z", "2024-00-01T00:00:00Z", "2024-01-01T00:00:00+"}) {
    EXPECT_FALSE(ParseIsoDate(text)) << text;
  }
}

}  // namespace
}  // namespace paws
