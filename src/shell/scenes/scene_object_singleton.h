#pragma once

#include "platform/scene/scenes.h"

namespace paws::shell {

/// Base of a component `T` of which one instance lives on across scene loads. A later one destroys
/// its own object.
template <class T>
class SceneObjectSingleton : public Component {
 public:
  /// The registered one, else the first active one in the loaded scenes, else a new empty one.
  static T& Instance() {
    if (!_instance) _instance = Scenes::FindComponent<T>();
    if (!_instance) SceneObject::Create(TypeName(typeid(T))).Add<T>();
    return *_instance;
  }

  /// The registered one, or null.
  static T* Existing() { return _instance; }

 protected:
  void OnCreated() override { RemoveDuplicates(); }

  /// False in a duplicate, which lives until the end of its first frame and should do nothing.
  bool IsTheInstance() const { return _instance.Get() == this; }

 private:
  void RemoveDuplicates() {
    if (!_instance) _instance = static_cast<T*>(this);
    if (IsTheInstance()) {
      Object().KeepAcrossLoads();
    } else {
      Object().Destroy();
    }
  }

  static inline Ref<T> _instance;
};

}  // namespace paws::shell
