/*
 * Draws small scenes into an offscreen display and reads single pixels back, so that layout,
 * clipping, sorting and lettering are judged by the finished picture. The last case also collects
 * a flat frame directly, to see which geometry is dropped before drawing.
 */
#include "platform/host/display.h"
#include "platform/render/flat_frame.h"
#include "platform/render/raster/bitmap.h"
#include "support/testing.h"

namespace paws {
namespace {

using test::Build;

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kWhite = 0xFFFFFF;

// The display has to be open before the frames run, and it closes on return, so each call draws
// the current scene into a new one.
Bitmap Capture(glm::ivec2 size = {540, 960}) {
  Display display = Display::OpenOffscreen(size);
  test::RunFrames(2);
  return display.Capture();
}

// Packs red, green and blue in the order of the constants above and drops alpha, so a pixel can be
// compared with one number.
uint32_t Rgb(const Bitmap& picture, int x, int y) {
  const Pixel pixel = picture.At(x, y);
  return pixel.r << 16 | pixel.g << 8 | pixel.b;
}

TEST(Renderer, SlicesClipsAndSortsInTheMiddleOfAWideWindow) {
  Build(R"({"Camera": {"orthographic": true, "background": "white"}})");
  Build(R"({"rect": "fill", "Canvas": {"sortingOrder": 1}, "children": [
    {"rect": {"size": 40}, "Mask": {}, "children": [{"Image": {"color": "#00FF00"}, "rect": {"size": 4000}}]}]})");
  Build(
      R"({"rect": "fill", "Canvas": {}, "children": [{"rect": {"size": 800}, "Image": {"sprite": "Test/Framed"}}]})");
  Build(R"({"rect": "fill", "Canvas": {"mode": "Camera", "sortingOrder": 9}, "children": [
    {"rect": {"size": [3000, 100]}, "Image": {"color": "#000000"}}]})");

  // Half a pixel to a unit: the sprite spans 400..800 across and 280..680 down.
  const Bitmap picture = Capture({1200, 960});
  // A height of 960 allows a game area of 720, which leaves bars of 240 at each side: x = 239 is
  // bar and x = 240 is game. The black strip is 3000 units wide yet stops there. It belongs to a
  // canvas in Camera mode, so the sprite covers it in spite of sorting order 9. The mask of 40
  // units is 20 pixels wide, so green fills 590 to 609 across and 470 to 489 down, though its
  // image is far larger.
  for (const auto& [x, y, color] :
       std::initializer_list<std::tuple<int, int, uint32_t>>{{239, 480, 0x3B2F4A},
                                                             {240, 480, 0},
                                                             {399, 300, kWhite},
                                                             {403, 480, kRed},
                                                             {406, 480, kBlue},
                                                             {788, 480, kBlue},
                                                             {791, 480, kRed},
                                                             {600, 285, kRed},
                                                             {600, 289, kBlue},
                                                             {600, 675, kBlue},
                                                             {600, 679, kRed},
                                                             {589, 480, kBlue},
                                                             {590, 480, kGreen},
                                                             {609, 489, kGreen},
                                                             {609, 490, kBlue}}) {
    EXPECT_EQ(Rgb(picture, x, y), color) << x << "," << y;
  }
}

TEST(Renderer, LetteringIsSolidInsideItsOutline) {
  Build(R"({"Camera": {"orthographic": true, "background": "white"}})");
  Build(R"({"rect": "fill", "Canvas": {}, "children": [
    {"Text": {"text": "I", "size": 120, "color": "#FF0000", "outline": 10, "outlineColor": "#0000FF"}}]})");
  const Bitmap picture = Capture();
  std::vector<uint32_t> bands;
  int blurred = 0;
  for (int x = 0; x < 540; ++x) {
    const uint32_t color = Rgb(picture, x, 480);
    // Mixed colours at the edges are counted apart, so they do not break up the list of pure
    // bands.
    if (color != kWhite && color != kRed && color != kBlue) {
      ++blurred;
    } else if (bands.empty() || bands.back() != color) {
      bands.push_back(color);
    }
  }
  // A row through the upright of the letter crosses four edges, which is where the limit of four
  // blurred pixels comes from.
  EXPECT_THAT(bands, testing::ElementsAre(kWhite, kBlue, kRed, kBlue, kWhite));
  EXPECT_LE(blurred, 4) << "at most one pixel at each edge";
}

TEST(Renderer, FlatThingsInTheWorldStandFarToNearAndAreSkippedUnderAnOpaqueScreen) {
  Build(R"({"position": [0, 0, -10], "Camera": {"background": "white"}})");
  Build(R"({"ParticleSystem": {"burst": 1, "colors": ["#FF0000"]}})");
  Build(
      R"({"position": [0, 0, 5], "ParticleSystem": {"burst": 1, "size": 4, "colors": ["#0000FF"]}})");
  const Bitmap picture = Capture();
  // The red particle is nearer, at 10 units against 15, but was built first. Drawn in building
  // order, the blue one would hide it.
  EXPECT_EQ(Rgb(picture, 270, 480), kRed);
  EXPECT_EQ(Rgb(picture, 350, 480), kBlue);
  EXPECT_EQ(Rgb(picture, 400, 480), kWhite);

  Build(
      R"({"rect": "fill", "Canvas": {}, "children": [{"Image": {"sprite": "Test/Framed"}}, {"Image": {}}]})");
  test::RunFrames();
  FlatFrame frame;
  frame.Collect();
  // The plain image fills the screen and is opaque, so the particles behind it need not be
  // collected.
  EXPECT_THAT(frame.world.Vertices(), testing::IsEmpty());
  // Four vertices are a single quad. The framed sprite beneath the plain image is left out too,
  // since its slices would need more.
  EXPECT_EQ(frame.screen.Vertices().size(), 4);
}

}  // namespace
}  // namespace paws
