#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace paws {

/// A loaded scene: a name and its top-level objects.
class Scene final : public Tracked {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  const std::vector<SceneObject*>& Roots() const { return _roots; }

 private:
  friend class SceneObject;

  std::string _name;
  std::vector<SceneObject*> _roots;
};

enum class LoadMode { Single, Additive };

/// The loaded scenes. Loads and unloads take effect, in the order asked, at the start of the next
/// frame; a `ContentError` from a load leaves `MainLoop::Step`.
class Scenes {
 public:
  /// Loads "Scenes/<name>". A single load unloads every other scene and makes this the active one.
  /// `loaded` runs after the scene's objects are created and enabled, before they start.
  static void Load(std::string name, LoadMode mode = LoadMode::Single, Delegate<> loaded = {});
  /// Does nothing when no such scene is loaded by then.
  static void Unload(std::string name);

  static Scene* Find(std::string_view name);
  /// Where new objects without a parent go. There always is one.
  static Scene& Active();
  static void SetActive(Scene& scene);
  /// The scene of the objects that survive loads.
  static Scene& Persistent();

  /// The top-level objects of every scene.
  static std::vector<SceneObject*> Roots();
  /// An object anywhere, active or not, by a path as in `SceneObject::Find`.
  static SceneObject* FindObject(std::string_view path);
  /// The first `T` on an active object, or null. It searches everything: keep the result.
  template <class T>
  static T* FindComponent() {
    for (const SceneObject* root : Roots()) {
      for (T* found : root->GetAllInChildren<T>()) {
        if (found->Object().ActiveInHierarchy()) return found;
      }
    }
    return nullptr;
  }

 private:
  friend class MainLoop;
  static void ApplyRequests();
  static void UnloadAll();
};

}  // namespace paws
