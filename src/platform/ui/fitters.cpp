/*
 * Sizes or scales an object's rectangle from its parent or from another rectangle. Each Arrange
 * works out its target afresh from current sizes and returns true only if it applied a change.
 */
#include "platform/ui/fitters.h"

#include "platform/content/schema.h"

namespace paws {
namespace {

/// Reference units; smaller differences are rounding.
constexpr float kTolerance = 0.01F;

}  // namespace

bool Fitter::Resize(int axis, float length) const {
  Vec2 size = GetRect().Size();
  if (glm::abs(size[axis] - length) < kTolerance) return false;
  size[axis] = length;
  GetRect().SetSize(size);
  return true;
}

bool ScaleFitter::Arrange() {
  // A parent of 300 by 200 around an object of 100 by 100 gives 3 and 2, so the scale becomes 2.
  // The floor of 1 prevents division by zero.
  const Vec2 fit = Object().Parent()->GetRect().Size() / glm::max(GetRect().Size(), 1.0F);
  const float scale = glm::min(fit.x, fit.y);
  if (scale <= 0 || scale == GetRect().LocalScale().x) return false;
  GetRect().SetLocalScale(scale);
  return true;
}

void HeightFitter::Describe(Schema<HeightFitter>& schema) {
  schema.Field("content", &HeightFitter::_content).Required();
  schema.Field("margin", &HeightFitter::_margin);
  schema.Field("maxHeight", &HeightFitter::_maxHeight).Required().Positive();
}

bool HeightFitter::Arrange() {
  // With a margin of 40 and a limit of 600, content 500 high gives 540, and content 580 high gives
  // 600.
  return Resize(1, glm::min(_content->Size().y + _margin, _maxHeight));
}

void WidthFitter::Describe(Schema<WidthFitter>& schema) {
  schema.Field("neighbour", &WidthFitter::_neighbour).Required();
  schema.Field("margin", &WidthFitter::_margin);
}

bool WidthFitter::Arrange() {
  return Resize(0, Object().Parent()->GetRect().Size().x - _neighbour->Size().x - _margin);
}

}  // namespace paws
