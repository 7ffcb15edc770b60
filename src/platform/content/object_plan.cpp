/*
 * Turns expanded content into scene objects in two stages. Planning reads an object's own settings
 * and checks its member names, but leaves the fields of its components unread beside their type.
 * Building makes the whole tree of objects and components first and reads those fields afterwards,
 * because a field may refer to an object that is made later. Scene plans are kept by path, so
 * loading a scene again goes straight to building.
 */
#include "platform/content/object_plan.h"

#include <cctype>
#include <map>

#include "platform/content/named_point.h"
#include "platform/content/type_registry.h"
#include "platform/core/immortal.h"
#include "platform/scene/lifecycle.h"

namespace paws {
namespace {

RectPlan ReadRect(const Content& content) {
  RectPlan rect;
  // The defaults of RectPlan already stretch the rectangle over its whole parent.
  if (content.IsString() && content.String() == "fill") return rect;
  content.AllowOnly({"anchor", "pivot", "at", "size", "inset"});
  const auto gives = [&](std::string_view key) {
    return content.Has(key) && !content[key].IsNull();
  };

  if (!gives("anchor")) {
    // With a size but no anchor, both anchors meet at the default pivot, the center. With neither,
    // the rectangle stays stretched.
    if (gives("size")) rect.anchorMin = rect.anchorMax = rect.pivot;
  } else if (const Content anchor = content["anchor"];
             anchor.IsArray() && anchor.Items().size() == 4) {
    const auto corners = anchor.As<Vec4>();
    rect.anchorMin = {corners.x, corners.y};
    rect.anchorMax = {corners.z, corners.w};
  } else {
    // A single anchor point also becomes the pivot, so "top-left" places the rectangle by that
    // corner. A pivot of its own is read afterwards, so that it wins.
    rect.anchorMin = rect.anchorMax = rect.pivot = ReadPoint(anchor);
  }
  if (gives("pivot")) rect.pivot = ReadPoint(content["pivot"]);
  if (gives("size")) Read(content["size"], rect.sizeDelta);
  if (gives("at")) Read(content["at"], rect.position);
  if (gives("inset")) {
    const auto inset = content["inset"].As<Vec4>();
    // The inset runs left, bottom, right, top. With 10, 20, 30, 40 and a central pivot, 40 by 60
    // is lost in size and the position moves by (10, 20) - (20, 30) = (-10, -10), which leaves the
    // wanted gap on each side.
    const Vec2 lost(inset.x + inset.z, inset.y + inset.w);
    rect.sizeDelta -= lost;
    rect.position += Vec2(inset.x, inset.y) - lost * rect.pivot;
  }
  return rect;
}

void PlanMember(ObjectPlan& plan, std::string_view key, const Content& value) {
  if (key == "name") return Read(value, plan.name);
  if (key == "tag") return Read(value, plan.tag);
  if (key == "active") return Read(value, plan.active);
  if (key == "position") return Read(value, plan.position);
  if (key == "scale") return Read(value, plan.scale);
  if (key == "rotation") {
    plan.rotation = FromEuler(value.As<Vec3>());
  } else if (key == "rect") {
    plan.rect = ReadRect(value);
  } else if (key == "children") {
    for (const Content& child : value.Items()) plan.children.push_back(PlanObject(child));
  } else if (const ContentType* type = TypeRegistry::Find(key);
             type != nullptr && type->isComponent) {
    plan.components.push_back({type, value});
  } else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0) {
    // Component types are told from plain fields by their capital, which decides the message. The
    // cast is needed because isupper is undefined for negative characters.
    value.Fail("unknown component type");
  } else {
    value.Fail(
        "unknown field; expected a component or one of name, tag, active, position, rotation, "
        "scale, rect, children, overrides, or template and its with");
  }
}

using Unread = std::vector<std::pair<Component*, const ObjectPlan::ComponentPlan*>>;

SceneObject& MakeObject(const ObjectPlan& plan, SceneObject* parent, Scene& scene, Unread& unread) {
  // Below a parent with a rect, an object gets one too without asking, unless it gives a position.
  const bool hasRect = plan.rect || (parent != nullptr && parent->HasRect() && !plan.position);
  SceneObject& object = Lifecycle::Make(plan.name, hasRect, parent, scene);
  object.SetTag(plan.tag);
  object.SetActive(plan.active);
  if (plan.rect) {
    RectTransform& rect = object.GetRect();
    rect.SetAnchors(plan.rect->anchorMin, plan.rect->anchorMax);
    rect.SetPivot(plan.rect->pivot);
    rect.SetSizeDelta(plan.rect->sizeDelta);
    rect.SetAnchoredPosition(plan.rect->position);
  }
  Transform& transform = object.GetTransform();
  if (plan.position) transform.SetLocalPosition(*plan.position);
  transform.SetLocalRotation(plan.rotation);
  transform.SetLocalScale(plan.scale);

  for (const auto& component : plan.components) {
    std::unique_ptr<Component> made(static_cast<Component*>(component.type->make().release()));
    // The component plan is remembered by address, so the plans must stay in place until
    // BuildObjects has read the fields.
    unread.emplace_back(&object.Attach(std::move(made)), &component);
  }
  for (const ObjectPlan& child : plan.children) MakeObject(child, &object, scene, unread);
  return object;
}

}  // namespace

ObjectPlan PlanObject(const Content& expanded) {
  ObjectPlan plan;
  for (const auto& [key, value] : expanded.Members()) PlanMember(plan, key, value);
  // A nameless object is called after its first component, or "Object" if it has none.
  if (plan.name.empty()) {
    plan.name = plan.components.empty() ? "Object" : plan.components.front().type->name;
  }
  return plan;
}

const std::vector<ObjectPlan>& PlanScene(const std::string& path) {
  auto& known = Immortal<std::map<std::string, std::vector<ObjectPlan>>>();
  if (const auto found = known.find(path); found != known.end()) return found->second;
  const Content file = Resources::Open(path);
  file.AllowOnly({"objects"});
  std::vector<ObjectPlan> plans;
  for (const Content& object : file["objects"].Items())
    plans.push_back(PlanObject(ExpandObject(object)));
  // Stored only once the whole file is planned, so an error leaves no half-made entry. A std::map
  // does not move its entries, so references given out earlier stay valid as scenes are added.
  return known[path] = std::move(plans);
}

std::vector<SceneObject*> BuildObjects(std::span<const ObjectPlan> plans, SceneObject* parent,
                                       Scene& scene) {
  std::vector<SceneObject*> roots;
  Unread unread;
  for (const ObjectPlan& plan : plans) roots.push_back(&MakeObject(plan, parent, scene, unread));
  try {
    for (const auto& [component, plan] : unread) {
      // Wraps the shared nodes again with this component's object as owner, which is where
      // ResolveObject starts its search. The plan itself stays free of any one object and can be
      // built again.
      const Content fields(plan->fields.Node(), &component->Object());
      plan->type->schema().ReadInto(fields, plan->type->cast(component), "enabled");
      // Applied after the other fields, so the component has its values by the time it is
      // switched.
      if (fields.Has("enabled")) component->SetEnabled(fields["enabled"].Bool());
    }
  } catch (const ContentError&) {
    // One broken field undoes the whole batch, including objects that were read without trouble,
    // before the error goes on to the caller.
    Lifecycle::DestroyNow(roots);
    throw;
  }
  return roots;
}

}  // namespace paws
