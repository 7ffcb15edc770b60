/*
 * Builds small scenes from JSON and checks the geometry that comes out: grid cells fitted to the
 * parent, the parts of a sliced image left visible by its fill, and hits judged by the sprite's
 * alpha.
 */
#include "framework/ui/sliced_filled_image.h"
#include "platform/ui/layout.h"
#include "support/testing.h"

namespace paws {
namespace {

TEST(ResponsiveGridLayout, FitsItsColumnsToTheParent) {
  SceneObject& parent = test::Build(R"({"rect": {"size": 1000}, "children": [{
    "GridLayout": {"columns": 4, "padding": 20, "spacing": 10}, "ResponsiveGridLayout": {}}]})");
  const auto& grid = parent.Child(0).Require<GridLayout>();
  // Two paddings of 20 and three gaps of 10 leave 930 of 1000 for four columns, so each is 232.5
  // wide, and cells are square. At a width of 470 the same sum leaves 400, or 100 each.
  EXPECT_EQ(grid.CellSize(), Vec2(232.5F));
  parent.GetRect().SetSize(Vec2(470));
  test::RunFrames();
  EXPECT_EQ(grid.CellSize(), Vec2(100));
}

TEST(SlicedFilledImage, DrawsUpToItsFill) {
  auto& image = test::Build(R"({"rect": {"size": [1000, 400], "pivot": "bottom-left"},
    "SlicedFilledImage": {"sprite": "Ui/Rounded", "fillAmount": 0.25}})")
                    .Require<SlicedFilledImage>();
  // A quarter of the width is 250 and of the height 100. The direction names where the fill grows
  // to, so Left starts at the right edge and covers 750 to 1000.
  const std::pair<FillDirection, Rect> cases[] = {{FillDirection::Right, {{0, 0}, {250, 400}}},
                                                  {FillDirection::Left, {{750, 0}, {1000, 400}}},
                                                  {FillDirection::Up, {{0, 0}, {1000, 100}}},
                                                  {FillDirection::Down, {{0, 300}, {1000, 400}}}};
  for (const auto& [direction, drawn] : cases) {
    image.SetFillDirection(direction);
    EXPECT_THAT(image.VisibleParts(), testing::ElementsAre(drawn));
  }
  image.SetFillAmount(-1);
  EXPECT_TRUE(image.VisibleParts().empty());

  // Amounts outside 0 to 1 are clamped: -1 above drew nothing, and 1.5 draws the full image.
  image.SetFillAmount(1.5F);
  image.SetFillCenter(false);
  // The preferred size is what the borders take up, so the rest of the rectangle is the centre
  // that is left undrawn.
  const Vec2 center = Vec2(1000, 400) - image.PreferredSize();
  float area = 0;
  for (const Rect& part : image.VisibleParts()) area += part.Size().x * part.Size().y;
  EXPECT_FLOAT_EQ(area, 1000 * 400 - center.x * center.y);
}

TEST(SlicedFilledImage, LetsThePointerThroughItsClearCorners) {
  const auto& image = test::Build(R"({"rect": {"size": [1000, 400], "pivot": "bottom-left"},
    "SlicedFilledImage": {"sprite": "Ui/Rounded", "alphaHitTestMinimumThreshold": 0.5}})")
                          .Require<SlicedFilledImage>();
  EXPECT_FALSE(image.IsHitAt({4, 4}));
  EXPECT_FALSE(image.IsHitAt({996, 396}));
  // This point is as near the bottom edge as the first one but further along it. Were the corner
  // scaled with the image, its clear part would reach here.
  EXPECT_TRUE(image.IsHitAt({60, 4})) << "the corner is not stretched";
}

}  // namespace
}  // namespace paws
