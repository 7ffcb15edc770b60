/*
 * Keeps the loaded scenes, a persistent scene outside that list, and a queue of requests, all in
 * one shared `SceneList`. `Load` and `Unload` merely append a closure; `ApplyRequests` later takes
 * them from the front and does the work. A load plans, builds and releases the objects, tells the
 * caller, then runs the starts.
 */
#include "platform/scene/scenes.h"

#include <deque>

#include "platform/content/object_plan.h"
#include "platform/core/immortal.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/main_loop.h"

namespace paws {
namespace {

struct SceneList {
  std::vector<std::unique_ptr<Scene>> loaded;
  Scene persistent{"Persistent"};
  Ref<Scene> active;
  std::deque<Action> requests;
};

SceneList& All() { return Immortal<SceneList>(); }

void Empty(Scene& scene) {
  // What is made while the scene goes down goes with it.
  while (!scene.Roots().empty()) Lifecycle::DestroyNow(std::vector(scene.Roots()));
}

void UnloadNow(Scene& scene) {
  Empty(scene);
  std::erase_if(All().loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void UnloadEveryScene() {
  while (!All().loaded.empty()) UnloadNow(*All().loaded.back());
}

void LoadNow(const std::string& name, LoadMode mode, const Delegate<>& loaded) {
  // Planned before anything is unloaded: if this throws, the present scenes still stand.
  const std::vector<ObjectPlan>& plans = PlanScene("Scenes/" + name);
  if (mode == LoadMode::Single) UnloadEveryScene();
  Scene& scene = *All().loaded.emplace_back(std::make_unique<Scene>(name));
  Lifecycle::Release(BuildObjects(plans, nullptr, scene));
  // Sits between release and starts, so the caller can set up live objects before their start code
  // runs.
  Guarded(nullptr, loaded);
  Lifecycle::RunStarts();
}

}  // namespace

void Scenes::Load(std::string name, LoadMode mode, Delegate<> loaded) {
  All().requests.emplace_back(
      [name = std::move(name), mode, loaded = std::move(loaded)] { LoadNow(name, mode, loaded); });
}

void Scenes::Unload(std::string name) {
  All().requests.emplace_back([name = std::move(name)] {
    // Looked up when the request runs, not when it is made: an additive load of "A" followed by an
    // unload of "A" in the same frame loads it and then removes it.
    if (Scene* scene = Find(name)) UnloadNow(*scene);
  });
}

Scene* Scenes::Find(std::string_view name) {
  for (const auto& scene : All().loaded) {
    if (scene->Name() == name) return scene.get();
  }
  return nullptr;
}

Scene& Scenes::Active() {
  SceneList& all = All();
  // A scene chosen with `SetActive` wins while its reference holds. Otherwise the oldest loaded
  // scene serves, which after a single load is the new one, as the list was emptied first.
  if (all.active) return *all.active;
  if (all.loaded.empty()) all.loaded.push_back(std::make_unique<Scene>("Untitled"));
  return *all.loaded.front();
}

void Scenes::SetActive(Scene& scene) { All().active = &scene; }

Scene& Scenes::Persistent() { return All().persistent; }

std::vector<SceneObject*> Scenes::Roots() {
  std::vector<SceneObject*> roots = Persistent().Roots();
  for (const auto& scene : All().loaded) {
    roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
  }
  return roots;
}

SceneObject* Scenes::FindObject(std::string_view path) {
  const std::vector<SceneObject*> found = FindNearest(Roots(), path);
  return found.empty() ? nullptr : found.front();
}

void Scenes::ApplyRequests() {
  auto& requests = All().requests;
  // Those that a loading scene asks for wait for the next frame.
  for (size_t count = requests.size(); count > 0; --count) {
    // Taken off the queue before it runs, so a request that throws is not repeated, and those
    // behind it stay queued.
    const Action request = std::move(requests.front());
    requests.pop_front();
    request();
  }
}

void Scenes::UnloadAll() {
  UnloadEveryScene();
  Empty(Persistent());
  // Cleared last, which also drops requests made by objects as they were destroyed.
  All().requests.clear();
}

}  // namespace paws
