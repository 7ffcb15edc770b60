#pragma once

#include <string>

#include "platform/scene/component.h"

namespace paws {
class Slider;
class Text;
}  // namespace paws

namespace paws::shell {

class OnFirebaseAdded;

/// The very first screen: it waits a moment and loads the next scene.
class PreSplash final : public Component {
 public:
  static void Describe(Schema<PreSplash>& schema);

 private:
  void OnStarted() override { StartRoutine(Run()); }
  Routine Run();

  std::string _sceneName = "MainMenu";
};

/// The title picture and the staged loading view, behind which the outside services start.
class SplashScreen final : public Component {
 public:
  static void Describe(Schema<SplashScreen>& schema);

 private:
  void OnStarted() override;
  Routine Run();

  std::string _sceneName = "MainMenu";
  Ref<SceneObject> _splashScreen;
  Ref<SceneObject> _loading;
  Ref<Text> _loadingText;
  Ref<Slider> _progress;
  OnFirebaseAdded* _onFirebaseAddedEvent = nullptr;
};

}  // namespace paws::shell
