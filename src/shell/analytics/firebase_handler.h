#pragma once

#include <string_view>

#include "shell/scenes/scene_object_singleton.h"

namespace paws::shell {

class OnFirebaseAdded;
class OnFirebaseRemoteConfigAdded;

/// The first link of the service chain, and the door for analytics events.
class FirebaseHandler final : public SceneObjectSingleton<FirebaseHandler> {
 public:
  static void Describe(Schema<FirebaseHandler>& schema);

  /// The event is dropped when there is no handler, or the service is not up.
  static void SendEvents(std::string_view event);

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void InitilizedFirebase();
  void OnDependenciesChecked(int status);

  OnFirebaseAdded* _firebaseAddedEvent = nullptr;
  OnFirebaseRemoteConfigAdded* _firebaseRemoteConfigAddedEvent = nullptr;
  bool _isFirebaseEnabled = false;
};

}  // namespace paws::shell
