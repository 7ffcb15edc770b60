/*
 * Binds the fields of two components to content and turns being enabled or disabled into events,
 * either at once or through Tween::After with a wait in seconds. The tween is given a member
 * function rather than an event, so each delayed raise goes through a small private method that
 * does nothing else.
 */
#include "shell/scenes/delay_scripts.h"

#include "platform/animation/tween.h"
#include "platform/content/schema.h"
#include "platform/scene/main_loop.h"

namespace paws::shell {

void DelayScript::Describe(Schema<DelayScript>& schema) {
  schema.Field("delay", &DelayScript::_delay).AtLeast(0);  // seconds
  schema.Field("delayFuction", &DelayScript::_delayFuction);
  schema.Field("onDisableCall", &DelayScript::_onDisableCall);
  schema.Field("callAfterDelay", &DelayScript::_callAfterDelay);
  schema.Operation("CallAfterDelay", &DelayScript::CallAfterDelay);
}

void DelayScript::CallAfterDelay(float delay) { Tween::After(this, delay, &DelayScript::Call); }

void DelayScript::OnEnabled() { Tween::After(this, _delay, &DelayScript::CallEvent); }

void DelayScript::OnDisabled() {
  // While the main loop is quitting the event stays silent, so what content binds to it does not
  // act on a scene that is being torn down.
  if (!MainLoop::IsQuitting()) _onDisableCall.Raise();
}

void GeneralScript::Describe(Schema<GeneralScript>& schema) {
  schema.Field("enableEventWait", &GeneralScript::_enableEventWait).AtLeast(0);  // seconds
  schema.Field("onEnableEvent", &GeneralScript::_onEnableEvent);
  schema.Field("disablEventWait", &GeneralScript::_disablEventWait).AtLeast(0);  // seconds
  schema.Field("onDisbaleEvent", &GeneralScript::_onDisbaleEvent);
}

void GeneralScript::OnEnabled() {
  Tween::After(this, _enableEventWait, &GeneralScript::ActivateEnableEvent);
}

void GeneralScript::OnDisabled() {
  Tween::After(this, _disablEventWait, &GeneralScript::ActivateDisableEvent);
}

}  // namespace paws::shell
