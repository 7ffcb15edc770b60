/*
 * Lends out copies of templates and builds a new one when none is free. There is no list of free
 * copies: a copy's own active flag tells, so deactivating it is all that a return takes. `Get`
 * needs a home to build under.
 */
#include "platform/scene/object_pool.h"

#include <algorithm>

#include "platform/animation/tween.h"
#include "platform/content/object_plan.h"
#include "platform/content/readers.h"
#include "platform/core/random.h"
#include "platform/scene/lifecycle.h"

namespace paws {

void ObjectPool::AddSource(Template source, int weight) {
  _sources.push_back({std::move(source), weight, {}});
}

SceneObject& ObjectPool::Get(bool active) {
  Source& source = PickSource();
  std::erase(source.copies, nullptr);
  const auto free = std::ranges::find_if(source.copies, [](const SceneObject* copy) {
    // The copy's own flag counts, not its state in the hierarchy, so a copy in use under an
    // inactive home is not lent twice.
    return !copy->ActiveSelf() && !copy->IsAboutToBeDestroyed();
  });
  const ObjectPlan& plan = source.original.Plan();
  SceneObject* copy = nullptr;
  if (free != source.copies.end()) {
    copy = *free;
    Tween::KillAllWithin(*copy);
    if (copy->Parent() != _home) {
      copy->SetParent(_home);
      // Changing the parent may rewrite the local scale to keep the world one, so the template's
      // is put back.
      copy->GetTransform().SetLocalScale(plan.scale);
    }
  } else {
    copy = BuildObjects({&plan, 1}, _home, _home->GetScene()).front();
    source.copies.emplace_back(copy);
    // Set before `Release`, so a copy wanted inactive is not enabled for a moment.
    // `CreateInactive` then covers what `Release` left uncreated.
    copy->SetActive(active);
    Lifecycle::Release({copy});
    Lifecycle::CreateInactive(*copy);
  }
  copy->SetActive(active);
  return *copy;
}

void ObjectPool::ReturnAll() {
  for (const Source& source : _sources) {
    // Walks a copy of the list, since a callback may call `Get` and change it.
    for (SceneObject* copy : std::vector(source.copies)) {
      if (copy != nullptr) copy->SetActive(false);
    }
  }
}

ObjectPool::Source& ObjectPool::PickSource() {
  // An empty pool throws here.
  if (_sources.size() <= 1) return _sources.at(0);
  int total = 0;
  for (const Source& source : _sources) total += source.weight;
  int roll = Random::Range(0, total);
  // With weights 2, 1 and 3, a roll of 2 drops to 0, then to -1, and picks the second source. The
  // roll must stay below the total, or no source would match.
  return *std::ranges::find_if(_sources,
                               [&](const Source& source) { return (roll -= source.weight) < 0; });
}

void Read(const Content& content, ObjectPool& pool) {
  pool = {};
  for (const Content& item : content.IsArray() ? content.Items() : std::vector{content}) {
    if (item.IsObject() && item.Has("weight")) {
      item.AllowOnly({"template", "weight"});
      const int weight = item["weight"].As<int>();
      if (weight < 1) item["weight"].Expected("at least 1");
      pool.AddSource(item["template"].As<Template>(), weight);
    } else {
      pool.AddSource(item.As<Template>());
    }
  }
  if (content.Owner() != nullptr) pool.SetHome(*content.Owner());
}

}  // namespace paws
