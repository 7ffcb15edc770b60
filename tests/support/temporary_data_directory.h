#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/data_directory.h"
#include "platform/storage/files.h"

namespace paws::test {

/// Opens an empty data directory for the length of a test.
class TemporaryDataDirectory {
 public:
  TemporaryDataDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "paws-XXXXXX";
    _path = ::mkdtemp(pattern.data());
    DataDirectory::Open(_path);
  }
  ~TemporaryDataDirectory() {
    Files::SetFault({});
    DataDirectory::Close();
    std::filesystem::remove_all(_path);
  }

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const char* name) const { return _path / name; }

  /// Closes and opens it again, as a restart does.
  void Reopen() const { DataDirectory::Open(_path); }

 private:
  std::filesystem::path _path;
};

}  // namespace paws::test
