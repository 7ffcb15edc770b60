/*
 * Makes the folder with mkdtemp, which replaces the Xs of the pattern in place, and deletes it
 * recursively in the destructor.
 */
#include "drive/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace paws {

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "paws-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), pattern);
  _path = pattern;
}

ScratchFolder::~ScratchFolder() {
  // Takes the error of a failed removal, which must not throw out of a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace paws
