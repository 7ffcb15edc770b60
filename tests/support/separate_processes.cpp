#include "support/separate_processes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace paws::test {
namespace {

using Timer = std::chrono::steady_clock;

constexpr std::string_view kJobsFlag = "--jobs=";
/// The flags that each test's process is given anew.
constexpr std::array<std::string_view, 3> kReplacedFlags = {
    "--gtest_filter=", "--gtest_repeat=", "--gtest_output="};

/// A filter without wildcards or separators is the full name of one test at most.
bool NamesOneTestAtMost(std::string_view filter) {
  return !filter.empty() && filter.find_first_of("*?:-") == std::string_view::npos;
}

/// What a child writes, kept in memory until it has ended.
class Output {
 public:
  Output() : _file(memfd_create("test output", MFD_CLOEXEC)) {
    if (_file < 0)
      throw std::runtime_error(fmt::format("no memory for output: {}", strerror(errno)));
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  Output(Output&& other) noexcept : _file(std::exchange(other._file, -1)) {}
  ~Output() {
    if (_file >= 0) close(_file);
  }

  int File() const { return _file; }

  std::string Text() const {
    std::string text;
    char buffer[1 << 16];
    for (off_t at = 0;;) {
      const ssize_t count = pread(_file, buffer, sizeof buffer, at);
      if (count <= 0) return text;
      text.append(buffer, count);
      at += count;
    }
  }

 private:
  int _file;
};

/// Starts this program again with `arguments`, its output going to `output`, and its errors as
/// well if `withErrors`. The child ends with this process.
pid_t StartAgain(const std::vector<std::string>& arguments, const Output& output, bool withErrors) {
  std::vector<char*> line;
  for (const std::string& argument : arguments) line.push_back(const_cast<char*>(argument.c_str()));
  line.push_back(nullptr);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child != 0) return child;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  dup2(output.File(), STDOUT_FILENO);
  if (withErrors) dup2(output.File(), STDERR_FILENO);
  execv("/proc/self/exe", line.data());
  _exit(127);
}

/// The wait status of a child.
int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error(fmt::format("lost a child: {}", strerror(errno)));
  }
  return status;
}

std::string DescribeEnd(int status) {
  if (WIFSIGNALED(status)) {
    return fmt::format("was ended by signal {} ({})", WTERMSIG(status),
                       strsignal(WTERMSIG(status)));
  }
  return fmt::format("exited with {}", WEXITSTATUS(status));
}

/// The full names of the tests that the command line selects, in the order gtest runs them, as
/// gtest itself lists them.
std::vector<std::string> SelectedTests(std::vector<std::string> command) {
  command.emplace_back("--gtest_list_tests");
  command.emplace_back("--gtest_output=");  // else the listing is written as a report too
  const Output output;
  const int status = WaitFor(StartAgain(command, output, /*withErrors=*/false));
  if (status != 0) throw std::runtime_error("the listing of tests " + DescribeEnd(status));

  // A suite's line ends in a dot, and each of its tests follows indented; a comment may follow.
  std::vector<std::string> names;
  std::istringstream lines(output.Text());
  std::string suite;
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    std::string word = line.substr(start, line.find(' ', start) - start);
    if (start == 0) {
      suite = std::move(word);
    } else {
      names.push_back(suite + word);
    }
  }
  return names;
}

int Processors() {
  cpu_set_t set;
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

/// How many at a time `--jobs=N` asks for, and the command line without it.
int TakeJobs(std::vector<std::string>& command) {
  int jobs = Processors();
  for (auto argument = command.begin(); argument != command.end();) {
    if (!argument->starts_with(kJobsFlag)) {
      ++argument;
      continue;
    }
    const std::string_view number = std::string_view(*argument).substr(kJobsFlag.size());
    const auto [end, error] = std::from_chars(number.begin(), number.end(), jobs);
    if (error != std::errc() || end != number.end() || jobs < 1)
      throw std::runtime_error(
          fmt::format("--jobs takes a count of one or more, not '{}'", number));
    argument = command.erase(argument);
  }
  return jobs;
}

/// The flag that gives one test's report its own file in the folder that `--gtest_output` names.
std::string ReportFlag(const std::string& test) {
  const std::string output = GTEST_FLAG_GET(output);
  if (output.empty()) return "--gtest_output=";
  const size_t colon = output.find(':');
  const std::string format = output.substr(0, colon);
  const std::string folder = colon == std::string::npos ? "" : output.substr(colon + 1);
  if (!folder.ends_with('/')) {
    throw std::runtime_error(fmt::format(
        "tests that run apart cannot share one report; name a folder, as in --gtest_output={}:"
        "reports/",
        format));
  }
  std::string file = test;
  std::ranges::replace(file, '/', '_');
  return fmt::format("--gtest_output={}:{}{}.{}", format, folder, file, format);
}

std::string Plural(size_t count, std::string_view noun) {
  return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

class Runner {
 public:
  /// `command` starts each test's process, with the flags that name the test after it.
  Runner(std::vector<std::string> command, std::vector<std::string> tests, int jobs)
      : _command(std::move(command)), _tests(std::move(tests)), _jobs(jobs) {
    std::erase_if(_command, [](std::string_view argument) {
      return std::ranges::any_of(kReplacedFlags,
                                 [&](auto flag) { return argument.starts_with(flag); });
    });
  }

  int Run() {
    const int repeat = GTEST_FLAG_GET(repeat);
    const bool forever = repeat < 0;
    const size_t runs = forever ? 0 : _tests.size() * repeat;
    ReportFlag(_tests.front());  // refuses a report that the tests cannot share before any runs
    const std::string times = forever      ? " over and over"
                              : repeat > 1 ? fmt::format(" {} times over", repeat)
                                           : "";
    fmt::print("[==========] Running {}{}, each in a process of its own, {} at a time.\n",
               Plural(_tests.size(), "test"), times,
               forever ? _jobs : std::min<size_t>(_jobs, runs));
    const auto start = Timer::now();
    for (size_t next = 0;;) {
      const bool stopping = GTEST_FLAG_GET(fail_fast) && !_failed.empty();
      while (!stopping && (forever || next < runs) && _running.size() < size_t(_jobs))
        Start(_tests[next++ % _tests.size()]);
      if (_running.empty()) break;
      Finish();
    }

    fmt::print("[==========] {} ran.{}\n", Plural(_passed + _failed.size(), "test"),
               Milliseconds(start, " total"));
    fmt::print("[  PASSED  ] {}.\n", Plural(_passed, "test"));
    if (_failed.empty()) return EXIT_SUCCESS;
    fmt::print("[  FAILED  ] {}, listed below:\n", Plural(_failed.size(), "test"));
    for (const std::string& name : _failed) fmt::print("[  FAILED  ] {}\n", name);
    fmt::print("\n{} FAILED TEST{}\n", _failed.size(), _failed.size() == 1 ? "" : "S");
    return EXIT_FAILURE;
  }

 private:
  struct Child {
    std::string test;
    Output output;
    Timer::time_point start;
  };

  static std::string Milliseconds(Timer::time_point start, std::string_view what = {}) {
    if (!GTEST_FLAG_GET(print_time)) return {};
    const auto taken = std::chrono::duration_cast<std::chrono::milliseconds>(Timer::now() - start);
    return fmt::format(" ({} ms{})", taken.count(), what);
  }

  void Start(const std::string& test) {
    // It runs the test once, as CTest does. A flag given later wins, also over a file of flags.
    std::vector<std::string> command = _command;
    command.push_back("--gtest_filter=" + test);
    command.emplace_back("--gtest_repeat=1");
    command.push_back(ReportFlag(test));
    Child child{test, Output(), Timer::now()};
    const pid_t id = StartAgain(command, child.output, /*withErrors=*/true);
    if (id < 0) throw std::runtime_error(fmt::format("cannot start {}: {}", test, strerror(errno)));
    _running.emplace(id, std::move(child));
  }

  void Finish() {
    int status = 0;
    const pid_t id = waitpid(-1, &status, 0);
    if (id < 0) {
      if (errno == EINTR) return;
      throw std::runtime_error(fmt::format("lost the tests' processes: {}", strerror(errno)));
    }
    auto ended = _running.extract(id);
    if (ended.empty()) return;
    const Child& child = ended.mapped();
    if (status == 0) {
      ++_passed;
      if (!GTEST_FLAG_GET(brief))
        fmt::print("[       OK ] {}{}\n", child.test, Milliseconds(child.start));
    } else {
      _failed.push_back(child.test);
      fmt::print("{}[  FAILED  ] {}, whose process {}{}\n\n", child.output.Text(), child.test,
                 DescribeEnd(status), Milliseconds(child.start));
    }
    std::fflush(stdout);
  }

  std::vector<std::string> _command;
  const std::vector<std::string> _tests;
  const int _jobs;
  std::map<pid_t, Child> _running;
  size_t _passed = 0;
  std::vector<std::string> _failed;
};

}  // namespace

std::optional<int> RunEachTestApart(const std::vector<std::string>& arguments) {
  const int repeat = GTEST_FLAG_GET(repeat);
  if (GTEST_FLAG_GET(list_tests) || repeat == 0) return std::nullopt;
  if (repeat == 1 && NamesOneTestAtMost(GTEST_FLAG_GET(filter))) return std::nullopt;

  const std::string program = std::filesystem::path(arguments.at(0)).filename();
  try {
    std::vector<std::string> command = arguments;
    const int jobs = TakeJobs(command);
    std::vector<std::string> tests = SelectedTests(command);
    if (tests.empty() || (tests.size() == 1 && repeat == 1)) return std::nullopt;
    return Runner(std::move(command), std::move(tests), jobs).Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace paws::test
