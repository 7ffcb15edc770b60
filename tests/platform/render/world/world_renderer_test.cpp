/*
 * Renders a lit scene offscreen and looks up the pixel where a given world point was drawn, which
 * tests light, shadow, smoothing, water and depth through the whole path from scene to picture.
 * The fixture sets up camera, floor and box. Each case adds what it needs, captures, and only then
 * samples, because the samples come from the last picture taken.
 */
#include "platform/host/display.h"
#include "platform/render/camera.h"
#include "platform/render/raster/bitmap.h"
#include "platform/render/world/material.h"
#include "support/testing.h"

namespace paws {
namespace {

using test::Build;

/// A red box on a grey floor, seen from high up in front, as the clinic is.
class WorldPicture : public testing::Test {
 protected:
  // The camera is a member with an initialiser, so it is built before this body runs. The box is 3
  // high with its centre at 1.5, which stands it exactly on the floor.
  WorldPicture() {
    Build(R"({"ModelRenderer": {"model": {"ground": true, "parts": [
      {"shape": "Sheet", "size": 40, "color": "#808080"}]}}})");
    box = &Build(R"({"rotation": [0, 20, 0], "ModelRenderer": {"model": {"parts": [
      {"size": 3, "at": [0, 1.5, 0], "color": "#FF0000", "shadow": true}]}}})");
  }

  Pixel At(Vec3 world) const {
    const glm::ivec2 point = Vec2(camera.WorldToScreenPoint(world));
    // Screen points count up from the bottom and bitmap rows down from the top, so in a picture
    // 960 high y = 0 becomes row 959.
    const glm::ivec2 pixel{point.x, picture.Size().y - 1 - point.y};
    // Clamping changes a pixel only if it lies outside the picture. Such a point fails the case
    // and is never read from the bitmap.
    if (pixel != glm::clamp(pixel, glm::ivec2(0), picture.Size() - 1)) {
      ADD_FAILURE() << world.x << "," << world.z << " is out of view";
      return {};
    }
    return picture.At(pixel.x, pixel.y);
  }

  void Capture() {
    Display display = Display::OpenOffscreen({540, 960});
    test::RunFrames(2);
    picture = display.Capture();
  }

  Camera& camera = Build(R"({"position": [0, 20, -18], "rotation": [50, 0, 0],
                             "Camera": {"fieldOfView": 40, "background": "white"}})")
                       .Require<Camera>();
  Bitmap picture;
  const SceneObject* box = nullptr;
};

TEST_F(WorldPicture, IsLitShadowedAndSmoothEdged) {
  Capture();
  const Pixel top = At({0, 3, 0});
  // Given in the box's own space, so it turns with the box. The face is at x = 1.5, and the point
  // sits just off it.
  const Pixel side = At(box->GetTransform().TransformPoint({1.6F, 1.5F, 0}));
  EXPECT_THAT(std::vector<int>({top.r, top.g, top.b}), testing::ElementsAre(255, 0, 0))
      << "what faces up shows its own colour";
  EXPECT_LT(side.r, 210) << "the side away from the sun is in the shade";
  EXPECT_EQ(side.g, 0);

  const Pixel lit = At({-3.2F, 0, -2});
  const Pixel shadowed = At({2.8F, 0, 2.2F});
  // Level floor in full sun keeps exactly the grey it was given, as the top of the box keeps its
  // red.
  EXPECT_EQ(lit.r, 0x80);
  EXPECT_LT(shadowed.r, 120) << "the shadow falls away from the sun";
  EXPECT_GT(shadowed.b, shadowed.g) << "and is tinted by the sky";

  int blended = 0;
  for (int y = 0; y < picture.Size().y; ++y) {
    for (int x = 0; x < picture.Size().x; ++x) {
      const Pixel pixel = picture.At(x, y);
      // Pure red has no green, and grey or white has as much green as red, so neither counts. An
      // even mix of box and floor, about (192, 64, 64), does.
      blended += pixel.g > 12 && pixel.r > pixel.g + 40;
    }
  }
  EXPECT_GT(blended, 40) << "the box's slanting edges are smoothed into the floor";
}

TEST_F(WorldPicture, WaterRipplesAndTheRipplesScroll) {
  Resources::Provide("Pool", R"({"ripples": "#FFFFFF", "textureSize": 4})");
  auto& pool = Resources::Load<Material>("Pool");
  Build(R"({"position": [0, 0.01, -6], "ModelRenderer": {"material": "Pool", "model": {"parts": [
      {"shape": "Sheet", "size": 6, "color": "#2060C0"}]}}})");
  // Samples a grid of about 40 by 30 points, so the 600 asked for below is half of them.
  const auto reds = [&] {
    std::vector<uint8_t> reds;
    for (float x = -2; x < 2; x += 0.1F) {
      for (float z = -7.5F; z < -4.5F; z += 0.1F) reds.push_back(At({x, 0, z}).r);
    }
    return reds;
  };
  Capture();
  const std::vector<uint8_t> before = reds();
  EXPECT_GT(std::ranges::count_if(before, [](uint8_t red) { return red > 0xC0; }), 20) << "crests";
  // 0x20 is the red channel of the water's own colour, while the white crests push it far higher.
  EXPECT_GT(std::ranges::count(before, 0x20), 600) << "and the water between them";
  // The scene is otherwise unchanged, so this shift of the texture must be what alters the next
  // picture.
  pool.SetTextureOffset({0.25F, 0.25F});
  Capture();
  EXPECT_NE(reds(), before);
}

TEST_F(WorldPicture, ACanvasAmongTheModelsIsHiddenBehindThemUnlessItIsOnTop) {
  // The canvas is 100 units across at a scale of 0.01, which makes it one world unit wide. Doubled
  // braces come out of the formatting as single ones.
  const auto square = [](Vec3 at, std::string_view color, bool onTop) {
    Build(fmt::format(R"({{"position": [{}, {}, {}], "rect": {{"size": 100}}, "scale": 0.01,
        "Canvas": {{"mode": "World", "faceCamera": true, "onTop": {}}},
        "children": [{{"rect": "fill", "Image": {{"color": "{}"}}}}]}})",
                      at.x, at.y, at.z, onTop, color));
  };
  const Vec3 inFront{0, 1.5F, -3};
  // The line of sight from the camera to this point passes through the top of the box, at a height
  // of 3, near z = 0.8. The third square stands just as far back, so only its onTop setting can
  // make it show.
  const Vec3 behind{-0.6F, 1.5F, 2.5F};
  const Vec3 onTop{0.6F, 1.5F, 2.5F};
  square(inFront, "#00FF00", false);
  square(behind, "#00FF00", false);
  square(onTop, "#0000FF", true);
  Capture();
  EXPECT_EQ(At(inFront).g, 0xFF);
  EXPECT_EQ(At(behind).r, 0xFF) << "the box hides it";
  EXPECT_EQ(At(behind).g, 0);
  EXPECT_EQ(At(onTop).b, 0xFF);
}

}  // namespace
}  // namespace paws
