#pragma once

#include <array>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace paws {
class Image;
class Text;
}  // namespace paws

namespace paws::shell {

/// Shows the next level's number and the elements that a completed level has won.
class RewardPanelGP final : public Component {
 public:
  static void Describe(Schema<RewardPanelGP>& schema);

  void ShowRewards(Sprite first, Sprite second);
  /// These move one of the two pictures to `place`.
  void Position(Ref<Transform> place);
  void Position2(Ref<Transform> place);

 private:
  void OnEnabled() override;

  Ref<Text> _levelText;
  Ref<Image> _swapImage;
  Ref<Image> _swapImage2;
};

/// A completed level's three prizes, drawn at random and paid into the pending balance.
class CostumerReward final : public Component {
 public:
  static void Describe(Schema<CostumerReward>& schema);

  /// Each of these pays once for each time the pop-up opens.
  void Claim();
  void DoubleReward();

 private:
  struct Prize {
    static void Describe(Schema<Prize>& schema);

    std::vector<int> amounts;
    Ref<Text> text;
    /// Its animator plays when the prize is claimed.
    Ref<SceneObject> picture;
    Ref<Transform> start;
    int drawn = 0;
  };
  struct Kind;

  static const std::array<Kind, 3> kKinds;

  void OnEnabled() override;
  void ShowAmounts(int times);
  void Pay(int times);

  Prize _coins;
  Prize _gems;
  Prize _energy;
  bool _wasClaimed = false;
  bool _wasDoubled = false;
};

}  // namespace paws::shell
