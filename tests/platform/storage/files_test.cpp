/*
 * Tests that file writes survive failures and sudden death, for one file and for several written
 * together. A fault callback sees every step before it happens and can make it fail by returning
 * true, or imitate a kill by throwing Killed. A joint write first puts the new bytes beside the
 * old files under names ending in .next, then renames a journal into place, and only then renames
 * the files. That journal rename is the commit point: before it the old files stand, and after it
 * the next read finishes the work. The tests then compare contents, leftover names and logged
 * errors.
 */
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
  // A missing file is an empty result, not an error.
  EXPECT_FALSE(Files::Read(file));
  for (const auto failing : {WriteStep::Create, WriteStep::Write, WriteStep::Flush,
                             WriteStep::Rename, WriteStep::FlushDirectory}) {
    // Lifts the fault of the previous round, which would otherwise spoil the write of the old
    // contents.
    Files::SetFault({});
    Files::Write(file, "old");
    Files::SetFault([failing](WriteStep step, const fs::path&) { return step == failing; });
    // By the time the folder is flushed the rename has been made, so the new file is already in
    // place. The error then names the folder and has a type of its own.
    const bool isPlaced = failing == WriteStep::FlushDirectory;
    try {
      Files::Write(file, "new");
      ADD_FAILURE() << "nothing failed";
    } catch (const StorageError& error) {
      EXPECT_THAT(error.what(),
                  HasSubstr(isPlaced ? "Saves: No space left" : "user.dat: No space left"));
      EXPECT_EQ(dynamic_cast<const UnfinishedWriteError*>(&error) != nullptr, isPlaced);
    }
    EXPECT_EQ(Files::Read(file), isPlaced ? "new" : "old");
    // One entry means that no half-written helper file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
  }
}

TEST(FilesTest, AFileThatCouldNotBeReadIsNotOverwritten) {
  const test::TemporaryDataDirectory data;
  const fs::path file = data / "save";
  fs::create_symlink(file, file);  // Unreadable even for root, yet a rename would replace it.
  EXPECT_THROW(Files::Read(file), StorageError);
  // A read that failed says nothing about what the file holds, so the write is refused rather than
  // replacing it.
  EXPECT_THROW(Files::Write(file, "fresh"), StorageError);
  EXPECT_TRUE(fs::is_symlink(file));

  fs::remove(file);
  // This read finds that nothing is there, and that lifts the refusal.
  EXPECT_FALSE(Files::Read(file));
  EXPECT_NO_THROW(Files::Write(file, "fresh"));
}

TEST(FilesTest, DamagedFilesAreNumberedAndNeverLost) {
  const test::TemporaryDataDirectory data;
  const fs::path file = data / "save";
  for (const char* bytes : {"first", "second"}) {
    Files::Write(file, bytes);
    // Moves the file aside under the first free name: save.damaged for the first, save.damaged.2
    // for the second.
    Files::KeepDamaged(file, "nonsense");
  }
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(Files::Read(data / "save.damaged"), "first");
  EXPECT_EQ(Files::Read(data / "save.damaged.2"), "second");

  Files::Write(file, "third");
  Files::SetFault([](WriteStep, const fs::path&) { return true; });
  // Here moving aside fails without throwing. The damaged bytes are still the only copy, so the
  // write that follows must be refused.
  Files::KeepDamaged(file, "nonsense");
  Files::SetFault({});
  EXPECT_THROW(Files::Write(file, "fresh"), StorageError);
}

/// Stands for the process dying: nothing after it runs, and nothing is cleaned up.
struct Killed {};

/// Three files of one folder, one of them new, and what a write of all three leaves there.
class WriteTogetherTest : public testing::Test {
 protected:
  // Leaves out stock.dat, so a write of all three also covers a file with no old version. The
  // members below are initialised before this body runs.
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
      // Reading is also what recovers: it finishes or discards a write that a kill left behind.
      bytes += Files::Read(folder / name).value_or("-") + "; ";
    }
    return bytes;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order.
    std::ranges::sort(names);
    return names;
  }

  static constexpr const char* kOld = "old user; old field; -; ";
  static constexpr const char* kNew = "new user; new field; new stock; ";
  const test::TemporaryDataDirectory data;
  // Built from data, so it must stay declared after it.
  const fs::path folder = data / "Saves";
};

TEST_F(WriteTogetherTest, AKillOrAFailureAtAnyStepLeavesEveryFileOldOrEveryOneNew) {
  const fs::path original = data / "original";
  // The copy lies outside the folder under test, so every round can start from the same two files.
  fs::copy(folder, original);
  bool isStepLeft = true;
  // Stops at step 0, then 1, and so on. If a write takes n steps, round n never reaches its stop,
  // counts exactly n steps and ends the loop.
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
        // Reached only by steps that are let through, so a journal rename that is itself stopped
        // does not count as a commit.
        isCommitted |= step == WriteStep::Rename && path.filename() == "journal";
        return false;
      });
      try {
        WriteNew();
      } catch (const Killed&) {
      } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), HasSubstr("No space left"));
        // The caller must be able to tell a write that will still be finished from one that never
        // counted.
        EXPECT_EQ(dynamic_cast<const UnfinishedWriteError*>(&error) != nullptr, isCommitted)
            << "whether the write counts";
      }
      isStepLeft = steps > stop;
      // Must come before the read, whose recovery goes through steps of its own.
      Files::SetFault({});
      EXPECT_EQ(Read(), isCommitted ? kNew : kOld);
      // Whatever the stop left behind must not hinder the next write, nor remain after it.
      WriteNew();
      EXPECT_EQ(Read(), kNew);
      EXPECT_THAT(Names(), testing::ElementsAre("field.dat", "stock.dat", "user.dat"));
    }
  }
}

TEST_F(WriteTogetherTest, WaitingFilesAreTakenOnlyWhenEachIsWhatAReadableJournalLists) {
  const fs::path journal = folder / "journal";
  // Returns an action that replaces the journal's text. The view is copied into it and refers to a
  // string literal, so it stays valid until the action runs.
  const auto listing = [&](std::string_view text) {
    return [&journal, text] { std::ofstream(journal) << text; };
  };
  // Each row has a name, the damage to do, the contents expected afterwards and the error expected
  // in the log, empty for none. In the last row "new fiend" is as long as "new field", so
  // comparing sizes alone would not notice it.
  const std::tuple<const char*, std::function<void()>, const char*, const char*> damages[] = {
      {"none", [] {}, kNew, ""},
      {"a journal that cannot be understood", listing("user.dat seven"), kOld,
       "journal is damaged and was kept as journal.damaged: a line"},
      {"a journal that cannot be read",
       [&] {
         fs::remove(journal);
         // A link to itself exists but cannot be opened, not even by root.
         fs::create_symlink(journal, journal);
       },
       kOld, "journal is damaged and was kept as journal.damaged: Cannot read"},
      {"a journal that names a file outside its folder", listing("../prefs.json 1 0\n"), kOld,
       "journal is damaged"},
      {"a journal that names another size", listing("user.dat 3 0\nfield.dat 3 0\n"), kOld,
       "lists user.dat, field.dat as it is not"},
      {"a missing file", [&] { fs::remove(folder / "user.dat.next"); }, kOld,
       "lists user.dat as it is not"},
      {"a file that is not what the journal lists",
       [&] { std::ofstream(folder / "field.dat.next") << "new fiend"; }, kOld,
       "lists field.dat as it is not"}};
  int round = 0;
  for (const auto& [damage, make, after, report] : damages) {
    SCOPED_TRACE(damage);
    Files::Write(folder / "user.dat", "old user");
    Files::Write(folder / "field.dat", "old field");
    // The round before may have put this file in place, and the old state is without it.
    fs::remove(folder / "stock.dat");
    Files::SetFault([](WriteStep step, const fs::path& path) {
      // Dies at the first file to be put in place. The journal is there by then and all three new
      // files still wait, which is the state that each row damages.
      if (step == WriteStep::Rename && path.extension() == ".dat") throw Killed();
      return false;
    });
    EXPECT_THROW(WriteNew(), Killed);
    Files::SetFault({});
    make();

    const test::LogCapture log;
    EXPECT_EQ(Read(), after);
    // One damage gives one error, however many files are read; the next line checks that it is the
    // expected one.
    EXPECT_EQ(log.Count(LogLevel::Error), *report == 0 ? 0 : 1);
    EXPECT_EQ(log.Count(LogLevel::Error, report), *report == 0 ? 0 : 1);
    // Looks at the link itself, since following the journal that points to itself would fail.
    EXPECT_FALSE(fs::exists(fs::symlink_status(journal)));
    // Nothing that was waiting is lost: it is kept aside.
    const fs::path kept = data.Path() / fmt::format("kept{}", ++round);
    fs::create_directory(kept);
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().string().find(".damaged") == std::string::npos) continue;
      EXPECT_NE(*report, 0) << entry.path();
      fs::rename(entry.path(), kept / entry.path().filename());
    }
    // This compares pointers, not text, and works because the table holds kOld itself.
    if (after == kOld) {
      EXPECT_FALSE(fs::is_empty(kept));
    }
  }
  WriteNew();
  EXPECT_THAT(Names(), testing::ElementsAre("field.dat", "stock.dat", "user.dat"));
}

TEST_F(WriteTogetherTest, RefusesAFileNamedTwice) {
  // The same file under two spellings, so comparing the paths as given would miss it.
  const std::array<FileBytes, 2> twice{
      {{folder / "user.dat", "new user"}, {data / "Saves/../Saves/user.dat", "newer user"}}};
  EXPECT_THAT([&] { Files::WriteTogether(twice); },
              ThrowsMessage<StorageError>(HasSubstr("user.dat: it is named twice")));
  // The refusal comes before anything is written, and the names below show that no waiting file
  // was left either.
  EXPECT_EQ(Read(), kOld);
  EXPECT_THAT(Names(), testing::ElementsAre("field.dat", "user.dat"));
}

// The key-value store, the clinic and the puzzle in one step: the journal is in the data folder.
TEST(WriteTogetherAcrossFoldersTest, AKillAtAnyStepLeavesEveryFileOldOrEveryOneNew) {
  const test::TemporaryDataDirectory data;
  const std::array names{"prefs.json", "save", "Saves/user.dat", "Saves/field.dat"};
  const auto write = [&](std::string_view age) {
    std::vector<FileBytes> files;
    for (const char* name : names) files.push_back({data / name, fmt::format("{} {}", age, name)});
    Files::WriteTogether(files);
  };
  const auto read = [&] {
    std::string bytes;
    for (const char* name : names) bytes += Files::Read(data / name).value_or("-") + "; ";
    return bytes;
  };
  // Writes both states whole first, to learn what a reader sees of each; the rounds below must
  // match one of the two.
  write("old");
  const std::string old = read();
  write("new");
  const std::string renewed = read();
  ASSERT_NE(old, renewed);

  bool isStepLeft = true;
  for (int stop = 0; isStepLeft; ++stop) {
    SCOPED_TRACE(fmt::format("a kill at step {}", stop));
    // Brings the files back to the old state through the same joint write, with no fault set.
    write("old");
    int steps = 0;
    bool isCommitted = false;
    Files::SetFault([&](WriteStep step, const fs::path& path) {
      if (steps++ == stop) throw Killed();
      // Compares the full path, because the files span two folders and the journal must lie in the
      // one above both.
      isCommitted |= step == WriteStep::Rename && path == data / "journal";
      return false;
    });
    try {
      write("new");
    } catch (const Killed&) {
    }
    isStepLeft = steps > stop;
    Files::SetFault({});
    // The puzzle's files are read first at a start, and must finish the journal above them.
    const std::string user = Files::Read(data / "Saves/user.dat").value_or("-");
    EXPECT_EQ(user, isCommitted ? "new Saves/user.dat" : "old Saves/user.dat");
    // Reading the one file must have settled the others as well, including those in the folder
    // above it.
    EXPECT_EQ(read(), isCommitted ? renewed : old);
    EXPECT_FALSE(fs::exists(data / "journal"));
  }
}

// Such a journal may list a file of any folder below it: none of those waiting is taken, and none
// is lost. A folder with a journal of its own is that journal's to finish.
TEST(WriteTogetherAcrossFoldersTest, ADamagedJournalKeepsWhatWaitsInEveryFolderItMayList) {
  const test::TemporaryDataDirectory data;
  using Contents = std::vector<std::pair<const char*, const char*>>;
  const auto write = [&](const Contents& files) {
    std::vector<FileBytes> bytes;
    for (const auto& [name, text] : files) bytes.push_back({data / name, text});
    Files::WriteTogether(bytes);
  };
  // Dies when the named file is about to be put in place, so the journal is complete and every
  // file listed in it still waits.
  const auto killedAfterItsCommit = [&](const char* placed, const Contents& files) {
    Files::SetFault([&](WriteStep step, const fs::path& path) {
      if (step == WriteStep::Rename && path == data / placed) throw Killed();
      return false;
    });
    EXPECT_THROW(write(files), Killed);
    Files::SetFault({});
  };
  // These files share the folder Album, so their journal lies there; the two on the next line have
  // theirs in the data folder.
  write({{"Album/a", "old a"}, {"Album/b", "old b"}});
  write({{"prefs.json", "old prefs"}, {"Saves/user.dat", "old user"}});
  killedAfterItsCommit("Album/a", {{"Album/a", "new a"}, {"Album/b", "new b"}});
  killedAfterItsCommit("prefs.json", {{"prefs.json", "new prefs"}, {"Saves/user.dat", "new user"}});
  // Spoils only the upper journal; the one in Album stays readable.
  std::ofstream(data / "journal") << "prefs.json seven\n";

  const test::LogCapture log;
  // A read in a lower folder must already notice the damaged journal above it.
  EXPECT_EQ(Files::Read(data / "Saves/user.dat"), "old user");
  EXPECT_EQ(Files::Read(data / "prefs.json"), "old prefs");
  // Album follows its own journal, so its interrupted write is finished with the new contents.
  EXPECT_EQ(Files::Read(data / "Album/a"), "new a");
  EXPECT_EQ(Files::Read(data / "Album/b"), "new b");
  // Four reads bring one error, because the first of them moves the damaged journal aside.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "journal is damaged"), 1);
  // The puzzle's next write throws away what a kill left unfinished in its folder.
  write({{"Saves/user.dat", "newer user"}, {"Saves/field.dat", "newer field"}});
  // The files set aside keep the bytes of the interrupted write, even after user.dat has been
  // written again.
  EXPECT_EQ(Files::Read(data / "Saves/user.dat.next.damaged"), "new user");
  EXPECT_EQ(Files::Read(data / "prefs.json.next.damaged"), "new prefs");
  EXPECT_FALSE(fs::exists(data / "Album/a.next.damaged"));
}

// A kill cannot show a missing flush, so the order of the steps is checked as the disk sees it.
TEST(WriteTogetherAcrossFoldersTest, FlushesEachNewFileAndItsFolderBeforeTheJournalAndAfterIt) {
  const test::TemporaryDataDirectory data;
  const std::vector<FileBytes> files{{data / "prefs.json", "{}"},
                                     {data / "Saves/user.dat", "user"},
                                     {data / "Saves/field.dat", "field"}};
  Files::WriteTogether(files);
  std::vector<std::pair<WriteStep, fs::path>> steps;
  // Records each step and lets it happen.
  Files::SetFault([&](WriteStep step, const fs::path& path) {
    steps.emplace_back(step, path);
    return false;
  });
  Files::WriteTogether(files);
  Files::SetFault({});
  // Gives the position of the first matching step from a given one on. A step that is not found
  // counts as steps.size(), later than all those recorded.
  const auto at = [&](WriteStep step, const fs::path& path, size_t from = 0) {
    const auto found =
        std::find(steps.begin() + static_cast<ptrdiff_t>(from), steps.end(), std::pair{step, path});
    return static_cast<size_t>(found - steps.begin());
  };
  const fs::path journal = data / "journal";
  const size_t commit = at(WriteStep::Rename, journal);
  const size_t forget = at(WriteStep::Remove, journal);
  ASSERT_LT(commit, forget);
  for (const FileBytes& file : files) {
    SCOPED_TRACE(file.path.string());
    // Looks for a flush of this file's own folder between two positions; prefs.json and the other
    // two lie in different folders, so one flush cannot serve for all.
    const auto isFolderFlushed = [&](size_t from, size_t to) {
      return std::any_of(steps.begin() + static_cast<ptrdiff_t>(from),
                         steps.begin() + static_cast<ptrdiff_t>(to), [&](const auto& step) {
                           return step.first == WriteStep::FlushDirectory &&
                                  step.second == file.path.parent_path();
                         });
    };
    const size_t flushed = at(WriteStep::Flush, file.path);
    const size_t placed = at(WriteStep::Rename, file.path, commit);
    EXPECT_LT(flushed, commit) << "its new bytes are flushed before the journal counts";
    EXPECT_TRUE(isFolderFlushed(flushed, commit)) << "its new name is flushed before the journal";
    // The journal may go only when every file is in place. Removed earlier, it would leave a kill
    // with some files new and some old.
    EXPECT_LT(placed, forget);
    EXPECT_TRUE(isFolderFlushed(placed, forget))
        << "its folder is flushed after it is put in place";
  }
}

TEST(DataDirectoryTest, RefusesAnUnusableFolderAndOneThatIsTaken) {
  const test::TemporaryDataDirectory data;
  // A plain file where a folder is needed, so the path below it cannot be created.
  Files::Write(data / "file", "");
  EXPECT_THAT([&] { DataDirectory::Open(data / "file/folder"); },
              ThrowsMessage<StorageError>(HasSubstr("Cannot use the data directory")));

  const Descriptor otherCopy(::open(data.Path().c_str(), O_RDONLY));
  // Takes the lock as a second running copy would. A flock lock belongs to one opening of the
  // folder, so two of them conflict even within one process, and LOCK_NB makes the attempt fail
  // instead of wait.
  ASSERT_EQ(::flock(otherCopy.Number(), LOCK_EX | LOCK_NB), 0);
  EXPECT_THAT([&] { data.Reopen(); }, ThrowsMessage<StorageError>(HasSubstr("Another copy")));

  ::flock(otherCopy.Number(), LOCK_UN);
  data.Reopen();
  // The reopened data directory now holds the lock, so the other descriptor can no longer get it.
  EXPECT_NE(::flock(otherCopy.Number(), LOCK_EX | LOCK_NB), 0);
}

}  // namespace
}  // namespace paws
