#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace paws {
class Button;
class Image;
class Slider;
class Text;
}  // namespace paws

namespace paws::clinic {

/// The heading of a track, with its progress and a tick once it is complete.
class AchievementHeading final : public Component {
 public:
  static void Describe(Schema<AchievementHeading>& schema);

  void Initialise(std::string_view title);
  void ShowProgress(int progress, int total);
  void ShowComplete(bool complete) { _tickImage->SetActive(complete); }

 private:
  Ref<Text> _titleText;
  Ref<Text> _progressText;
  Ref<SceneObject> _tickImage;
};

/// One goal, its reward and its claim button.
class AchievementRow final : public Component {
 public:
  enum class State { Locked, Claimable, Claimed };
  static void Describe(Schema<AchievementRow>& schema);

  void Initialise(std::string title, std::string_view icon, int reward, Delegate<> claim);
  /// A goal with a `threshold` of 1 has no bar.
  void Show(State state, int count, int threshold);
  Button& ClaimButton() const { return *_claimBtn; }

 private:
  Ref<Text> _titleText;
  Ref<Image> _iconImage;
  Ref<Text> _rewardText;
  Ref<Slider> _bar;
  Ref<Text> _barText;
  Ref<Button> _claimBtn;
  Ref<Text> _claimText;
  Ref<SceneObject> _tickImage;
};

}  // namespace paws::clinic
