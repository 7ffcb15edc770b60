/*
 * Evaluates a cubic Hermite curve through keyframes and reads such curves from content. Read
 * stores all the keys first and only then works out the tangents left out, because a tangent needs
 * the key that follows. Evaluate relies on rising times, which Read enforces.
 */
#include "platform/animation/curve.h"

#include <algorithm>

#include "platform/content/readers.h"

namespace paws {
namespace {

/// The slope through the neighbours; level at a peak or a trough, so the curve does not overshoot.
float AutomaticTangent(const std::vector<Keyframe>& keys, size_t index) {
  const Keyframe& key = keys[index];
  const Keyframe& before = keys[index > 0 ? index - 1 : index];
  const Keyframe& after = keys[index + 1 < keys.size() ? index + 1 : index];
  const bool isInner = &before != &key && &after != &key;
  if (&before == &after || (isInner && (key.value - before.value) * (after.value - key.value) <= 0))
    return 0;
  // For keys (0, 0), (1, 2) and (3, 6) the middle slope is 6 / 3 = 2. An end key uses its one
  // neighbour and itself.
  return (after.value - before.value) / (after.time - before.time);
}

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Keyframe& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // The span turns slopes per unit of time into slopes over `t`. Halfway from 0 to 1 over a span
  // of 2, with tangents 1 and 0, the result is 0.5 + 0.25 = 0.75.
  return glm::mix(from.value, next->value, t * t * (3 - 2 * t)) +
         span * t * rest * (rest * from.outTangent - t * next->inTangent);
}

void Read(const Content& content, Curve& curve) {
  curve.keys.clear();
  if (content.IsNumber()) {
    curve.keys.push_back({.value = content.As<float>()});
    return;
  }
  std::vector<size_t> withoutTangents;
  for (const Content& item : content.Items()) {
    auto numbers = item.As<std::vector<float>>();
    if (numbers.size() == 2) {
      withoutTangents.push_back(curve.keys.size());
      numbers.resize(4);
    }
    if (numbers.size() != 4) item.Expected("[time, value] or [time, value, inTangent, outTangent]");
    // Equal times are refused too, as they could make a tangent divide by zero.
    if (!curve.keys.empty() && numbers[0] <= curve.keys.back().time)
      item.Fail("the keys' times must rise");
    curve.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  for (const size_t index : withoutTangents) {
    curve.keys[index].inTangent = curve.keys[index].outTangent =
        AutomaticTangent(curve.keys, index);
  }
}

}  // namespace paws
