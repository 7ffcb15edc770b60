#pragma once

#include <memory>
#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace paws {

class Content;
struct ObjectPlan;

/// The description of an object tree, from which copies are made. Cheap to copy; empty unless set.
/// In content: a resource path, or an object written in place.
class Template {
 public:
  Template() = default;
  /// Throws a `ContentError` when the file is missing or broken.
  static Template Load(std::string_view path);
  /// Empty when there is no such file.
  static Template Find(std::string_view path);

  explicit operator bool() const { return _plan != nullptr; }
  bool operator==(const Template&) const = default;

  /// A copy under `parent`, or at the top of the active scene. An active copy is created and
  /// enabled before this returns.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  SceneObject& Instantiate(Scene& scene) const;
  /// The same, with the copy at a world pose before it is created.
  SceneObject& Instantiate(SceneObject* parent, Vec3 position, Quat rotation = kNoRotation) const;
  /// The `T` on the root of a new copy; throws when it has none.
  template <class T>
  T& Instantiate(SceneObject* parent = nullptr) const {
    return Instantiate(parent).Require<T>();
  }

 private:
  friend class ObjectPool;
  friend void Read(const Content& content, Template& value);

  const ObjectPlan& Plan() const;

  std::shared_ptr<const ObjectPlan> _plan;
};

void Read(const Content& content, Template& value);

}  // namespace paws
