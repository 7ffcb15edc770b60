#pragma once

#include <cstdint>

#include "framework/bindable.h"
#include "merge/board/hud/hud_targets.h"
#include "merge/model/messages.h"

namespace paws {
class Button;
class SlicedFilledImage;
class Slider;
class Text;
}  // namespace paws

namespace paws::merge {

struct UserServiceModel;

/// A component that follows the player's state, from the moment it is given it.
class UserListenerComponent : public Component {
 public:
  void ApplyModel(UserServiceModel& model);

 protected:
  virtual void OnApplyModel(UserServiceModel& model) = 0;

  UserServiceModel* _user = nullptr;
};

/// A panel of the heads-up display, which is also the target of the flights of its type.
class HudPanelBase : public UserListenerComponent {
 public:
  HudPanelType Type() const { return _type; }

 protected:
  explicit HudPanelBase(HudPanelType type) : _type(type) {}
  /// An override must call this one.
  void OnStarted() override { HudTargets::AddTarget(_type, GetTransform()); }

 private:
  HudPanelType _type;
};

/// A panel that shows one of the player's balances.
class BalancePanel : public HudPanelBase {
 public:
  static void Describe(Schema<BalancePanel>& schema);

 protected:
  explicit BalancePanel(HudPanelType type) : HudPanelBase(type) {}

 private:
  void OnApplyModel(UserServiceModel& model) final;
  virtual Bindable<int>& Balance(UserServiceModel& model) const = 0;

  Ref<Text> _value;
};

class SoftCurrencyComponent final : public BalancePanel {
 public:
  static void Describe(Schema<SoftCurrencyComponent>& schema);
  SoftCurrencyComponent() : BalancePanel(HudPanelType::SoftCurrency) {}

 private:
  Bindable<int>& Balance(UserServiceModel& model) const override;
};

class HardCurrencyComponent final : public BalancePanel {
 public:
  static void Describe(Schema<HardCurrencyComponent>& schema);
  HardCurrencyComponent() : BalancePanel(HudPanelType::HardCurrency) {}

 private:
  Bindable<int>& Balance(UserServiceModel& model) const override;
};

/// Also counts down to the next point of energy, and announces when it is due.
class EnergyComponent final : public BalancePanel {
 public:
  static void Describe(Schema<EnergyComponent>& schema);
  EnergyComponent() : BalancePanel(HudPanelType::Energy) {}

 private:
  Bindable<int>& Balance(UserServiceModel& model) const override;
  void OnStarted() override;
  void OnStartCharging(const StartChargingMessage& message);
  void OnUpdate() override;

  Ref<Slider> _fillSlider;
  /// In real time; nothing while energy is full.
  std::optional<double> _dueTime;
};

/// The player's level and experience. A tap opens the window with its prizes.
class ProgressComponent final : public HudPanelBase {
 public:
  static void Describe(Schema<ProgressComponent>& schema);
  ProgressComponent() : HudPanelBase(HudPanelType::UserProgress) {}

  /// The experience that fills the bar. Set it before the model.
  void SetMaxProgress(int nextExperience) { _nextExperience = nextExperience; }
  /// Animated, it fills by a whole bar a second, or jumps to a lower value.
  void SetProgress(int previous, int current, bool animated);
  /// Shows the model's experience at once.
  void UpdateProgress();

 private:
  void OnApplyModel(UserServiceModel& model) override;
  void OnUpdate() override;

  Ref<Text> _levelValue;
  Ref<SlicedFilledImage> _progressImage;
  Ref<Button> _progressButton;
  /// Shown while a level-up waits to be claimed.
  Ref<SceneObject> _giftImageContainer;

  int _nextExperience = 1;
  float _tempProgress = 0;
  float _nextProgress = 0;
  bool _animate = false;
};

/// The heads-up display: hands the player's state to its panels once the game has loaded.
class HudComponent final : public Component {
 public:
  static void Describe(Schema<HudComponent>& schema);

 private:
  void OnStarted() override;
  void OnLoaded(const LoadedGameMessage& message);
  void OnLevelUpdated(const LevelUpdatedMessage& message);

  Ref<ProgressComponent> _progress;
  Ref<EnergyComponent> _energy;
  Ref<SoftCurrencyComponent> _softCurrency;
  Ref<HardCurrencyComponent> _hardCurrency;
};

}  // namespace paws::merge
