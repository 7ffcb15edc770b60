#pragma once

#include <vector>

#include "framework/windows/window_base.h"
#include "framework/windows/window_presenter.h"

namespace paws {
class SlicedFilledImage;
class Text;
}  // namespace paws

namespace paws::merge {

class ElementConfig;
class ElementInfoItemComponent;
class IUserProgressService;

/// The level, and a bar of the experience gathered in it.
class UserProgressComponent final : public Component {
 public:
  static void Describe(Schema<UserProgressComponent>& schema);

  void UpdateProgress(int level, int currentExp, int nextExp);

 private:
  Ref<Text> _levelValue;
  Ref<Text> _progressText;
  Ref<SlicedFilledImage> _progressImage;
};

class UserInfoWindow final : public WindowBase {
 public:
  static void Describe(Schema<UserInfoWindow>& schema);

  SceneObject& PrizesContainer() const { return *_prizesContainer; }
  void EnableLevelUpButton(bool enable);
  void UpdateProgress(int level, int currentExp, int nextExp);

  void OnOpenFinished() override;
  void Close() override;

  /// Raised by the button, only while the window is fully open.
  Event<> levelUpEvent;

 private:
  void OnLevelUpClicked() const { levelUpEvent.Raise(); }

  Ref<Button> _levelUpButton;
  Ref<SceneObject> _prizesContainer;
  Ref<UserProgressComponent> _userProgressComponent;
};

/// Shows the progress to the next level and its prizes, and sends those to the stock when it is
/// won.
class UserInfoPresenter final : public WindowPresenter<UserInfoWindow> {
 private:
  struct Prize {
    Ref<ElementInfoItemComponent> item;
    const ElementConfig* element;
  };

  using WindowPresenter::OnInitialize;
  void OnInitialize(const IWindowArgs* args) override;
  void OnDestroyWindow() override;

  void ShowLevel();
  void OnLevelUpdated();
  void OnPrizesDelivered();

  IUserProgressService* _userProgressService = nullptr;
  std::vector<Prize> _prizes;
  int _prizesInFlight = 0;
};

}  // namespace paws::merge
