/*
 * Prints a line to standard error if its level is high enough, then hands it to every registered
 * observer whatever the level. One mutex guards the threshold and the observer list, and it stays
 * held during delivery.
 */
#include "platform/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/core/immortal.h"

namespace paws {
namespace {

// Indexed by `LogLevel`, so the order must match the enumeration's.
constexpr std::array kLevelNames{"info", "warning", "error", "exception"};

struct LogState {
  std::mutex mutex;
  LogLevel printedLevel = LogLevel::Info;
  std::vector<const Log::Observer*> observers;
};

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  auto& log = Immortal<LogState>();
  const std::lock_guard lock(log.mutex);
  if (level >= log.printedLevel) {
    // Not fmt::print, which throws when the disk is full.
    std::fputs(fmt::format("[{}] {}\n", kLevelNames.at(static_cast<size_t>(level)), line).c_str(),
               stderr);
  }
  // The mutex is held here and is not recursive, so a callback must not create or destroy an
  // observer either.
  for (const Observer* observer : log.observers) observer->_onLine(level, line);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

void Log::SetPrintedLevel(LogLevel level) {
  auto& log = Immortal<LogState>();
  const std::lock_guard lock(log.mutex);
  log.printedLevel = level;
}

Log::Observer::Observer(std::function<void(LogLevel, std::string_view)> onLine)
    : _onLine(std::move(onLine)) {
  auto& log = Immortal<LogState>();
  const std::lock_guard lock(log.mutex);
  log.observers.push_back(this);
}

Log::Observer::~Observer() {
  auto& log = Immortal<LogState>();
  const std::lock_guard lock(log.mutex);
  // Having the lock means that no other thread is still inside this observer's callback when its
  // members go.
  std::erase(log.observers, this);
}

}  // namespace paws
