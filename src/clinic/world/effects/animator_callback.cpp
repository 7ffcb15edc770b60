/*
 * Subscribes once, on creation, to the animator that its own object must have, and ignores clip
 * events of other names.
 */
#include "clinic/world/effects/animator_callback.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"

namespace paws::clinic {

void AnimatorCallback::Describe(Schema<AnimatorCallback>& schema) {
  schema.Field("onCallback", &AnimatorCallback::_onCallback);
}

void AnimatorCallback::OnCreated() {
  Object().Require<Animator>().onClipEvent.Add(this, [this](std::string_view name) {
    if (name == "OnCallback") OnCallback();
  });
}

}  // namespace paws::clinic
