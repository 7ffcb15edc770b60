#pragma once

#include "platform/content/schema.h"
#include "platform/core/log.h"

namespace paws::shell {

/// Switches the printed log on or off. Exceptions are printed either way.
class LogsManager final : public Component {
 public:
  static void Describe(Schema<LogsManager>& schema) {
    schema.Field("enableLogs", &LogsManager::_enableLogs);
  }

 private:
  void OnCreated() override {
    Log::SetPrintedLevel(_enableLogs ? LogLevel::Info : LogLevel::Exception);
  }

  bool _enableLogs = true;
};

}  // namespace paws::shell
