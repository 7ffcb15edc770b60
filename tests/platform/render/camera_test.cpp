/*
 * Checks how window pixels, camera pixels and world points map onto one another, and which camera
 * is shown. Scenes are built from JSON, and projected points are compared both with their inverse
 * and with the view-projection matrix used for drawing. The window size is shared static state, so
 * a case that changes it affects those that follow. The last case steps frames and seconds to
 * watch a camera follow, lag and blend between virtual cameras.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/render/virtual_camera.h"
#include "support/testing.h"

namespace paws {
namespace {

using test::Build;

MATCHER_P(IsNear, point, "") { return glm::distance(arg, point) < 0.02F; }

TEST(Screen, FillsShapesFromNineTo21ToThreeTo4AndIsCentredInOthers) {
  using Size = glm::ivec2;
  // Each row holds the window, the game area and that area's top left corner. 1920x1080 is too
  // wide, so the width becomes 1080 * 3 / 4 = 810 and (1920 - 810) / 2 = 555 is left at each side.
  // 300x1000 is too tall, so the height becomes 300 * 21 / 9 = 700 with 150 above and below.
  for (const auto& [window, game, origin] :
       {std::array{Size(432, 1008), Size(432, 1008), Size(0, 0)},
        std::array{Size(768, 1024), Size(768, 1024), Size(0, 0)},
        std::array{Size(1920, 1080), Size(810, 1080), Size(555, 0)},
        std::array{Size(300, 1000), Size(300, 700), Size(0, 150)}}) {
    Screen::SetWindowSize(window);
    EXPECT_EQ(Screen::Size(), game);
    // Window points count down from the top and screen points up from the bottom, so the area's
    // top left corner has y equal to its full height.
    EXPECT_EQ(Screen::FromWindow(Vec2(origin)), Vec2(0, game.y));
  }
}

TEST(Camera, ANarrowScreenSeesAsWideAsItsFitAndAShiftedLensMovesWhatIsDrawnAlike) {
  auto& camera = Build(R"({"position": [1, 20, -14], "rotation": [55, 0, 0],
                            "Camera": {"fieldOfView": 60, "fitAspect": 0.5625}})")
                     .Require<Camera>();
  // Height seen 10 units away times the aspect gives the width seen there. The call leaves the
  // window at the size it was given.
  const auto widthAt = [&camera](glm::ivec2 window) {
    Screen::SetWindowSize(window);
    return camera.HeightAt(10) * Screen::Aspect();
  };
  const float narrowest = widthAt({432, 1008});
  const float fitted = widthAt({540, 960});
  // Relies on 540x960 being the last size set: its aspect is exactly the fitAspect of 0.5625, so
  // the field of view is the 60 asked for.
  EXPECT_FLOAT_EQ(camera.SeenFieldOfView(), 60);
  EXPECT_NEAR(narrowest, fitted, 0.001);
  EXPECT_LT(fitted, widthAt({768, 1024})) << "a wider screen sees more";

  Screen::SetWindowSize({432, 1008});
  const Vec3 world(3, 0, 2);
  const Vec3 unshifted = camera.WorldToScreenPoint(world);
  camera.SetLensShift({-20, 50});
  const Vec3 point = camera.WorldToScreenPoint(world);
  EXPECT_THAT(Vec2(point), IsNear(Vec2(unshifted) + Vec2(-20, 50)));
  EXPECT_THAT(camera.ScreenToWorldPoint(point), IsNear(world));
  const Vec4 clip = camera.GetView().viewProjection * Vec4(world, 1);
  // Clip space runs from -1 to 1, so adding 1 and multiplying by half of 432x1008 gives pixels.
  EXPECT_THAT((Vec2(clip) / clip.w + 1.0F) * Vec2(216, 504), IsNear(Vec2(point)));
  // Puts back the size whose centre, 270 by 480, the next case counts on.
  Screen::SetWindowSize({540, 960});
}

TEST(Camera, ScreenPointsAgreeWithWhatIsDrawn) {
  for (const char* lens : {R"({"orthographic": true})", R"({"fieldOfView": 70})"}) {
    const auto& camera =
        Build(fmt::format(R"({{"position": [1, 20, -14], "rotation": [55, 0, 0], "Camera": {}}})",
                          lens))
            .Require<Camera>();
    // From a height of 20, a pitch of 55 degrees meets the floor 14 units ahead, near z = 0. A
    // point at x = 3, z = 2 therefore lies right of and above the centre.
    const Vec3 world(3, 0, 2);
    const Vec3 point = camera.WorldToScreenPoint(world);
    EXPECT_GT(point.x, 270) << "+X is to the right";
    EXPECT_GT(point.y, 480) << "+Z is further up";
    EXPECT_THAT(camera.ScreenToWorldPoint(point), IsNear(world));
    const Vec4 clip = camera.GetView().viewProjection * Vec4(world, 1);
    EXPECT_THAT((Vec2(clip) / clip.w + 1.0F) * Vec2(270, 480), IsNear(Vec2(point)));
  }
}

TEST(Camera, TheDeepestOneIsMainAndHidesThoseBeneath) {
  auto& puzzle = Build(R"({"Camera": {"depth": 10}})").Require<Camera>();
  auto& menu = Build(R"({"Camera": {"depth": 1, "overlay": true}})").Require<Camera>();
  auto& clinic = Build(R"({"Camera": {}})").Require<Camera>();
  EXPECT_THAT(Camera::Visible(), testing::ElementsAre(&puzzle));
  puzzle.Object().Destroy();
  test::RunFrames();
  EXPECT_EQ(Camera::Main(), &clinic);
  // The overlay does not become the main camera despite its greater depth, and it leaves the one
  // beneath visible. The list runs from the bottom up.
  EXPECT_THAT(Camera::Visible(), testing::ElementsAre(&clinic, &menu));
}

TEST(CameraBrain, CutsToTheFirstViewFollowsItAndBlendsToAHigherOne) {
  const SceneObject& rig = Build(R"({"children": [
    {"name": "Eye", "Camera": {}, "CameraBrain": {"blendSeconds": 1}},
    {"name": "Dog", "position": [4, 0, 0]},
    {"name": "Near", "VirtualCamera": {"priority": 1, "follow": "Dog", "lookAt": "Dog",
                                       "followOffset": [0, 10, -10], "damping": 0.5}},
    {"name": "Far", "position": [104, 10, -10], "VirtualCamera": {"fieldOfView": 40}}]})");
  const auto& camera = rig.Find("Eye")->Require<Camera>();
  const Transform& eye = camera.GetTransform();
  test::RunFrames();
  // The first view is taken at once, without damping: the dog at x = 4 plus the offset of (0, 10,
  // -10).
  EXPECT_THAT(eye.Position(), IsNear(Vec3(4, 10, -10)));
  EXPECT_THAT(eye.LocalEuler(), IsNear(Vec3(45, 0, 0)));

  rig.Find("Dog")->GetTransform().SetPosition({24, 0, 0});
  test::RunFrames(3);
  EXPECT_THAT(eye.Position().x, testing::AllOf(testing::Gt(5), testing::Lt(20)));
  EXPECT_THAT(eye.Forward(), IsNear(glm::normalize(Vec3(0, -1, 1))))
      << "it slides without swinging";
  test::RunSeconds(1);
  EXPECT_THAT(eye.Position(), IsNear(Vec3(24, 10, -10)));

  rig.Find("Far")->Require<VirtualCamera>().SetPriority(2);
  rig.Find("Dog")->Destroy();
  test::RunSeconds(0.5);
  // Halfway through a blend of one second, x is (24 + 104) / 2 = 64. The near view holds its last
  // place although the dog it followed is gone.
  EXPECT_THAT(eye.Position(), IsNear(Vec3(64, 10, -10)));
  EXPECT_NEAR(camera.FieldOfView(), 50, 0.01);

  rig.Find("Near")->Require<VirtualCamera>().SetPriority(3);
  test::RunFrames();
  EXPECT_NEAR(eye.Position().x, 64, 0.1) << "a blend that is cut short does not jump";
  test::RunSeconds(1);
  EXPECT_THAT(eye.Position(), IsNear(Vec3(24, 10, -10)));
}

}  // namespace
}  // namespace paws
