#pragma once

#include <filesystem>

namespace paws {

/// A new, empty folder among the system's temporary files, removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const char* name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace paws
