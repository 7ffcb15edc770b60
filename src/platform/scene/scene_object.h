#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace paws {

class Component;
class RectTransform;
class Scene;
class Transform;

/// A named node of a scene, with a transform, components and children. Its scene owns it.
class SceneObject final : public Tracked {
 public:
  /// A new active object under `parent`, or at the top of the active scene. A child of an object
  /// with a rectangle gets a rectangle too, which fills its parent's.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  static SceneObject& Create(std::string name, Scene& scene);
  /// The same, always with a rectangle.
  static SceneObject& CreateRect(std::string name, SceneObject* parent = nullptr);

  SceneObject(std::string name, bool hasRect);
  ~SceneObject() override;

  /// Destroys it with its children, at the end of the frame.
  void Destroy();
  bool IsAboutToBeDestroyed() const { return _isDoomed; }
  /// Moves it to the top of a scene that is never unloaded.
  void KeepAcrossLoads();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// "Root/Child/Name".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  Transform& GetTransform() const { return *_transform; }
  bool HasRect() const { return _hasRect; }
  /// Throws when it has none.
  RectTransform& GetRect() const;

  Scene& GetScene() const { return *_scene; }
  SceneObject* Parent() const { return _parent; }
  /// With null it goes to the top of the scene it is in. It becomes the last child.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  /// In drawing order. Copy the list before reparenting or making children in a loop over it.
  const std::vector<SceneObject*>& Children() const { return _children; }
  SceneObject& Child(int index) const { return *_children.at(index); }
  int SiblingIndex() const;
  /// An index past the end means last.
  void SetSiblingIndex(int index);
  /// Whether it is `ancestor` or lies under it.
  bool IsWithin(const SceneObject& ancestor) const;
  /// The shallowest descendant of that name, active or not; "A/B" is a B somewhere under an A.
  SceneObject* Find(std::string_view path) const;

  /// Adds a component. On an active object it is created and enabled before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// The first component that is a `T` (a class or an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// The same, but throws when there is none.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (found == nullptr) ThrowMissing(typeid(T));
    return *found;
  }
  /// On this object or its nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || _parent == nullptr ? found : _parent->GetInParents<T>();
  }
  /// On this object or below, depth first, active or not.
  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const SceneObject* child : _children) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    Collect(all);
    return all;
  }

  /// Rises whenever a child is added, removed, reordered, activated or deactivated.
  unsigned ChildrenVersion() const { return _childrenVersion; }

 private:
  friend class Lifecycle;

  template <class T>
  void Collect(std::vector<T*>& all) const {
    if (T* found = Get<T>()) all.push_back(found);
    for (const SceneObject* child : _children) child->Collect(all);
  }
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<SceneObject*>& Siblings() const;
  void Link(SceneObject* parent, Scene& scene);
  void Unlink();
  void MoveToScene(Scene& scene);

  std::string _name;
  std::string _tag;
  Scene* _scene = nullptr;
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::unique_ptr<Transform> _transform;
  std::vector<std::unique_ptr<Component>> _components;
  unsigned _childrenVersion = 0;
  bool _hasRect;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _isHeldInactive = false;  // while it is being built or destroyed
  bool _isDoomed = false;
};

}  // namespace paws
