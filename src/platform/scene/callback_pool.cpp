/*
 * Kills an object's tweens when the pool takes it out again, before onGet.
 */
#include "platform/scene/callback_pool.h"

#include "platform/animation/tween.h"

namespace paws {

void PrepareForReuse(const SceneObject& object) { Tween::KillAllWithin(object); }

}  // namespace paws
