/*
 * Passes the step events of a player model's animation on to the player, which raises dust at the
 * foot concerned.
 */
#include "clinic/world/player/player_graphics.h"

#include "clinic/world/player/player_behavior.h"
#include "platform/animation/animator.h"
#include "platform/content/schema.h"

namespace paws::clinic {

void PlayerGraphics::Describe(Schema<PlayerGraphics>& schema) {
  schema.Field("storageTransform", &PlayerGraphics::_storageTransform).Required();
  schema.Field("leftFoot", &PlayerGraphics::_leftFoot).Required();
  schema.Field("rightFoot", &PlayerGraphics::_rightFoot).Required();
}

void PlayerGraphics::Inititalise(PlayerBehavior& player) {
  // The handler holds the player by reference, so the player must exist for as long as this
  // animator can raise events to it.
  Object().Require<Animator>().onClipEvent.Add(&player, [&player](std::string_view event) {
    if (event == "LeftStepCallback") player.LeftFootParticle();
    if (event == "RightStepCallback") player.RightFootParticle();
  });
}

}  // namespace paws::clinic
