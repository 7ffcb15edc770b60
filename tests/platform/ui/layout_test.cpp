/*
 * Checks where layout groups put their children, how they follow changes, how the screen template
 * adapts to window shapes, and how text wraps and shrinks. Scenes are built from JSON, frames are
 * run so that the layout is applied, and the resulting rects are read back. Places does the last
 * two steps together and turns the upward-growing coordinates into offsets from the parent's top
 * left corner.
 */
#include "platform/ui/layout.h"

#include "platform/render/font.h"
#include "platform/render/screen.h"
#include "platform/ui/text.h"
#include "support/testing.h"

namespace paws {
namespace {

using testing::ElementsAre;

/// Left, top (downwards), width and height of each active child, within its parent.
std::vector<Vec4> Places(const SceneObject& parent) {
  test::RunFrames();
  const Rect outer = parent.GetRect().LocalRect();
  std::vector<Vec4> places;
  for (const SceneObject* child : parent.Children()) {
    const Rect rect = child->GetRect().LocalRect();
    const Vec2 at = child->GetRect().LocalPosition();
    if (!child->ActiveSelf()) continue;
    // A child's rect is relative to its own position, so adding the two gives an edge in the
    // parent's space. With the parent's top at 200, a box 40 high centred on 0 has its top at 20
    // and is reported as 180 down.
    places.emplace_back(at.x + rect.min.x - outer.min.x, outer.max.y - at.y - rect.max.y,
                        rect.Size());
  }
  return places;
}

// Doubled braces come out of fmt as single ones, and the lone pair takes the layout component. The
// second box has an anchor of its own, which a layout must override.
SceneObject& ThreeBoxes(std::string_view layout) {
  return test::Build(fmt::format(R"({{"rect": {{"size": [500, 400]}}, {}, "children": [
      {{"rect": {{"size": [100, 40]}}}},
      {{"rect": {{"size": [60, 80], "anchor": "bottom-right"}}}},
      {{"rect": {{"size": [40, 20]}}}}]}})",
                                 layout));
}

TEST(Layout, PlacesChildren) {
  // In the first row the widths add up to 200 and the gaps to 20, so centring in 500 starts at
  // 140. Padding runs left, bottom, right, top: in the second row 500 - 5 - 25 - 20 leaves 450, or
  // 150 for each child. Two grid cells of 200 with a gap of 20 fit in 500 and a third does not, so
  // it wraps. In the last row the fit shrinks the height to 150, which is why the column starts at
  // 0.
  const std::vector<std::pair<std::string_view, std::vector<Vec4>>> cases{
      {R"("HorizontalLayout": {"spacing": 10})",
       {{140, 180, 100, 40}, {250, 160, 60, 80}, {320, 190, 40, 20}}},
      {R"("HorizontalLayout": {"spacing": 10, "padding": [5, 10, 25, 30], "share": true, "stretch": true})",
       {{5, 30, 150, 360}, {165, 30, 150, 360}, {325, 30, 150, 360}}},
      {R"("VerticalLayout": {"align": "top-right", "padding": 10})",
       {{390, 10, 100, 40}, {430, 50, 60, 80}, {450, 130, 40, 20}}},
      {R"("GridLayout": {"cellSize": 200, "spacing": 20, "align": "top-left"})",
       {{0, 0, 200, 200}, {220, 0, 200, 200}, {0, 220, 200, 200}}},
      {R"("GridLayout": {"cellSize": 50, "columns": 1, "fit": true})",
       {{225, 0, 50, 50}, {225, 50, 50, 50}, {225, 100, 50, 50}}},
  };
  for (const auto& [layout, expected] : cases)
    EXPECT_EQ(Places(ThreeBoxes(layout)), expected) << layout;
}

TEST(Layout, FollowsItsChildrenWhileEnabled) {
  SceneObject& row = ThreeBoxes(R"("HorizontalLayout": {"fit": true, "align": "top-left"})");
  test::RunFrames();
  row.Child(0).SetActive(false);
  row.Child(2).SetSiblingIndex(0);
  EXPECT_THAT(Places(row), ElementsAre(Vec4(0, 0, 40, 20), Vec4(40, 0, 60, 80)));
  // After the reordering, child 0 is the box that was 40 wide. At 90 it makes the fitted row 90 +
  // 60 = 150, the inactive box counting for nothing.
  row.Child(0).GetRect().SetSize({90, 20});
  test::RunFrames();
  EXPECT_EQ(row.GetRect().Size().x, 150);

  // A disabled group leaves the remaining box at 90 although the one before it is gone; enabling
  // it again closes the gap.
  row.Require<LayoutGroup>().SetEnabled(false);
  row.Child(0).Destroy();
  EXPECT_EQ(Places(row).at(0).x, 90);
  row.Require<LayoutGroup>().SetEnabled(true);
  EXPECT_EQ(Places(row).at(0).x, 0);
}

TEST(Layout, NestedFitsSettleWithinOneFrame) {
  SceneObject& outer = test::Build(R"({"rect": {"size": 300},
      "VerticalLayout": {"fit": true, "stretch": true, "padding": 10}, "children": [
        {"VerticalLayout": {"fit": true, "stretch": true}, "children": [
          {"Text": {"text": "wrapping wrapping wrapping", "size": 40, "fit": "Height"}}]}]})");
  test::RunFrames();
  // The 20 is the outer padding, above and below, and the rest is the wrapped text. Its height
  // depends on the width handed down through both groups, so a width and then a height must pass
  // through the nest.
  EXPECT_FLOAT_EQ(outer.GetRect().Size().y, 20 + 40 + 2 * Font::LineHeight(40));
}

TEST(Layout, TheReferenceScreenFitsEveryWindow) {
  const SceneObject& screen = test::Build(R"({"template": "Prefabs/Ui/Screen"})");
  // One side of the 1080 by 1920 reference is kept and the other grows: 432 by 1008 has a scale of
  // 0.4, hence a height of 2520. The landscape window would come to about 3413 wide but is held at
  // 1440.
  const std::vector<std::pair<glm::ivec2, Vec2>> cases{{{540, 960}, {1080, 1920}},
                                                       {{432, 1008}, {1080, 2520}},
                                                       {{768, 1024}, {1440, 1920}},
                                                       {{1920, 1080}, {1440, 1920}}};
  for (const auto& [window, size] : cases) {
    Screen::SetWindowSize(window);
    test::RunFrames();
    EXPECT_LT(glm::distance(screen.GetRect().Size(), size), 0.01F) << window.x;
  }
}

TEST(Layout, TextWrapsAtSpacesAndShrinksUntilItFits) {
  auto& text =
      test::Build(R"({"rect": {"size": [300, 200]}, "Text": {"size": 40}})").Require<Text>();
  text.SetText("Merge two to grow a tulip 🌷\nNow!");
  std::vector<std::string> lines;
  for (const Text::Line& line : text.Typeset().lines) lines.push_back(line.text);
  EXPECT_THAT(lines, ElementsAre("Merge two to", "grow a tulip 🌷", "Now!"));
  EXPECT_EQ(text.Typeset().fontSize, 40);

  text.GetRect().SetSize({300, 60});
  EXPECT_LE(text.Typeset().size.y, 60.5F);
  text.SetText("Unbreakablylongword");
  // A word without spaces is not broken; the font shrinks until the one line fits the width, give
  // or take half a unit.
  EXPECT_EQ(text.Typeset().lines.size(), 1U);
  EXPECT_LE(text.Typeset().size.x, 300.5F);
}

}  // namespace
}  // namespace paws
