#pragma once

#include <vector>

#include "platform/content/template.h"
#include "platform/scene/component.h"

namespace paws {

/// Reusable copies of one template, or of several picked by weight. Deactivating a copy gives it
/// back. In content: a template, or a list of templates or of `{"template": ..., "weight": 2}`.
class ObjectPool {
 public:
  ObjectPool() = default;
  explicit ObjectPool(Template source) { AddSource(std::move(source)); }

  void AddSource(Template source, int weight = 1);
  /// Copies live under `home`, and so in its scene. In content it is the owner of the field.
  void SetHome(SceneObject& home) { _home = &home; }

  /// A free copy, created already, back under the pool's home with no tweens left. It counts as
  /// free again whenever it is inactive, so activate it before the next `Get`.
  SceneObject& Get(bool active = true);
  /// Deactivates every copy.
  void ReturnAll();

 private:
  struct Source {
    Template original;
    int weight;
    std::vector<Ref<SceneObject>> copies;
  };

  Source& PickSource();

  std::vector<Source> _sources;
  Ref<SceneObject> _home;
};

void Read(const Content& content, ObjectPool& pool);

}  // namespace paws
