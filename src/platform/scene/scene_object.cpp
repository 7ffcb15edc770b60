/*
 * Keeps the object tree: an object stands in one ordered list, its parent's children or its
 * scene's roots, and `Siblings` picks which. `Link` and `Unlink` change that list together with
 * the parent pointer, and raise the parent's `_childrenVersion`. Changes that can affect activity
 * end in `Lifecycle`, which updates the flags and calls the components. Path searches go down the
 * tree level by level.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"

namespace paws {
namespace {

SceneObject& CreateActive(std::string name, bool hasRect, SceneObject* parent, Scene& scene) {
  SceneObject& object = Lifecycle::Make(std::move(name), hasRect, parent, scene);
  // The object has no components yet, so this only makes it active and runs no callbacks.
  Lifecycle::Release({&object});
  return object;
}

/// `scale / by`, leaving alone any part that would be divided by zero.
Vec3 DivideScale(Vec3 scale, Vec3 by) {
  // A zero in `by` is replaced by 1: (2, 3, 4) by (2, 0, 4) gives (1, 3, 1).
  return scale / glm::mix(by, Vec3(1), glm::equal(by, Vec3(0)));
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  return CreateActive(std::move(name), parent != nullptr && parent->_hasRect, parent,
                      Scenes::Active());
}

SceneObject& SceneObject::Create(std::string name, Scene& scene) {
  return CreateActive(std::move(name), false, nullptr, scene);
}

SceneObject& SceneObject::CreateRect(std::string name, SceneObject* parent) {
  return CreateActive(std::move(name), true, parent, Scenes::Active());
}

SceneObject::SceneObject(std::string name, bool hasRect)
    : _name(std::move(name)),
      _transform(hasRect ? std::make_unique<RectTransform>(*this)
                         : std::make_unique<Transform>(*this)),
      _hasRect(hasRect) {}

SceneObject::~SceneObject() {
  // One at a time, so that a destructor never finds a half-destroyed neighbour in the list.
  while (!_components.empty()) {
    // Leaves the list before it dies at the end of this pass, the last attached going first.
    const std::unique_ptr<Component> last = std::move(_components.back());
    _components.pop_back();
  }
}

void SceneObject::Destroy() { Lifecycle::DestroyLater(*this); }

void SceneObject::KeepAcrossLoads() {
  // Makes it a root and refreshes its activity. The move to the other scene then changes no
  // parent, so it needs no second refresh.
  SetParent(nullptr);
  Unlink();
  Link(nullptr, Scenes::Persistent());
}

std::string SceneObject::Path() const {
  return _parent != nullptr ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
  if (active == std::exchange(_activeSelf, active)) return;
  Lifecycle::RefreshActive(*this);
}

RectTransform& SceneObject::GetRect() const {
  if (!_hasRect) ThrowMissing(typeid(RectTransform));
  return static_cast<RectTransform&>(*_transform);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  // `IsWithin` also counts the object itself. A cycle would send `Path` and `IsWithin` into
  // endless recursion.
  if (parent != nullptr && parent->IsWithin(*this)) {
    throw std::logic_error(Path() + " cannot become a child of " + parent->Path());
  }
  // The world pose is read while the old parent still applies, and `keepsParent` is worked out
  // before `Unlink` clears `_parent`. Setting the same parent again still moves the object to the
  // end of its siblings.
  const Vec3 position = _transform->Position();
  const Quat rotation = _transform->Rotation();
  const Vec3 scale = _transform->Scale();
  const bool keepsParent = parent == _parent;
  Unlink();
  Link(parent, parent != nullptr ? *parent->_scene : *_scene);
  if (keepWorldPose && !keepsParent) {
    _transform->SetPosition(position);
    _transform->SetRotation(rotation);
    // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
    _transform->SetLocalScale(parent != nullptr ? DivideScale(scale, parent->_transform->Scale())
                                                : scale);
  }
  // Last, because it may run callbacks, which should find the final place and pose.
  Lifecycle::RefreshActive(*this);
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (siblings[index] == this) return;
  // The index counts in the list without this object: moving A to 2 in A B C leaves B C, then
  // gives B C A.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + index, this);
  if (_parent != nullptr) ++_parent->_childrenVersion;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::vector<SceneObject*> found = FindNearest(_children, path);
  return found.empty() ? nullptr : found.front();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Set before `Reconcile`, whose callbacks need the object. On an active object `OnCreated` and,
  // if enabled, `OnEnabled` run before `Attach` returns.
  attached._object = this;
  Lifecycle::Reconcile(attached);
  return attached;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(Path() + " has no " + TypeName(type));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent != nullptr ? _parent->_children : _scene->_roots;
}

void SceneObject::Link(SceneObject* parent, Scene& scene) {
  // Parent and scene come first, since `Siblings` chooses the list by them. `Unlink` clears the
  // parent last for the same reason.
  _parent = parent;
  MoveToScene(scene);
  Siblings().push_back(this);
  if (_parent != nullptr) ++_parent->_childrenVersion;
  _transform->Invalidate();
}

void SceneObject::Unlink() {
  std::erase(Siblings(), this);
  if (_parent != nullptr) ++_parent->_childrenVersion;
  _parent = nullptr;
}

void SceneObject::MoveToScene(Scene& scene) {
  // A subtree shares one scene, so if this object is there already, its children are too.
  if (std::exchange(_scene, &scene) == &scene) return;
  for (SceneObject* child : _children) child->MoveToScene(scene);
}

std::vector<SceneObject*> FindNearest(std::vector<SceneObject*> roots, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  std::vector<SceneObject*> found;
  std::vector<SceneObject*> deeper;
  // Stops at the first level that yields a match, and keeps that level's other matches. For "A/B",
  // an A with no B anywhere below it yields nothing, so the search goes on deeper, even among that
  // A's own children.
  while (!roots.empty() && found.empty()) {
    for (SceneObject* object : roots) {
      deeper.insert(deeper.end(), object->Children().begin(), object->Children().end());
      if (object->Name() != name) continue;
      if (slash == std::string_view::npos) {
        found.push_back(object);
      } else {
        std::ranges::copy(FindNearest(object->Children(), path.substr(slash + 1)),
                          std::back_inserter(found));
      }
    }
    roots.swap(deeper);
    deeper.clear();
  }
  return found;
}

}  // namespace paws
