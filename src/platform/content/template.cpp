/*
 * Turns content into object plans, and plans into live objects. `Read`, `Load` and `Find` lead to
 * `PlanOnce`, which expands a source and caches its plan by node; the `Instantiate` overloads
 * build a copy from the plan, then release it to the lifecycle. Templates share the plan by
 * pointer, so those from the same source compare equal.
 */
#include "platform/content/template.h"

#include <map>
#include <mutex>

#include "platform/content/content_node.h"
#include "platform/content/object_plan.h"
#include "platform/content/resources.h"
#include "platform/core/immortal.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"

namespace paws {
namespace {

struct PlanCache {
  std::mutex mutex;
  std::map<ContentNode::Pointer, std::shared_ptr<const ObjectPlan>> plans;
};

/// The plan of what is written at `source`, expanded only the first time. Assets name templates,
/// and may be loaded on the worker.
template <class Expand>
std::shared_ptr<const ObjectPlan> PlanOnce(const Content& source, Expand expand) {
  auto& cache = Immortal<PlanCache>();
  {
    // The lock is dropped before expanding, because a `std::mutex` cannot be taken again by an
    // expansion that leads back here. Two threads may then expand the same source, and `emplace`
    // keeps the first plan for both.
    const std::lock_guard lock(cache.mutex);
    if (const auto found = cache.plans.find(source.Node()); found != cache.plans.end())
      return found->second;
  }
  auto plan = std::make_shared<const ObjectPlan>(PlanObject(expand()));
  const std::lock_guard lock(cache.mutex);
  return cache.plans.emplace(source.Node(), std::move(plan)).first->second;
}

SceneObject& BuildOne(const ObjectPlan& plan, SceneObject* parent, Scene& scene) {
  return *BuildObjects({&plan, 1}, parent, scene).front();
}

SceneObject& Released(SceneObject& object) {
  Lifecycle::Release({&object});
  return object;
}

}  // namespace

Template Template::Load(std::string_view path) {
  Template loaded;
  loaded._plan = PlanOnce(Resources::Open(path), [path] { return ExpandTemplate(path); });
  return loaded;
}

Template Template::Find(std::string_view path) {
  return Resources::Exists(path) ? Load(path) : Template();
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
  return Released(BuildOne(Plan(), parent, Scenes::Active()));
}

SceneObject& Template::Instantiate(Scene& scene) const {
  return Released(BuildOne(Plan(), nullptr, scene));
}

SceneObject& Template::Instantiate(SceneObject* parent, Vec3 position, Quat rotation) const {
  // Release waits until the pose is set, so that code run on creation finds the object in place.
  SceneObject& copy = BuildOne(Plan(), parent, Scenes::Active());
  copy.GetTransform().SetPosition(position);
  copy.GetTransform().SetRotation(rotation);
  return Released(copy);
}

const ObjectPlan& Template::Plan() const {
  if (!_plan) throw std::logic_error("a template was used, but it is not set");
  return *_plan;
}

void Read(const Content& content, Template& value) {
  if (content.IsNull()) {
    value = {};
  } else if (content.IsObject()) {
    value._plan = PlanOnce(content, [&] { return ExpandObject(content); });
  } else {
    // `Find` gives an empty template for a missing file, so the error can name this field; a
    // broken file throws from within.
    value = Template::Find(content.String());
    if (!value) content.Fail("there is no template \"" + content.String() + '"');
  }
}

}  // namespace paws
