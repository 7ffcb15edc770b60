#pragma once

// Private to the platform.

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace paws {

/// Owns every scene object, and takes components through their life.
class Lifecycle {
 public:
  /// A new object that stays inactive until `Release`, so that a whole tree can be built first.
  static SceneObject& Make(std::string name, bool hasRect, SceneObject* parent, Scene& scene);
  /// Lets objects from `Make` become active: all at once, then their callbacks in order.
  static void Release(const std::vector<SceneObject*>& roots);
  /// Runs *created* in an inactive tree, wherever activating its root would.
  static void CreateInactive(SceneObject& root);

  /// Follows a change of an object's own flag or of its parent.
  static void RefreshActive(SceneObject& root);
  /// Runs whichever of created, enabled and disabled a component is due.
  static void Reconcile(Component& component);

  static void DestroyLater(SceneObject& object);
  static void DestroyLater(Component& component);
  static void DestroyNow(const std::vector<SceneObject*>& roots);

  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunDestruction();
  static void RunQuitHandlers();

 private:
  static void UpdateFlags(SceneObject& object, std::vector<Component*>& affected);
  static void Enlist(Component& component);
  static void RunTick(std::vector<Ref<Component>>& list, Component::Tick tick,
                      void (Component::*callback)());
  static bool NotifyDestroyed(Component& component);
  static void Expire(SceneObject& object);
  static void Free(SceneObject& object);
};

/// Resumes the routines whose wait is over.
void RunRoutines();

/// The shallowest objects among and under `roots` that match a path as in `SceneObject::Find`.
std::vector<SceneObject*> FindNearest(std::vector<SceneObject*> roots, std::string_view path);

}  // namespace paws
