#pragma once

#include <array>
#include <optional>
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
  std::array<Sprite, 2> Rewards() const;
  /// These move one of the two pictures to `place`.
  void Position(Ref<Transform> place);
  void Position2(Ref<Transform> place);

 private:
  void OnEnabled() override;

  Ref<Text> _levelText;
  Ref<Image> _swapImage;
  Ref<Image> _swapImage2;
};

/// A completed level's three prizes. They are drawn when the level is written as complete and kept
/// in the key-value store in the same step, so that the pop-up shows them, the same, until they
/// are claimed: a quit or a kill before that brings it back on the next entry to the puzzle.
class CostumerReward final : public Component {
 public:
  /// What is owed, as a record; absent once claimed.
  static constexpr const char* kOwedKey = "LevelPrize";

  static void Describe(Schema<CostumerReward>& schema);
  /// Whether a completed level's prizes wait to be claimed.
  static bool IsOwed();

  /// Draws the prizes of the level just completed and keeps them, tied to the puzzle, for the
  /// caller to write with the level. The gifts that the panel shows are kept with them.
  void Owe();
  /// Pays what the pop-up shows, once, and is written at once.
  void Claim();
  /// After its advertisement: the pop-up then shows, and its claim pays, twice the amounts drawn.
  void DoubleReward();

 private:
  struct Prize {
    static void Describe(Schema<Prize>& schema);

    std::vector<int> amounts;
    Ref<Text> text;
    /// Its animator plays when the prize is claimed.
    Ref<SceneObject> picture;
    Ref<Transform> start;
  };
  struct Kind;
  struct Owed;

  static const std::array<Kind, 3> kKinds;

  void OnEnabled() override;
  /// A record that cannot be read is logged and counts as absent.
  static std::optional<Owed> ReadOwed();
  Owed Draw() const;
  /// The pop-up's part of a step with the puzzle's files.
  static void Keep(const Owed& owed);
  void Show(const Owed& owed);

  Prize _coins;
  Prize _gems;
  Prize _energy;
  /// Hidden once the amounts are doubled.
  Ref<SceneObject> _twoXReward;
};

}  // namespace paws::shell
