/*
 * Connects a button's click to the offer of a rewarded advertisement, and passes the reward on as
 * a scene event.
 */
#include "shell/ads/watch_video.h"

#include "platform/content/schema.h"
#include "platform/ui/button.h"
#include "shell/ads/ads_controller.h"

namespace paws::shell {

void WatchVideo::Describe(Schema<WatchVideo>& schema) {
  schema.Field("watchVideoButton", &WatchVideo::_watchVideoButton);  // by default, its own
  schema.Field("rewadFunction", &WatchVideo::_rewadFunction);
}

void WatchVideo::OnCreated() {
  if (!_watchVideoButton) _watchVideoButton = &Object().Require<Button>();
  _watchVideoButton->OnClick().Add(this, &WatchVideo::ShowWatchVideo);
}

void WatchVideo::ShowWatchVideo() {
  // A click only makes the offer; the event is raised later, when the controller runs this
  // callback.
  AdsController::Instance().OfferReward({this, [this] { _rewadFunction.Raise(); }});
}

}  // namespace paws::shell
