#pragma once

// Much of the game's state is static, so two game tests cannot share a process. CTest runs each
// test on its own; a command line that selects several gets the same from the program itself.

#include <optional>
#include <string>
#include <vector>

namespace paws::test {

/// Where the command line selects more than one test, or repeats them, runs each selected test in
/// a process of its own, as CTest does, several at a time, and gives the exit status once all have
/// run. Gives nothing where this process is to run its tests itself: for a listing, and for a
/// filter that is one test's name, which is how CTest starts each test.
///
/// `arguments` is the command line as it was given, and gtest must have read its flags from it.
/// `--jobs=N` sets how many tests run at a time; the default is one for each processor.
std::optional<int> RunEachTestApart(const std::vector<std::string>& arguments);

}  // namespace paws::test
