/*
 * Waits one frame, creates the web view and records the outcome in one of two file-level flags.
 * The public query reports an end as soon as either flag is set.
 */
#include "shell/boot/webview_warmer.h"

#include "platform/core/log.h"
#include "platform/services/services.h"
#include "platform/services/web_view.h"
#include "shell/scenes/scene_object_singleton.h"

namespace paws::shell {
namespace {

/// Runs routines for static code.
class RoutineRunner final : public SceneObjectSingleton<RoutineRunner> {};

bool isWarmedUp = false;
bool isExceptionOccurred = false;

Routine WarmUp() {
  co_await NextFrame();  // The splash is drawn first.
  Log::Info("Create web view");
  try {
    Services::WebView().CreateWebView();
    isWarmedUp = true;
  } catch (const std::exception& error) {
    Log::Error("Exception occurred while creating webview {}", error.what());
    // A failure ends the warm-up too, so code that polls for the end is released, and later calls
    // make no second attempt.
    isExceptionOccurred = true;
  }
  Log::Info("Warmed Up Success {} and {}", isWarmedUp, isExceptionOccurred);
}

}  // namespace

void WebviewWarmer::PreWarming() {
  if (!IsOpertaionCompleted()) RoutineRunner::Instance().StartRoutine(WarmUp());
}

bool WebviewWarmer::IsOpertaionCompleted() { return isWarmedUp || isExceptionOccurred; }

}  // namespace paws::shell
