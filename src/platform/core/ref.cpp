/*
 * Gives each tracked object a slot whose generation tells references whether it still lives.
 * Destruction raises the generation before the slot is offered for reuse, so old references cannot
 * match the next object there.
 */
#include "platform/core/ref.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include <cxxabi.h>

#include "platform/core/immortal.h"

namespace paws {
namespace {

struct SlotTable {
  std::mutex mutex;
  // A deque, since growing at the end leaves existing slots in place and references keep their
  // addresses.
  std::deque<Tracked::Slot> slots;
  std::vector<Tracked::Slot*> free;
};

}  // namespace

Tracked::Tracked() {
  auto& table = Immortal<SlotTable>();
  const std::lock_guard lock(table.mutex);
  if (table.free.empty()) {
    _slot = &table.slots.emplace_back();
  } else {
    _slot = table.free.back();
    table.free.pop_back();
  }
  _generation = _slot->generation;
}

Tracked::~Tracked() {
  auto& table = Immortal<SlotTable>();
  const std::lock_guard lock(table.mutex);
  // Sets the object's own generation plus one, so a repeated call changes nothing.
  ExpireReferences();
  table.free.push_back(_slot);
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = demangled ? demangled.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // Searching back from the first '<' ignores scopes in template arguments: `a::B<c::D>` gives
  // `B<c::D>`.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

EmptyRefError::EmptyRefError(const std::type_info& pointerType)
    : std::logic_error("a reference to " + TypeName(pointerType) +
                       " was used, but it is not set or its object was destroyed") {}

}  // namespace paws
