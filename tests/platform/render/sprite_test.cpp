/*
 * Checks the route from a name in content to a sprite, and the pictures, glyph widths and atlas
 * regions that drawing relies on. Bad names must fail while parsing, with an error that tells the
 * content author where and why.
 */
#include "platform/render/sprite.h"

#include <span>

#include "platform/content/content.h"
#include "platform/content/resources.h"
#include "platform/render/font.h"
#include "platform/render/raster/atlas.h"
#include "platform/render/raster/picture.h"
#include "support/testing.h"

namespace paws {
namespace {

// Wraps the name in quotes to make a JSON string, with Toys.json as the source that errors name.
// Nothing is escaped, so a name must not hold quotes or backslashes.
Sprite Parse(std::string_view name) {
  return Content::Parse(fmt::format("\"{}\"", name), "Toys.json").As<Sprite>();
}

TEST(Sprite, IsADrawingOrOneEmoji) {
  EXPECT_EQ(Parse("Test/Framed").Size(), Vec2(60, 40));
  // Apart from the first, these are sequences of several code points, such as a flag made of two
  // letters, yet each must count as one square picture.
  for (const char* emoji : {"🌱", "⚙️", "👩🏽‍⚕️", "🇫🇷", "1️⃣"})
    EXPECT_EQ(Parse(emoji).Size(), Vec2(128)) << emoji;
  EXPECT_FALSE(Parse(""));

  // A bare digit is refused although the keycap sequence that starts with one is accepted above.
  for (const auto& [name, says] : {std::pair{"Test/Absent", "Sprites/Test/Absent.svg"},
                                   {"🌱🌱", "not an emoji"},
                                   {"7", "not an emoji"},
                                   {"Test/Sizeless", "a width and a height"},
                                   {"Test/WideBorder", "data-border"}}) {
    EXPECT_THAT([name = name] { Parse(name); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr("Toys.json"), testing::HasSubstr(says))));
  }
}

TEST(Sprite, EveryDrawingOfTheGameShowsSomething) {
  for (const std::string& path : Resources::List("Sprites", ".svg")) {
    // The test drawings include some that are malformed on purpose and cannot be loaded.
    if (path.starts_with("Sprites/Test/")) continue;
    // Picture names leave out the leading folder, so the text up to and including the first slash
    // is cut off.
    const Bitmap bitmap = Picture::Named(path.substr(path.find('/') + 1)).Rasterise(64);
    const std::span pixels(bitmap.Data(), bitmap.Size().x * bitmap.Size().y);
    EXPECT_TRUE(std::ranges::any_of(pixels, [](Pixel pixel) { return pixel.a > 0; })) << path;
  }
}

TEST(Font, MeasuresKernedLettersJoinedEmojiAndBrokenText) {
  EXPECT_LT(Font::Width("AV", 100), Font::Width("A", 100) + Font::Width("V", 100) - 1);
  EXPECT_GT(Font::Width("a b", 100), Font::Width("ab", 100) + 10);
  EXPECT_EQ(Font::Width("👩🏽‍⚕️", 100), Font::Width("🌱", 100));
  // These two bytes begin a four-byte UTF-8 character that never ends. Together they measure as
  // one question mark, not two.
  EXPECT_EQ(Font::Width("\xF0\x9F", 100), Font::Width("?", 100));
}

TEST(Atlas, KeepsRegionsApartAndStartsAfreshOnceOldSizesPileUp) {
  Atlas atlas;
  const Picture& picture = Picture::Named("Test/Framed");
  std::vector<AtlasRegion> regions;
  for (const int pixels : {30, 2000, 31, 1900, 400, 1800, 1700, 390, 5000})
    regions.push_back(atlas.Find(picture, pixels));
  for (const AtlasRegion& a : regions) {
    EXPECT_LE(std::max(a.corner.x + a.size.x, a.corner.y + a.size.y), Atlas::kPageSize);
    // Two regions overlap when each starts before the other ends on both axes, so regions that
    // merely touch do not count. A region overlaps itself, hence exactly one match. Two of the
    // sizes sharing a region would give two.
    EXPECT_EQ(std::ranges::count_if(regions,
                                    [&](const AtlasRegion& b) {
                                      return a.page == b.page &&
                                             glm::all(glm::lessThan(a.corner, b.corner + b.size)) &&
                                             glm::all(glm::lessThan(b.corner, a.corner + a.size));
                                    }),
              1);
  }
  atlas.Tidy();
  // Being placed on page 0 again shows that tidying emptied the pages.
  EXPECT_EQ(atlas.Find(picture, 5000).page, 0);
}

}  // namespace
}  // namespace paws
