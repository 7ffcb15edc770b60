#include "platform/storage/files.h"

#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>

#include "platform/storage/descriptor.h"
#include "support/temporary_data_directory.h"
#include "support/testing.h"

namespace paws {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(FilesTest, EachFailedStepIsReportedAndLeavesAWholeFile) {
  const test::TemporaryDataDirectory data;
  const fs::path file = data / "Saves/user.dat";
  EXPECT_FALSE(Files::Read(file));
  for (const auto failing : {WriteStep::Create, WriteStep::Write, WriteStep::Flush,
                             WriteStep::Rename, WriteStep::FlushDirectory}) {
    Files::SetFault({});
    Files::Write(file, "old");
    Files::SetFault([failing](WriteStep step, const fs::path&) { return step == failing; });
    EXPECT_THAT([&] { Files::Write(file, "new"); },
                ThrowsMessage<StorageError>(HasSubstr("user.dat: No space left")));
    EXPECT_EQ(Files::Read(file), failing == WriteStep::FlushDirectory ? "new" : "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
  }
}

TEST(FilesTest, AFileThatCouldNotBeReadIsNotOverwritten) {
  const test::TemporaryDataDirectory data;
  const fs::path file = data / "save";
  fs::create_symlink(file, file);  // Unreadable even for root, yet a rename would replace it.
  EXPECT_THROW(Files::Read(file), StorageError);
  EXPECT_THROW(Files::Write(file, "fresh"), StorageError);
  EXPECT_TRUE(fs::is_symlink(file));

  fs::remove(file);
  EXPECT_FALSE(Files::Read(file));
  EXPECT_NO_THROW(Files::Write(file, "fresh"));
}

TEST(FilesTest, DamagedFilesAreNumberedAndNeverLost) {
  const test::TemporaryDataDirectory data;
  const fs::path file = data / "save";
  for (const char* bytes : {"first", "second"}) {
    Files::Write(file, bytes);
    Files::KeepDamaged(file, "nonsense");
  }
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(Files::Read(data / "save.damaged"), "first");
  EXPECT_EQ(Files::Read(data / "save.damaged.2"), "second");

  Files::Write(file, "third");
  Files::SetFault([](WriteStep, const fs::path&) { return true; });
  Files::KeepDamaged(file, "nonsense");
  Files::SetFault({});
  EXPECT_THROW(Files::Write(file, "fresh"), StorageError);
}

/// Stands for the process dying: nothing after it runs, and nothing is cleaned up.
struct Killed {};

/// Three files of one folder, one of them new, and what a write of all three leaves there.
class WriteTogetherTest : public testing::Test {
 protected:
  WriteTogetherTest() {
    Files::Write(folder / "user.dat", "old user");
    Files::Write(folder / "field.dat", "old field");
  }

  void WriteNew() const {
    Files::WriteTogether(std::array<FileBytes, 3>{{{folder / "user.dat", "new user"},
                                                   {folder / "field.dat", "new field"},
                                                   {folder / "stock.dat", "new stock"}}});
  }
  /// Each file's bytes as the next start reads them, "-" for one that is missing.
  std::string Read() const {
    std::string bytes;
    for (const char* name : {"user.dat", "field.dat", "stock.dat"}) {
      bytes += Files::Read(folder / name).value_or("-") + "; ";
    }
    return bytes;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
  }

  static constexpr const char* kOld = "old user; old field; -; ";
  static constexpr const char* kNew = "new user; new field; new stock; ";
  const test::TemporaryDataDirectory data;
  const fs::path folder = data / "Saves";
};

TEST_F(WriteTogetherTest, AKillOrAFailureAtAnyStepLeavesEveryFileOldOrEveryOneNew) {
  const fs::path original = data / "original";
  fs::copy(folder, original);
  bool isStepLeft = true;
  for (int stop = 0; isStepLeft; ++stop) {
    for (const bool isKill : {true, false}) {
      SCOPED_TRACE(fmt::format("{} at step {}", isKill ? "a kill" : "a failure", stop));
      fs::remove_all(folder);
      fs::copy(original, folder);
      int steps = 0;
      bool isCommitted = false;
      Files::SetFault([&](WriteStep step, const fs::path& path) {
        if (steps++ == stop) {
          if (isKill) throw Killed();
          return true;
        }
        isCommitted |= step == WriteStep::Rename && path.filename() == "journal";
        return false;
      });
      try {
        WriteNew();
      } catch (const Killed&) {
      } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), HasSubstr("No space left"));
      }
      isStepLeft = steps > stop;
      Files::SetFault({});
      EXPECT_EQ(Read(), isCommitted ? kNew : kOld);
      WriteNew();
      EXPECT_EQ(Read(), kNew);
      EXPECT_THAT(Names(), testing::ElementsAre("field.dat", "stock.dat", "user.dat"));
    }
  }
}

TEST_F(WriteTogetherTest, WhatDamageTheWaitingFilesTookIsReportedAndLosesNothing) {
  const fs::path journal = folder / "journal";
  const std::tuple<const char*, std::function<void()>, const char*, const char*> damages[] = {
      {"none", [] {}, kNew, ""},
      {"a journal that cannot be understood", [&] { std::ofstream(journal) << "user.dat seven"; },
       kNew, "journal is damaged and was kept as journal.damaged: a line"},
      {"a journal that cannot be read",
       [&] {
         fs::remove(journal);
         fs::create_symlink(journal, journal);
       },
       kNew, "journal is damaged and was kept as journal.damaged: Cannot read"},
      {"a missing file", [&] { fs::remove(folder / "user.dat.next"); },
       "old user; new field; new stock; ", "user.dat.next, which"},
      {"a file that is not what the journal lists",
       [&] { std::ofstream(folder / "field.dat.next") << "new fiend"; },
       "new user; old field; new stock; ", "field.dat.next is damaged and was kept"}};
  for (const auto& [damage, make, after, report] : damages) {
    SCOPED_TRACE(damage);
    Files::Write(folder / "user.dat", "old user");
    Files::Write(folder / "field.dat", "old field");
    fs::remove(folder / "stock.dat");
    Files::SetFault([](WriteStep step, const fs::path& path) {
      if (step == WriteStep::Rename && path.extension() == ".dat") throw Killed();
      return false;
    });
    EXPECT_THROW(WriteNew(), Killed);
    Files::SetFault({});
    make();

    const test::LogCapture log;
    EXPECT_EQ(Read(), after);
    EXPECT_EQ(log.Count(LogLevel::Error), *report == 0 ? 0 : 1);
    EXPECT_EQ(log.Count(LogLevel::Error, report), *report == 0 ? 0 : 1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(journal)));
    for (const fs::path& kept : {journal, folder / "field.dat.next"}) {
      const fs::path damaged = kept.string() + ".damaged";
      if (fs::exists(fs::symlink_status(damaged))) fs::rename(damaged, data / "kept");
    }
  }
  EXPECT_THAT(Names(), testing::ElementsAre("field.dat", "stock.dat", "user.dat"));
}

TEST(DataDirectoryTest, RefusesAnUnusableFolderAndOneThatIsTaken) {
  const test::TemporaryDataDirectory data;
  Files::Write(data / "file", "");
  EXPECT_THAT([&] { DataDirectory::Open(data / "file/folder"); },
              ThrowsMessage<StorageError>(HasSubstr("Cannot use the data directory")));

  const Descriptor otherCopy(::open(data.Path().c_str(), O_RDONLY));
  ASSERT_EQ(::flock(otherCopy.Number(), LOCK_EX | LOCK_NB), 0);
  EXPECT_THAT([&] { data.Reopen(); }, ThrowsMessage<StorageError>(HasSubstr("Another copy")));

  ::flock(otherCopy.Number(), LOCK_UN);
  data.Reopen();
  EXPECT_NE(::flock(otherCopy.Number(), LOCK_EX | LOCK_NB), 0);
}

}  // namespace
}  // namespace paws
