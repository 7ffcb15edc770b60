/*
 * Registers the types of the shell around the puzzle and the clinic: boot and splash, menus,
 * advertising, analytics, orders, rewards and scene handling. RegisterTypes calls it between the
 * merge board's list and the clinic's two lists.
 */
#include "app/types/types.h"
#include "platform/content/type_registry.h"
#include "shell/ads/ad_unit_controllers.h"
#include "shell/ads/ads_controller.h"
#include "shell/ads/consent_controller.h"
#include "shell/ads/cross_promotion.h"
#include "shell/ads/screen_ads.h"
#include "shell/ads/version_updater.h"
#include "shell/ads/watch_video.h"
#include "shell/analytics/firebase_handler.h"
#include "shell/analytics/service_initializers.h"
#include "shell/audio/audio_manager.h"
#include "shell/boot/logs_manager.h"
#include "shell/boot/splash.h"
#include "shell/menu/chain_gallery.h"
#include "shell/menu/loading_screen.h"
#include "shell/menu/main_menu_handler.h"
#include "shell/menu/tutorial_manager.h"
#include "shell/orders/customer.h"
#include "shell/orders/customer_manager.h"
#include "shell/orders/field_elemet_marker.h"
#include "shell/puzzle/game_manager.h"
#include "shell/puzzle/get_info_mine.h"
#include "shell/puzzle/puzzle_tutorial.h"
#include "shell/puzzle/tutorial_hand.h"
#include "shell/rewards/daily_reward_panel.h"
#include "shell/rewards/level_reward_panel.h"
#include "shell/rewards/reward_level.h"
#include "shell/rewards/reward_list.h"
#include "shell/rewards/roulette.h"
#include "shell/scenes/delay_scripts.h"
#include "shell/scenes/environment_manager.h"
#include "shell/scenes/scene_state_manager.h"

namespace paws {

void RegisterShellTypes() {
  using namespace shell;
  TypeRegistry::Add<AudioManager, SceneStateManager, EnvironmentManager>();
  TypeRegistry::Add<DelayScript, GeneralScript>();
  // TutorialManager is not among these: it comes with the menu's types further down. The clinic's
  // TutorialController is a different class again, in the clinic's own list.
  TypeRegistry::Add<GameManager, TutorialGP, TutorialEverything, TutorialHand, GetInfoMine>();
  // Customer and CustomerManager belong to the shell's orders. The clinic's CustomerBehaviour is
  // another class, registered with the clinic's world.
  TypeRegistry::Add<CustomerManager, Customer, FieldElemetMarker>();
  TypeRegistry::Add<LevelCustomerHandler, CustomerPropertiesManager, AllRecipesData>();
  TypeRegistry::Add<Reward_Level, RewardPanelGP, CostumerReward>();
  // A run starts by default in the scene named PreSplash, and a type of the same name is
  // registered here, so UseAssets has to come before the first GameRun.
  TypeRegistry::Add<PreSplash, SplashScreen, LogsManager>();
  // Remote Config, Analytics and Crashlytics each have two types, an "Added" one here and an
  // initializer in the calls below. Both need an entry for content to name them.
  TypeRegistry::Add<OnFirebaseAdded, OnFirebaseRemoteConfigAdded, OnFirebaseAnalyticsAdded>();
  TypeRegistry::Add<OnFirebaseCrashlyticsAdded, OnAdsInitializerAdded>();
  TypeRegistry::Add<FirebaseHandler, FirebaseRemoteConfigInitializer>();
  TypeRegistry::Add<FirebaseAnalyticsInitializer, FirebaseCrashlyticsInitializer>();
  TypeRegistry::Add<AdsController, RemoteConfigAdsData, ConsentController, VersionUpdater>();
  // Each ad format has its own controller type, in this call and the two after it, so content
  // chooses a format by the class it names.
  TypeRegistry::Add<AppOpenAdController, InterstitialAdController, RewardedAdController>();
  TypeRegistry::Add<RewardedInterstitialAdController>();
  TypeRegistry::Add<BannerViewController, NativeBannerViewController>();
  TypeRegistry::Add<BannerCp, BannerNativeCp, InterstitialCPController>();
  TypeRegistry::Add<AdRequestRemaining, BannerPosition, NativeAD, NativeAdScript>();
  TypeRegistry::Add<OpenAppChecker, WatchVideo>();
  TypeRegistry::Add<MainMenuHandler, LoadingScreen, TutorialManager, ChainGallery>();
  TypeRegistry::Add<DailyRewardPanel, DailyRewardDay, Roulette, RewardPanel, RewardList>();
}

}  // namespace paws
