/*
 * Keeps one map from type name to description that both lookups read and registration fills.
 * Entries are not erased here, so the pointers handed out stay valid.
 */
#include "platform/content/type_registry.h"

#include <map>

#include "platform/core/immortal.h"

namespace paws {
namespace {

auto& Types() { return Immortal<std::map<std::string, ContentType, std::less<>>>(); }

}  // namespace

const ContentType* TypeRegistry::Find(std::string_view name) {
  const auto found = Types().find(name);
  return found != Types().end() ? &found->second : nullptr;
}

const ContentType* TypeRegistry::Find(const std::type_info& type) {
  for (const auto& [name, entry] : Types()) {
    if (*entry.type == type) return &entry;
  }
  return nullptr;
}

void TypeRegistry::Insert(ContentType type) {
  // An existing entry is kept: adding the same type twice changes nothing, while another type of
  // that name throws.
  const auto [entry, isNew] = Types().emplace(type.name, type);
  if (!isNew && *entry->second.type != *type.type) {
    throw std::logic_error("two content types are named " + type.name);
  }
}

}  // namespace paws
