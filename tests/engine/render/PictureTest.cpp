/*
 * Takes pictures through their codecs and vector art through the rasterizer, and checks sizes,
 * single pixels and refusals. Bad input has to come back as an empty result, for each possible
 * length of a file that is cut short.
 */
#include "engine/render/Picture.h"

#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

TEST(PictureTest, APngComesBackAsItWasUnlessItIsCutShortOrTooLarge) {
  const Picture picture{{3, 1}, {{1, 2, 3, 255}, {200, 100, 50, 128}, {0, 0, 0, 0}}};
  const std::string png = encodePng(picture);
  // The half transparent pixel has to keep its exact colour, so encoding may not multiply it by
  // its alpha.
  EXPECT_TRUE(decodePicture(png).value().pixels == picture.pixels);

  // The limit is below the width of 3.
  EXPECT_FALSE(decodePicture(png, 2));
  for (std::size_t length = 0; length < png.size(); ++length) EXPECT_FALSE(decodePicture(png.substr(0, length)));
  EXPECT_FALSE(decodePicture("<html>Not found</html>"));
}

TEST(PictureTest, AJpegIsReadUnlessItIsCutShortOrTooLarge) {
  const std::string jpeg = readFile(sourceDir() / "tests/engine/render/orange.jpg").value();
  const Picture picture = decodePicture(jpeg).value();
  EXPECT_EQ(picture.size, IVec2(16, 8));
  EXPECT_NEAR(picture.at(8, 4).g, 128, 4);

  EXPECT_FALSE(decodePicture(jpeg, 15));
  for (std::size_t length = 0; length < jpeg.size(); ++length) EXPECT_FALSE(decodePicture(jpeg.substr(0, length)));
}

TEST(PictureTest, VectorArtIsStretchedOverExactlyThePixelsAskedFor) {
  // The size may come from width and height or from the view box. In the second form, stroke-width
  // must not be taken for a width.
  for (const std::string root : {R"(width="10" height="20")", R"(stroke-width="3" viewBox="0 0 10 20")"}) {
    const std::string svg = "<svg " + root + R"svg(><linearGradient id="g" x2="0%" y2="100%"><stop offset="0"
        stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>
        <rect x="5" width="5" height="20" fill="url(#g)" /></svg>)svg";
    EXPECT_EQ(svgSize(svg), Vec2(10, 20));
    const Picture picture = rasterizeSvg(svg, {70, 33}).value();
    ASSERT_EQ(picture.size, IVec2(70, 33));
    // Ten units over 70 pixels put the rectangle's left edge at pixel 35. Row 16 is the middle of
    // 33, where the gradient is half way to white.
    EXPECT_EQ(picture.at(33, 16).a, 0);
    EXPECT_EQ(picture.at(69, 32).a, 255);
    EXPECT_NEAR(picture.at(50, 16).r, 128, 10);
  }
  EXPECT_FALSE(rasterizeSvg("no picture", {8, 8}));
}

TEST(PictureTest, ASpriteIsDrawnAgainOnlyWhenItIsShownLarger) {
  const SpritePtr sprite = svgSprite("Empty", R"(<svg width="40" height="20"></svg>)");
  const TexturePtr first = sprite->texture(0.5F);
  EXPECT_EQ(first->picture().size, IVec2(20, 10));
  // A smaller scale reuses the larger drawing.
  EXPECT_EQ(sprite->texture(0.3F), first);
  EXPECT_GE(sprite->texture(3)->picture().size.x, 120);
}

}  // namespace
}  // namespace trevant
