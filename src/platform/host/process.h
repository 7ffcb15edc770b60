#pragma once

#include <filesystem>

namespace paws {

class Process {
 public:
  /// The folder that holds the running program.
  static std::filesystem::path Folder();

  /// From now on SIGTERM and SIGINT only interrupt a wait for input, and set `WasAskedToStop`.
  static void CatchStopSignals();
  static bool WasAskedToStop();
};

}  // namespace paws
