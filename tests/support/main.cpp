/*
 * Starts the test program. If `RunEachTestApart` returns a status, that becomes the program's exit
 * status; otherwise the tests run in this process, with `GameEnvironment` preparing the game's
 * types, resources, random seed and workers around them.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/types/types.h"
#include "platform/content/resources.h"
#include "platform/core/random.h"
#include "platform/core/workers.h"
#include "platform/scene/main_loop.h"
#include "support/separate_processes.h"
#include "support/testing.h"

namespace paws::test {
namespace {

constexpr const char* kMemoryFolder = "/dev/shm";

class GameEnvironment final : public testing::Environment {
  void SetUp() override {
    // Resources are found beside the program, whatever the working directory.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Hours of play flush their saves thousands of times, which is free only in memory.
    if (access(kMemoryFolder, W_OK) == 0) setenv("TMPDIR", kMemoryFolder, /*replace=*/0);
    RegisterTypes();
    Resources::SetRoots({folder / "fixtures", folder / "assets"});
    Random::Seed(1);
    Workers::SetLockstep(true);
  }
  void TearDown() override { MainLoop::Quit(); }

  // An exception that the game merely logs would otherwise go unnoticed, so it fails the current
  // test unless exceptions are expected.
  Log::Observer _failOnException{[](LogLevel level, std::string_view line) {
    if (level == LogLevel::Exception && !ExpectExceptions::Any()) ADD_FAILURE() << line;
  }};
};

}  // namespace
}  // namespace paws::test

int main(int argc, char** argv) {
  // Copied first, because `InitGoogleMock` removes the flags it recognises from `argv`.
  const std::vector<std::string> arguments(argv, argv + argc);
  testing::InitGoogleMock(&argc, argv);
  if (const auto status = paws::test::RunEachTestApart(arguments)) return *status;
  // GoogleTest takes ownership of the environment, hence the `release`.
  testing::AddGlobalTestEnvironment(std::make_unique<paws::test::GameEnvironment>().release());
  return RUN_ALL_TESTS();
}
