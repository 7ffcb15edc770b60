#pragma once

// Private to the platform.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/content/content.h"
#include "platform/core/math.h"

namespace paws {

class Scene;
struct ContentType;

struct RectPlan {
  Vec2 anchorMin{0};
  Vec2 anchorMax{1};
  Vec2 pivot{0.5F};
  Vec2 position{0};
  Vec2 sizeDelta{0};
};

/// An object of a scene or a template, with the templates that it uses already merged in.
struct ObjectPlan {
  struct ComponentPlan {
    const ContentType* type;
    Content fields;
  };

  std::string name;
  std::string tag;
  bool active = true;
  std::optional<RectPlan> rect;
  std::optional<Vec3> position;
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  std::vector<ComponentPlan> components;
  std::vector<ObjectPlan> children;
};

/// `object` with its template, parameters and overrides worked in, and so for all its children.
Content ExpandObject(const Content& object);
/// The same for the template file at `path`, with its default parameters.
Content ExpandTemplate(std::string_view path);

ObjectPlan PlanObject(const Content& expanded);
/// The objects of the scene file at `path`; kept for the next load.
const std::vector<ObjectPlan>& PlanScene(const std::string& path);

/// Makes the objects and reads their fields, and leaves them for `Lifecycle::Release`. After a
/// `ContentError` none of them is left.
std::vector<SceneObject*> BuildObjects(std::span<const ObjectPlan> plans, SceneObject* parent,
                                       Scene& scene);

}  // namespace paws
