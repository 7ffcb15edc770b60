/*
 * Tests how transforms combine with their parents, how angles convert to rotations and back, and
 * how rectangles are laid out inside a parent. Expected values are written out by hand and
 * compared within a small distance.
 */
#include "support/testing.h"

namespace paws {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-3F)
      << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Transform, FollowsItsParentAndKeepsItsWorldPoseWhenReparented) {
  SceneObject& parent = test::Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                        "children": [{"position": [0, 0, 1]}]})");
  Transform& child = parent.Child(0).GetTransform();
  // The child's offset of 1 along z is doubled by the scale and turned onto x by the rotation: 10
  // + 2 = 12.
  ExpectNear(child.Position(), {12, 0, 0});
  parent.GetTransform().SetLocalPosition({0, 5, 0});
  ExpectNear(child.Position(), {2, 5, 0});

  child.Object().SetParent(nullptr);
  ExpectNear(child.Position(), {2, 5, 0});
  // Once detached, the child carries the turn and the scale of its former parent itself.
  ExpectNear(child.Forward(), kRight);
  ExpectNear(child.LocalScale(), Vec3(2));
}

TEST(Transform, AnglesSurviveTheRoundTrip) {
  // The last case looks straight along the vertical axis, where turn and roll cannot be told
  // apart; the turn must still come back as 45 and the roll as 0.
  for (const Vec3 angles : {Vec3(55, 0, 0), Vec3(0, 0, 340), Vec3(330, 200, 95), Vec3(90, 45, 0)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.1F);
  }
  ExpectNear(LookRotation({0, -1, 1}) * kForward, FromEuler({45, 0, 0}) * kForward);
}

TEST(RectTransform, IsPlacedByAnchorsPivotAndInsetsAndFollowsAResize) {
  // In the third case the top-right corner of the parent is (200, 100); moved by -5 it gives the
  // maximum (195, 95), and the size of 10 gives the minimum (185, 85).
  const std::vector<std::pair<std::string, Rect>> cases{
      {R"("fill")", {{0, 0}, {200, 100}}},
      {R"({"size": [20, 10]})", {{90, 45}, {110, 55}}},
      {R"({"anchor": "top-right", "at": [-5, -5], "size": 10})", {{185, 85}, {195, 95}}},
      {R"({"anchor": [0, 1, 1, 1], "pivot": "top", "size": [-40, 30]})", {{20, 70}, {180, 100}}},
      {R"({"inset": [1, 2, 3, 4]})", {{1, 2}, {197, 96}}}};
  for (const auto& [rect, expected] : cases) {
    SCOPED_TRACE(rect);
    SceneObject& parent = test::Build(
        R"({"rect": {"size": 50, "pivot": "bottom-left"}, "children": [{"rect": )" + rect + "}]}");
    const RectTransform& child = parent.Child(0).GetRect();
    // Makes the child work out its place under the parent's old size, so a result kept past the
    // resize would fail below.
    child.WorldCenter();
    parent.GetRect().SetSize({200, 100});
    ExpectNear(child.TransformPoint({child.LocalRect().min, 0}), {expected.min, 0});
    ExpectNear(child.TransformPoint({child.LocalRect().max, 0}), {expected.max, 0});
  }
}

}  // namespace
}  // namespace paws
