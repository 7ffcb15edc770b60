/*
 * Takes the player from launch to the first real scene in timed steps. `PreSplash` waits and loads
 * a scene; `SplashScreen` warms up the web view, raises the first event of the service chain, then
 * runs a loading bar with changing texts before loading its own scene. Apart from the warm-up, the
 * steps follow the clock and do not check whether the services have finished.
 */
#include "shell/boot/splash.h"

#include <array>

#include "platform/animation/tween.h"
#include "platform/content/schema.h"
#include "platform/host/launch_options.h"
#include "platform/scene/scenes.h"
#include "platform/services/device.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "shell/ads/ads_controller.h"
#include "shell/boot/app_game_event.h"
#include "shell/boot/webview_warmer.h"

namespace paws::shell {
namespace {

constexpr float kPreSplashSeconds = 3;
constexpr float kSecondsBeforeServices = 0.5F;
constexpr float kSecondsAfterServices = 6;
constexpr float kStageSeconds = 3;

constexpr std::array kStageTexts{"Initialize Game... ",       "Loading Shaders... ",
                                 "Update Materials... ",      "Loading Scene Setting... ",
                                 "Update Player Setting... ", "Scene Ready... "};
// Taken from the list, so a further text lengthens the bar as well: six stages of 3 seconds make
// 18, seven would make 21.
constexpr int kStageCount = kStageTexts.size();
// Counted from 0, so this is the fifth stage, reached after 4 x 3 = 12 seconds of loading.
constexpr int kOpenAppStage = 4;

/// A skipped wait still lasts a frame, which is all that a link of the service chain needs.
Seconds SplashWait(float seconds) { return Seconds(LaunchOptions::SkipSplash() ? 0 : seconds); }

}  // namespace

void PreSplash::Describe(Schema<PreSplash>& schema) {
  schema.Field("sceneName", &PreSplash::_sceneName);
}

Routine PreSplash::Run() {
  co_await SplashWait(kPreSplashSeconds);
  Scenes::Load(_sceneName);
}

void SplashScreen::Describe(Schema<SplashScreen>& schema) {
  schema.Field("sceneName", &SplashScreen::_sceneName);
  schema.Field("splashScreen", &SplashScreen::_splashScreen).Required();
  schema.Field("loading", &SplashScreen::_loading).Required();
  schema.Field("loadingText", &SplashScreen::_loadingText).Required();
  schema.Field("progress", &SplashScreen::_progress).Required();
  schema.Field("onFirebaseAddedEvent", &SplashScreen::_onFirebaseAddedEvent).Required();
}

void SplashScreen::OnStarted() {
  Device::KeepScreenAwake();
  StartRoutine(Run());
}

Routine SplashScreen::Run() {
  _splashScreen->SetActive(true);
  _loading->SetActive(false);
  WebviewWarmer::PreWarming();
  // The services are not started until the warm-up reports that it is complete; this wait is not
  // shortened by skipping the splash.
  co_await Until(&WebviewWarmer::IsOpertaionCompleted);
  co_await SplashWait(kSecondsBeforeServices);
  _onFirebaseAddedEvent->InvokeEvent();
  // Gives the chain time to run while the splash is still up, since the loop below calls on the
  // advertisements.
  co_await SplashWait(kSecondsAfterServices);

  _splashScreen->SetActive(false);
  _loading->SetActive(true);
  // Runs alongside the loop below, and its length matches the stages' total so that bar and texts
  // end together at normal speed.
  Tween::Value(this, 0, 1, kStageSeconds * kStageCount,
               [this](float done) { _progress->SetValue(done); });
  for (int stage = 0; stage < kStageCount; ++stage) {
    if (stage == kOpenAppStage) AdsController::Instance().ShowOpenApp();
    _loadingText->SetText(kStageTexts.at(stage));
    co_await SplashWait(kStageSeconds);
  }
  Scenes::Load(_sceneName);
}

}  // namespace paws::shell
