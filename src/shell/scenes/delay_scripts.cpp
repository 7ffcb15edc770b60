#include "shell/scenes/delay_scripts.h"

#include "platform/animation/tween.h"
#include "platform/content/schema.h"
#include "platform/scene/main_loop.h"

namespace paws::shell {
namespace {

void RaiseAfter(Component& owner, float seconds, const SceneEvent& event) {
  Tween::After(&owner, seconds, [&event] { event.Raise(); });
}

}  // namespace

void DelayScript::Describe(Schema<DelayScript>& schema) {
  schema.Field("delay", &DelayScript::_delay).AtLeast(0);  // seconds
  schema.Field("delayFuction", &DelayScript::_delayFuction);
  schema.Field("onDisableCall", &DelayScript::_onDisableCall);
  schema.Field("callAfterDelay", &DelayScript::_callAfterDelay);
  schema.Operation("CallAfterDelay", &DelayScript::CallAfterDelay);
}

void DelayScript::CallAfterDelay(float delay) { RaiseAfter(*this, delay, _callAfterDelay); }

void DelayScript::OnEnabled() { RaiseAfter(*this, _delay, _delayFuction); }

void DelayScript::OnDisabled() {
  if (!MainLoop::IsQuitting()) _onDisableCall.Raise();
}

void GeneralScript::Describe(Schema<GeneralScript>& schema) {
  schema.Field("enableEventWait", &GeneralScript::_enableEventWait).AtLeast(0);  // seconds
  schema.Field("onEnableEvent", &GeneralScript::_onEnableEvent);
  schema.Field("disablEventWait", &GeneralScript::_disablEventWait).AtLeast(0);  // seconds
  schema.Field("onDisbaleEvent", &GeneralScript::_onDisbaleEvent);
}

void GeneralScript::OnEnabled() { RaiseAfter(*this, _enableEventWait, _onEnableEvent); }

void GeneralScript::OnDisabled() { RaiseAfter(*this, _disablEventWait, _onDisbaleEvent); }

}  // namespace paws::shell
