/*
 * Binds the leaf's settings to schema fields with bounds, which keep the swing limit short of half
 * a turn either way.
 */
#include "platform/physics/hinged_leaf.h"

#include "platform/content/schema.h"

namespace paws {

void HingedLeaf::Describe(Schema<HingedLeaf>& schema) {
  schema.Field("isKinematic", &HingedLeaf::_isKinematic);
  schema.Field("maxAngle", &HingedLeaf::_maxAngle).Positive().AtMost(170);
  schema.Field("spring", &HingedLeaf::_spring).AtLeast(0);
  schema.Field("damping", &HingedLeaf::_damping).AtLeast(0);
}

}  // namespace paws
