#pragma once

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/game_run.h"
#include "app/version.h"
#include "platform/core/math.h"

namespace paws {

/// The options that the game and paws-drive share, and how either reports a failure. It is all in
/// the header so that only the two programs pay for compiling the parser.
class CommandLine {
 public:
  static constexpr int kExitUsage = 2;

  CommandLine(const std::string& program, const std::string& description)
      : _parser(description, program) {
    _parser.set_version_flag("--version", fmt::format("Paws & Pairs {}", Version()));
    _parser
        .add_option("--data-dir", _run.dataDirectory,
                    "Where progress is kept (default: $XDG_DATA_HOME/paws)")
        ->type_name("DIR");
    _parser
        .add_option("--assets", _assets, "Where the game's content is (default: with the program)")
        ->type_name("DIR");
    _parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { _size = ParseSize(text); },
            "The window's size (default: 540x960)")
        ->type_name("WxH");
    _parser.add_flag("--skip-splash", _run.skipSplash, "Start without the splash screen's waits");
  }

  /// For a program's own options.
  CLI::App& Parser() { return _parser; }
  RunOptions& Run() { return _run; }
  std::optional<glm::ivec2> Size() const { return _size; }
  /// Also hands the line of a failure to `tell` once it is printed; not that of a usage error.
  void TellFailuresTo(std::function<void(const std::string&)> tell) { _tell = std::move(tell); }

  /// Reads the arguments, finds the assets and calls `body`. Returns the exit status, having
  /// printed one line for a failure.
  template <class Body>
  int Main(int argc, char** argv, Body body) {
    try {
      _parser.parse(argc, argv);
      UseAssets(_assets);
      body();
      return EXIT_SUCCESS;
    } catch (const CLI::Success& answered) {
      return _parser.exit(answered);
    } catch (const CLI::ParseError& error) {
      fmt::print(stderr, "{}: {} (see --help)\n", _parser.get_name(), error.what());
      return kExitUsage;
    } catch (const std::exception& error) {
      const std::string line = fmt::format("{}: {}", _parser.get_name(), error.what());
      fmt::print(stderr, "{}\n", line);
      if (_tell) _tell(line);
      return EXIT_FAILURE;
    }
  }

 private:
  static glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    glm::ivec2 size(0);
    char cross = 0;
    stream >> size.x >> cross >> size.y;
    if (!stream || !stream.eof() || cross != 'x' || size != glm::clamp(size, kSmallest, kLargest)) {
      throw CLI::ValidationError(
          "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, found \"{}\"",
                                kSmallest, kLargest, text));
    }
    return size;
  }

  CLI::App _parser;
  RunOptions _run;
  std::filesystem::path _assets;
  std::optional<glm::ivec2> _size;
  std::function<void(const std::string&)> _tell;
};

}  // namespace paws
