#pragma once

#include "clinic/world/money/money_stack_behaviour.h"
#include "platform/content/scene_event.h"
#include "platform/scene/component.h"

namespace paws::clinic {

class CurrenciesController;
class FloatingTextController;
class ItemController;
class LevelController;
class NavigationController;
class ParticlesController;
class TutorialController;
class UIController;
class UpgradesController;

/// Brings the clinic up in a fixed order, and saves it at quit.
class GameController final : public Component {
 public:
  static void Describe(Schema<GameController>& schema);
  /// Null when no clinic is loaded.
  static GameController* Instance();

  /// Deletes the clinic's save and every stored key, for a fresh start. It needs an open data
  /// directory, and does nothing while the clinic is loaded, which would only write them again.
  static void RemoveSave();

  /// Opens the iris on the clinic and turns to the main camera. It runs at start-up, and the scene
  /// calls it again whenever the loading screen gives way to the clinic.
  void OnGameLoaded();
  void Unload(const Delegate<>& onSceneUnloaded = {});

  /// Raised when a customer has sat down: the first until the puzzle's tutorial is done, the second
  /// from then on.
  SceneEvent tutorialOnce;
  SceneEvent playBtnInvoke;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnApplicationQuit() override;
  void InitialiseGame();

  Ref<LevelController> _levelController;
  Ref<CurrenciesController> _currenciesController;
  Ref<ItemController> _itemController;
  Ref<UpgradesController> _upgradesController;
  Ref<ParticlesController> _particlesController;
  Ref<FloatingTextController> _floatingTextController;
  Ref<UIController> _uiController;
  Ref<NavigationController> _navigationController;
  Ref<TutorialController> _tutorialController;
  MoneyStacksSaveController _moneyStacks;
  bool _isInitialised = false;
};

}  // namespace paws::clinic
