#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace paws {
class Image;
class Slider;
class Text;
}  // namespace paws

namespace paws::shell {

/// The bar that every switch between the menu, the clinic and the puzzle goes through.
class LoadingScreen final : public Component {
 public:
  static void Describe(Schema<LoadingScreen>& schema);

  /// Sets the bar running. At its end the screen deactivates itself.
  void DoLoading() { _sceneLoad = true; }
  Event<>& OnLoadingFinished() { return _onLoadingFinished; }

 private:
  void OnEnabled() override;
  void OnFixedUpdate() override;
  void ShowProgress(float done);
  Routine ChangeBackground();

  Ref<Slider> _fillbar;
  Ref<Text> _loadingText;
  Ref<Image> _loadingBg;
  std::vector<Sprite> _bgSprite;
  float _loadingTime = 3;
  bool _sceneLoad = false;
  Event<> _onLoadingFinished;
};

}  // namespace paws::shell
