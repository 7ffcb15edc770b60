#pragma once

#include <array>

#include "platform/scene/component.h"

namespace paws {
class Button;
class Image;
class SpinBody;
class Text;
}  // namespace paws

namespace paws::shell {

inline constexpr int kRouletteSegments = 8;

/// The roulette's claim panel, which repeats the picture and the words of the segment that won.
class RewardPanel final : public Component {
 public:
  static void Describe(Schema<RewardPanel>& schema);

  void SwapSprite(int segment);
  /// Moves the prize's picture to `place`.
  void Position(Ref<Transform> place);

 private:
  Ref<Image> _swapImage;
  Ref<Text> _swapText;
  Ref<SceneObject> _reward;
  std::array<Ref<Image>, kRouletteSegments> _getSprite;
  std::array<Ref<Text>, kRouletteSegments> _getText;  // any may be empty
};

/// The menu's wheel of fortune, on the wheel itself beside its `SpinBody`. The first spin of an
/// installation is free. A spin is owed from its press to its prize, and one that a quit or a kill
/// cut short is offered again, free.
class Roulette final : public Component {
 public:
  static void Describe(Schema<Roulette>& schema);

  void Rotate();
  /// Pays the segment under the pointer and shows it.
  void GetReward();

 private:
  void OnCreated() override;
  void OnEnabled() override { CheckSpinCount(); }
  void OnUpdate() override;
  void CheckSpinCount();
  void SetInRotate(bool inRotate);
  /// Shows what was won.
  void Claim(int segment);

  float _rotatePower = 0;
  float _stopPower = 0;
  Ref<SceneObject> _adBtn;
  Ref<SceneObject> _spinBtn;
  Ref<Button> _closeBtn;
  Ref<RewardPanel> _claimPanel;

  Ref<SpinBody> _rbody;
  bool _inRotate = false;
  float _secondsStill = 0;
};

}  // namespace paws::shell
