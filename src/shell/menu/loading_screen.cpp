/*
 * Fills a progress bar in fixed steps once it is told to run, then raises an event and deactivates
 * its own object. Enabling the object empties the bar and starts a routine that keeps swapping the
 * background picture.
 */
#include "shell/menu/loading_screen.h"

#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace paws::shell {
namespace {

constexpr float kSecondsPerBackground = 1.5F;

}  // namespace

void LoadingScreen::Describe(Schema<LoadingScreen>& schema) {
  schema.Field("fillbar", &LoadingScreen::_fillbar).Required();
  schema.Field("loadingText", &LoadingScreen::_loadingText).Required();
  schema.Field("loadingBg", &LoadingScreen::_loadingBg).Required();
  schema.Field("bgSprite", &LoadingScreen::_bgSprite).Required();
  schema.Field("loadingTime", &LoadingScreen::_loadingTime).Positive();  // seconds
  schema.Field("sceneLoad", &LoadingScreen::_sceneLoad);  // true runs the first bar unasked
  schema.Operation("DoLoading", &LoadingScreen::DoLoading);
}

void LoadingScreen::OnEnabled() {
  ShowProgress(0);
  StartRoutine(ChangeBackground());
}

void LoadingScreen::OnFixedUpdate() {
  if (!_sceneLoad) return;
  // The loading time is a divisor, hence Positive() in the schema. With 3 seconds and a step of
  // 0.02, each call adds about 0.0067.
  ShowProgress(_fillbar->Value() + Time::Delta() / _loadingTime);
  if (_fillbar->Value() < 1) return;
  // Cleared before the event, so a listener that calls DoLoading keeps its request for the next
  // time the screen is enabled.
  _sceneLoad = false;
  _onLoadingFinished.Raise();
  Object().SetActive(false);
}

void LoadingScreen::ShowProgress(float done) {
  _fillbar->SetValue(done);
  // The cast cuts off the fraction: 0.999 reads 99%, and 100% needs a full bar.
  _loadingText->SetText(std::to_string(static_cast<int>(_fillbar->Value() * 100)) + "%");
}

Routine LoadingScreen::ChangeBackground() {
  for (;;) {
    _loadingBg->SetSprite(Random::Pick(_bgSprite));
    co_await RealSeconds(kSecondsPerBackground);
  }
}

}  // namespace paws::shell
