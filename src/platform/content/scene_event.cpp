/*
 * Turns bindings written in content into callables that a `SceneEvent` runs when raised.
 * `ReadBinding` resolves the operation, its argument and a named target straight away, so mistakes
 * in those show up while content is read. A component call without a target looks for its receiver
 * at each raise instead. Target objects and components are held through `Ref` and tested before
 * use, as they may be gone by then.
 */
#include "platform/content/scene_event.h"

#include <map>

#include <fmt/format.h>

#include "platform/content/type_registry.h"
#include "platform/core/immortal.h"
#include "platform/scene/scenes.h"

namespace paws {
namespace {

Component* FindOn(const SceneObject& object, const ContentType& type) {
  for (const auto& component : object.Components()) {
    if (type.cast(component.get()) != nullptr) return component.get();
  }
  return nullptr;
}

// Depth first: an object's own components, then its children, then the next sibling. An object
// about to be destroyed is passed over with everything below it.
Component* FindUnder(const std::vector<SceneObject*>& objects, const ContentType& type) {
  for (const SceneObject* object : objects) {
    if (object->IsAboutToBeDestroyed()) continue;
    if (Component* found = FindOn(*object, type)) return found;
    if (Component* found = FindUnder(object->Children(), type)) return found;
  }
  return nullptr;
}

/// The receiver of a binding without a target.
Component& FindReceiver(const SceneObject* owner, const ContentType& type) {
  for (; owner != nullptr; owner = owner->Parent()) {
    if (Component* found = FindOn(*owner, type)) return *found;
  }
  // One receiver is remembered per type, and the loaded scenes are searched again once that `Ref`
  // is empty.
  Ref<Component>& known = Immortal<std::map<const ContentType*, Ref<Component>>>()[&type];
  if (!known) known = FindUnder(Scenes::Roots(), type);
  if (!known) throw std::logic_error("an event calls " + type.name + ", but none is loaded");
  return *known;
}

std::function<void(Component&)> BindOperation(const ContentType& type, std::string_view name,
                                              const Content* argument, const Content& place) {
  // Handled ahead of the schema, so a component type need not declare it; without an argument, the
  // name is looked up there like any other.
  if (name == "SetEnabled" && argument != nullptr) {
    return [enabled = argument->Bool()](Component& component) { component.SetEnabled(enabled); };
  }
  // The cast is not null here, because `FindOn` picked the component by the same cast.
  return [&type, call = type.schema().Bind(name, argument, place)](Component& component) {
    call(type.cast(&component));
  };
}

Action ReadBinding(const Content& binding) {
  const bool isLong = !binding.IsString();
  if (isLong) binding.AllowOnly({"target", "call", "with"});
  const Content call = isLong ? binding["call"] : binding;
  const bool hasTarget = isLong && binding.Has("target");
  const Ref<SceneObject> object = hasTarget ? &ResolveObject(binding["target"]) : binding.Owner();

  if (call.String() == "SetActive") {
    return [object, active = binding["with"].Bool()] {
      if (object) object->SetActive(active);
    };
  }

  const std::string_view text = call.String();
  // "Roulette.Rotate" has its dot at 8, giving the type "Roulette" and the operation "Rotate".
  // Without a dot, the whole text is taken as the type, hence the test for `npos` below.
  const size_t dot = text.find('.');
  const ContentType* type = TypeRegistry::Find(text.substr(0, dot));
  if (dot == std::string_view::npos || type == nullptr || !type->isComponent) {
    call.Expected("\"SetActive\" or \"Component.Operation\"");
  }
  std::optional<Content> argument;
  if (isLong && binding.Has("with")) argument = binding["with"];
  auto operation =
      BindOperation(*type, text.substr(dot + 1), argument ? &*argument : nullptr, call);

  if (!hasTarget) return [object, type, operation] { operation(FindReceiver(object, *type)); };
  const Ref<Component> receiver = FindOn(*object, *type);
  if (!receiver) FailMissingComponent(binding["target"], *type->type);
  // A named target keeps the component found while reading; once that is destroyed, raising does
  // nothing.
  return [receiver, operation] {
    if (receiver) operation(*receiver);
  };
}

void ReadBindings(const Content& content, std::vector<Action>& bindings) {
  // Lists may nest, so that a template can put a parameter among bindings of its own.
  if (content.IsArray()) {
    for (const Content& item : content.Items()) ReadBindings(item, bindings);
  } else if (!content.IsNull()) {
    bindings.push_back(ReadBinding(content));
  }
}

}  // namespace

void SceneEvent::Raise() const {
  for (const Action& binding : _bindings) binding();
  Event::Raise();
}

void Read(const Content& content, SceneEvent& event) {
  // Cleared first because `ReadBindings` appends, so reading again replaces the earlier bindings.
  event._bindings.clear();
  ReadBindings(content, event._bindings);
}

}  // namespace paws
