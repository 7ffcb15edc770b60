/*
 * Interfaces for reporting events, user properties and uncaught exceptions; only the dependency
 * check gives an answer, through its callback.
 */
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace paws {

class IAnalytics {
 public:
  /// The dependency status when all is well.
  static constexpr int kAvailable = 0;
  static constexpr std::string_view kSignUpMethodProperty = "sign_up_method";

  virtual ~IAnalytics() = default;

  // The status goes to done, since the call itself returns nothing; compare it with kAvailable.
  virtual void CheckAndFixDependencies(Delegate<int> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
  virtual void LogEvent(std::string_view name) = 0;
};

class ICrashReporting {
 public:
  virtual ~ICrashReporting() = default;

  virtual void ReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

}  // namespace paws
