/*
 * Keeps one list of listeners per message type in a process-wide map that outlives any single bus.
 */
#include "framework/messages/message_bus.h"

#include <map>
#include <typeindex>

#include "platform/core/log.h"

namespace paws {
namespace {

auto& Messages() {
  static std::map<std::type_index, std::vector<std::shared_ptr<const void>>> messages;
  return messages;
}

}  // namespace

void MessageBus::Initialize() {
  // Only the lists are emptied; the types stay defined, and references to their lists stay valid.
  for (auto& [type, listeners] : Messages()) listeners.clear();
}

MessageBus::Listeners& MessageBus::Define(const std::type_info& type) { return Messages()[type]; }

MessageBus::Listeners* MessageBus::Find(const std::type_info& type) {
  const auto found = Messages().find(type);
  return found == Messages().end() ? nullptr : &found->second;
}

MessageBus::Listeners& MessageBus::Require(const std::type_info& type) {
  // Tested before `Define`, which adds the missing entry, so the warning comes once per type.
  if (Find(type) == nullptr) {
    Log::Warning("Message with type {} was not defined and will added to cache.", TypeName(type));
  }
  return Define(type);
}

}  // namespace paws
