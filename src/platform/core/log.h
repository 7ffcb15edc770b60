#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace paws {

/// `Exception` is for one that left a callback; tests and paws-drive treat it as a failure.
enum class LogLevel { Info, Warning, Error, Exception };

/// The log, written to standard error. Safe on any thread.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Info, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogLevel::Error, format, fmt::make_format_args(args...));
  }
  static void Write(LogLevel level, std::string_view line);

  /// Lines below `level` are no longer printed; observers still get them.
  static void SetPrintedLevel(LogLevel level);

  /// Hears every line while it lives, on the thread that logs. It must not log.
  class Observer {
   public:
    explicit Observer(std::function<void(LogLevel, std::string_view)> onLine);
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    ~Observer();

   private:
    friend class Log;
    std::function<void(LogLevel, std::string_view)> _onLine;
  };

 private:
  static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace paws
