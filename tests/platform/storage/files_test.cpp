#include "platform/storage/files.h"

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
