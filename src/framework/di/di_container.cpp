/*
 * Keeps the process-wide table of which handler answers for a type and key, and drives those
 * handlers through setup, ticking and disposal. The registry owns the handlers, while bindings
 * only point at them, so one handler can stand under several types. `Get` and `PostProcess` both
 * go through `DiHandler::Setup`, so a service that was looked up early is not set up again by the
 * later pass. `Clear` empties the table for the next set of bindings.
 */
#include "framework/di/di_container.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/main_loop.h"

namespace paws {
namespace {

struct Binding {
  std::string key;
  DiHandler* handler;
  // Turns the pointer to the implementation into one to the bound type; with several base classes
  // the two addresses can differ.
  void* (*cast)(void*);
};

struct TypeBindings {
  std::type_index type;
  std::vector<Binding> bindings;
};

struct Registry {
  // Held by `unique_ptr` so that a handler's address stays fixed while the vector grows; bindings
  // and callers of `AddHandler` rely on that.
  std::vector<std::unique_ptr<DiHandler>> handlers;
  /// Those of the last `Clear`, which components on their way out may still call.
  std::vector<std::unique_ptr<DiHandler>> retired;
  // A vector, because `PostProcess` and `Clear` depend on the order of binding, which the hash map
  // does not keep.
  std::vector<TypeBindings> typesHandlers;
  /// Where each type stands in `typesHandlers`: services are looked up every frame.
  std::unordered_map<std::type_index, size_t> typePlaces;
  std::vector<IUpdatable*> updatableObjects;
};

/// Never destroyed: its services would outlive the statics they use.
Registry& State() {
  static Registry* const registry = std::make_unique<Registry>().release();
  return *registry;
}

// Null for a type that was never bound. The pointer holds only until `typesHandlers` grows.
std::vector<Binding>* BindingsOf(const std::type_info& type) {
  Registry& state = State();
  const auto found = state.typePlaces.find(type);
  return found == state.typePlaces.end() ? nullptr : &state.typesHandlers[found->second].bindings;
}

const Binding* FindBinding(const std::type_info& type, std::string_view key) {
  const auto* bindings = BindingsOf(type);
  if (bindings == nullptr) return nullptr;
  const auto found = std::ranges::find(*bindings, key, &Binding::key);
  return found == bindings->end() ? nullptr : &*found;
}

/// In binding order; a handler comes once for each type it is bound under.
std::vector<DiHandler*> BoundHandlers() {
  std::vector<DiHandler*> handlers;
  for (const TypeBindings& type : State().typesHandlers) {
    for (const Binding& binding : type.bindings) handlers.push_back(binding.handler);
  }
  return handlers;
}

}  // namespace

DiHandler& DiContainer::AddHandler() {
  return *State().handlers.emplace_back(std::make_unique<DiHandler>());
}

void DiContainer::Bind(const std::type_info& type, const std::type_info& implementation,
                       DiHandler& handler, std::string_view key, Cast cast) {
  if (FindBinding(type, key) != nullptr) {
    throw std::logic_error(fmt::format("Container already has dependency with key '{}': {} -> {}",
                                       key, TypeName(type), TypeName(implementation)));
  }
  if (BindingsOf(type) == nullptr) {
    Registry& state = State();
    // The size before the push is the new entry's index: with two types bound, the third is
    // recorded at place 2.
    state.typePlaces.emplace(type, state.typesHandlers.size());
    state.typesHandlers.push_back({type, {}});
  }
  // Looked up afresh, since the push above may have moved the lists.
  BindingsOf(type)->push_back({std::string(key), &handler, cast});
}

void* DiContainer::Get(const std::type_info& type, std::string_view key) {
  const Binding* binding = FindBinding(type, key);
  if (binding == nullptr) {
    Log::Error("Bindings for {} were not found", TypeName(type));
    return nullptr;
  }
  // Copied before `Setup`, which runs service code that may add bindings and so move this one.
  const Cast cast = binding->cast;
  return cast(binding->handler->Setup());
}

// The type's entry stays even when its list becomes empty, so the places recorded for other types
// remain right.
void DiContainer::Drop(const std::type_info& type, std::string_view key) {
  if (auto* bindings = BindingsOf(type)) {
    std::erase_if(*bindings, [key](const Binding& binding) { return binding.key == key; });
  } else {
    Log::Warning("Binding for {} was not found", TypeName(type));
  }
}

void DiContainer::AddUpdatable(IUpdatable& updatable) {
  auto& updatables = State().updatableObjects;
  // A second entry would tick the same object twice a frame.
  if (std::ranges::count(updatables, &updatable) == 0) updatables.push_back(&updatable);
}

void DiContainer::PostProcess() {
  // `BoundHandlers` returns a copy, so a service may add bindings while it is being set up.
  for (DiHandler* handler : BoundHandlers()) handler->Setup();
}

void DiContainer::Update() {
  const auto& updatables = State().updatableObjects;
  // Walked by index, since an `Update` may look up a service and so append to the list. A `Clear`
  // from inside the loop empties the list and ends it.
  for (size_t i = 0; i < updatables.size(); ++i) updatables[i]->Update();
}

// Disposal runs before the tables are emptied, so a service can still look up others in its
// `Dispose`.
void DiContainer::Clear() {
  // One failure must not cost a later service, such as the save policy, its last word.
  for (DiHandler* handler : BoundHandlers()) Guarded(nullptr, [handler] { handler->Dispose(); });
  Registry& state = State();
  state.typesHandlers.clear();
  state.typePlaces.clear();
  state.updatableObjects.clear();
  state.retired = std::exchange(state.handlers, {});
}

}  // namespace paws
