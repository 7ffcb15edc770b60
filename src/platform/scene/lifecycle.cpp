/*
 * Owns the scene objects in one map and drives their components from creation to destruction. A
 * change of activity goes in two phases: `UpdateFlags` settles the flags of a tree and collects
 * the components affected, then `Reconcile` makes the callbacks they are due. A running component
 * waits in `unstarted` until `RunStarts`, then joins the tick lists that `RunTick` walks and
 * compacts. Destruction requests are queued and carried out by `RunDestruction`, so game code can
 * ask for them in the middle of a callback.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/immortal.h"
#include "platform/scene/main_loop.h"
#include "platform/scene/scenes.h"

namespace paws {
namespace {

// Only `objects` owns anything. The lists hold references, which can empty while they wait, so the
// passes test for null.
struct Population {
  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> fixedUpdates;
  std::vector<Ref<Component>> updates;
  std::vector<Ref<Component>> lateUpdates;
  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
};

Population& All() { return Immortal<Population>(); }

// An object's own components come before those of its children, so parents are called first.
void CollectComponents(const SceneObject& object, std::vector<Component*>& all) {
  for (const auto& component : object.Components()) all.push_back(component.get());
  for (const SceneObject* child : object.Children()) CollectComponents(*child, all);
}

std::vector<Component*> ComponentsUnder(const std::vector<SceneObject*>& roots) {
  std::vector<Component*> all;
  for (const SceneObject* root : roots) CollectComponents(*root, all);
  return all;
}

// Callers set their flags before coming here, so a callback that throws is logged and not
// repeated.
void Call(Component& component, void (Component::*callback)()) {
  Guarded(&component.Object(), [&] { (component.*callback)(); });
}

}  // namespace

SceneObject& Lifecycle::Make(std::string name, bool hasRect, SceneObject* parent, Scene& scene) {
  auto owned = std::make_unique<SceneObject>(std::move(name), hasRect);
  SceneObject& object = *owned;
  All().objects.emplace(&object, std::move(owned));
  // Under an inactive parent no hold is needed, as the parent already keeps the object inactive.
  // So in a tree built below a held root only the root is held, and one `Release` of it frees the
  // whole tree.
  object._isHeldInactive = parent == nullptr || parent->_activeInHierarchy;
  object.Link(parent, parent != nullptr ? parent->GetScene() : scene);
  return object;
}

void Lifecycle::Release(const std::vector<SceneObject*>& roots) {
  std::vector<Component*> affected;
  for (SceneObject* root : roots) {
    root->_isHeldInactive = false;
    UpdateFlags(*root, affected);
  }
  for (Component* component : affected) Reconcile(*component);
}

void Lifecycle::CreateInactive(SceneObject& root) {
  // By index, since `OnCreated` may attach components and so move the vector's storage. The
  // children are copied below for a similar reason.
  for (size_t i = 0; i < root._components.size(); ++i) {
    Component& component = *root._components[i];
    if (!std::exchange(component._wasCreated, true)) Call(component, &Component::OnCreated);
  }
  for (SceneObject* child : std::vector(root._children)) {
    if (child->_activeSelf) CreateInactive(*child);
  }
}

void Lifecycle::RefreshActive(SceneObject& root) {
  std::vector<Component*> affected;
  UpdateFlags(root, affected);
  for (Component* component : affected) Reconcile(*component);
}

void Lifecycle::UpdateFlags(SceneObject& object, std::vector<Component*>& affected) {
  const bool active = object._activeSelf && !object._isHeldInactive &&
                      (object._parent == nullptr || object._parent->_activeInHierarchy);
  // The flags below depend on this one, so if it has not changed, the subtree needs no visit.
  if (active == object._activeInHierarchy) return;
  object._activeInHierarchy = active;
  if (object._parent != nullptr) ++object._parent->_childrenVersion;
  for (const auto& component : object._components) {
    // Deactivation ends routines before `OnDisabled` runs. Clearing `_enabled` alone does not come
    // through here and leaves them running.
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (SceneObject* child : object._children) UpdateFlags(*child, affected);
}

void Lifecycle::Reconcile(Component& component) {
  if (component._wasDestroyed) return;
  const SceneObject& object = component.Object();
  // The flag is set before the call, so a callback that enables or disables its own component
  // cannot run `OnCreated` again.
  if (object._activeInHierarchy && !std::exchange(component._wasCreated, true)) {
    Call(component, &Component::OnCreated);
  }
  // Read afresh: the callback above may have changed either flag.
  const bool running = object._activeInHierarchy && component._enabled;
  // If `OnCreated` called `SetEnabled(true)`, the nested call has already run `OnEnabled`, and
  // this outer one finds nothing left to do.
  if (running == std::exchange(component._isRunning, running)) return;
  if (running) Enlist(component);
  Call(component, running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Lifecycle::Enlist(Component& component) {
  // Enabling twice before the start lists a component twice; `RunStarts` skips the second entry
  // because `_wasStarted` is set by then.
  if (!component._wasStarted) {
    All().unstarted.emplace_back(&component);
    return;
  }
  // The ticks still wanted, less the lists it is already on. A new component has 7 & ~0 = 7 and
  // joins all three. One that is disabled and enabled again between passes is still listed, so
  // nothing is missing and it is not called twice a frame.
  const auto missing = component._ticks & ~component._listedFor;
  if ((missing & Component::kFixedUpdate) != 0) All().fixedUpdates.emplace_back(&component);
  if ((missing & Component::kUpdate) != 0) All().updates.emplace_back(&component);
  if ((missing & Component::kLateUpdate) != 0) All().lateUpdates.emplace_back(&component);
  component._listedFor |= missing;
}

void Lifecycle::RunStarts() {
  auto& unstarted = All().unstarted;
  // By index: a start may enable more components, which start in the same pass.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i];
    if (component == nullptr || !component->_isRunning || component->_wasStarted) continue;
    // Must precede `Enlist`, which would otherwise put the component back among the unstarted
    // instead of on its tick lists.
    component->_wasStarted = true;
    Enlist(*component);
    Call(*component, &Component::OnStarted);
  }
  unstarted.clear();
}

void Lifecycle::RunTick(std::vector<Ref<Component>>& list, Component::Tick tick,
                        void (Component::*callback)()) {
  // Survivors move down over the dropped entries: with B disabled, A B C becomes A C. `kept` never
  // passes `i`, so no unvisited entry is overwritten. The size is read afresh each time, because a
  // callback may enable a started component, which then runs in this same pass.
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (component == nullptr) continue;
    if (component->_isRunning) Call(*component, callback);
    // Tested after the call, which may have changed both. The default `OnUpdate` takes `_ticks`
    // from 7 to 5, and 5 & 2 is 0, so it costs one call and is then dropped.
    if (component->_isRunning && (component->_ticks & tick) != 0) {
      list[kept++] = component;
    } else {
      // Without this, `Enlist` would take the component as still listed, and enabling it again
      // would bring no more ticks.
      component->_listedFor &= ~tick;
    }
  }
  list.resize(kept);
}

void Lifecycle::RunFixedUpdates() {
  RunTick(All().fixedUpdates, Component::kFixedUpdate, &Component::OnFixedUpdate);
}

void Lifecycle::RunUpdates() { RunTick(All().updates, Component::kUpdate, &Component::OnUpdate); }

void Lifecycle::RunLateUpdates() {
  RunTick(All().lateUpdates, Component::kLateUpdate, &Component::OnLateUpdate);
}

void Lifecycle::RunQuitHandlers() {
  for (Component* component : ComponentsUnder(Scenes::Roots())) {
    if (component->_wasCreated) Call(*component, &Component::OnApplicationQuit);
  }
}

void Lifecycle::DestroyLater(SceneObject& object) {
  if (!std::exchange(object._isDoomed, true)) All().doomedObjects.emplace_back(&object);
}

void Lifecycle::DestroyLater(Component& component) {
  All().doomedComponents.emplace_back(&component);
}

void Lifecycle::RunDestruction() {
  Population& all = All();
  // Callbacks may doom more, so this repeats until both queues are empty. Each queue is taken out
  // whole before its walk, which lets new requests go into a fresh one.
  while (!all.doomedObjects.empty() || !all.doomedComponents.empty()) {
    for (const Ref<Component>& doomed : std::exchange(all.doomedComponents, {})) {
      Component* component = doomed;
      if (component == nullptr) continue;
      component->SetEnabled(false);
      NotifyDestroyed(*component);
      // Emptying the references first also covers a component that was queued twice: its second
      // entry reads as null above.
      component->ExpireReferences();
      std::erase_if(component->Object()._components,
                    [component](const auto& owned) { return owned.get() == component; });
    }
    for (const Ref<SceneObject>& object : std::exchange(all.doomedObjects, {})) {
      if (object) DestroyNow({object});
    }
  }
}

bool Lifecycle::NotifyDestroyed(Component& component) {
  // From here on `Reconcile` ignores the component, so nothing can enable it again.
  if (std::exchange(component._wasDestroyed, true)) return false;
  if (component._wasCreated) Call(component, &Component::OnDestroyed);
  // After the callback, because when a component goes alone its object may still be active, and
  // `OnDestroyed` could start a routine.
  component.StopAllRoutines();
  return true;
}

void Lifecycle::DestroyNow(const std::vector<SceneObject*>& roots) {
  std::vector<Component*> affected;
  for (SceneObject* root : roots) {
    root->_isDoomed = true;
    // Holds the tree inactive whatever `_activeSelf` says, so a callback cannot revive it with
    // `SetActive(true)`.
    root->_isHeldInactive = true;
    UpdateFlags(*root, affected);
  }
  for (Component* component : affected) Reconcile(*component);

  // A callback may move something into the dying trees; it is destroyed with them.
  for (bool notified = true; notified;) {
    notified = false;
    for (Component* component : ComponentsUnder(roots)) notified |= NotifyDestroyed(*component);
  }

  // No destructor may reach a neighbour that is half gone, so every reference empties first.
  for (SceneObject* root : roots) root->Unlink();
  for (SceneObject* root : roots) Expire(*root);
  for (SceneObject* root : roots) Free(*root);
}

void Lifecycle::Expire(SceneObject& object) {
  object.ExpireReferences();
  for (const auto& component : object._components) component->ExpireReferences();
  for (SceneObject* child : object._children) Expire(*child);
}

void Lifecycle::Free(SceneObject& object) {
  for (SceneObject* child : std::exchange(object._children, {})) Free(*child);
  // Taken out first, since a component's destructor may make objects.
  const auto owner = All().objects.extract(&object);
}

}  // namespace paws
