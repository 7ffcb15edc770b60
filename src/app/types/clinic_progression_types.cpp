/*
 * Registers the clinic types that concern progress rather than the world itself: the secretary,
 * achievements, the ambulance, settings and other panels, the tutorial, upgrades and the UI pages.
 * It is the last list that RegisterTypes calls, and UseAssets sets the content folders only after
 * it.
 */
#include "app/types/types.h"
#include "clinic/progression/achievements/achievement_views.h"
#include "clinic/progression/achievements/counter_panels.h"
#include "clinic/progression/achievements/daily_achviement.h"
#include "clinic/progression/ambulance/ambulance.h"
#include "clinic/progression/ambulance/countdowns.h"
#include "clinic/progression/items/item_list.h"
#include "clinic/progression/pages/ui_controller.h"
#include "clinic/progression/pages/ui_game.h"
#include "clinic/progression/panels/limiited_offer.h"
#include "clinic/progression/panels/rate_us.h"
#include "clinic/progression/panels/settings.h"
#include "clinic/progression/panels/ui_manager.h"
#include "clinic/progression/secretary/secretary_behaviour.h"
#include "clinic/progression/secretary/secretary_rows.h"
#include "clinic/progression/secretary/ui_secretary_window.h"
#include "clinic/progression/tutorial/level_tutorial_behaviour.h"
#include "clinic/progression/tutorial/tutorial_controller.h"
#include "clinic/progression/tutorial/tutorial_hints.h"
#include "clinic/progression/upgrades/upgrades_controller.h"
#include "platform/content/type_registry.h"

namespace paws {

void RegisterClinicProgressionTypes() {
  using namespace clinic;
  TypeRegistry::Add<SecretaryBehaviour, SecretaryInteractionZone>();
  TypeRegistry::Add<UISecretaryWindow, DoctorUIPanel, UpgradeUIPanel>();
  // AchievementPanel makes its headings and rows from prefabs while the game runs, so these two
  // types have to be known as well as the window that shows them.
  TypeRegistry::Add<AchievementsWindow, AchievementHeading, AchievementRow>();
  // AchievementPanel and CounterAchievementPanel are in no list. The first is abstract and the
  // second has a protected constructor, so content can only use classes derived from them.
  TypeRegistry::Add<AchivementManager, AssistantAchievementManager, EmergencyAchivements>();
  TypeRegistry::Add<SpeedUpgardeAchievement, TimeAchivement, DailyAchviement>();
  TypeRegistry::Add<Ambulance, Emergency, BoostProfile, BoosterButtonShow, EmergencyBtnShow>();
  TypeRegistry::Add<SettingPanel, Language, PausePanel, LimiitedOffer, UIManager, UIRateUs>();
  TypeRegistry::Add<ItemDataManager, ItemListManager>();
  TypeRegistry::Add<TutorialController, TutorialArrowBehaviour>();
  TypeRegistry::Add<LevelTutorialBehaviour, TutorialHints>();
  // Each upgrade is a class of its own and is listed by name, in this call and the next.
  TypeRegistry::Add<UpgradesController, UpgradesDatabase, MovementSpeedUpgrade,
                    PickUpSpeedUpgrade>();
  TypeRegistry::Add<CharacterStrengthUpgrade, NurseMovementSpeedUpgrade>();
  TypeRegistry::Add<UIController, UIGame, UIGameOver>();
}

}  // namespace paws
