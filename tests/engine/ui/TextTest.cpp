/*
 * Checks text at two levels: the layout as plain data, and the pixels that come out of an
 * offscreen renderer. Layout tests read line counts, sizes, colours and the fit flag from the
 * returned layout. Drawing tests build a scene, capture a picture and count pixels near pure white
 * or pure red, so expected areas follow from canvas units at half a pixel each. Where batching
 * matters, draw calls are compared as well.
 */
#include "UiTest.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Scrolling.h"

namespace trevant {
namespace {

using TextTest = UiTest;

// Switches the engine to offscreen video in the constructor, so that the tests can capture what
// was drawn.
class DrawnUiTest : public UiTest {
 protected:
  DrawnUiTest() { options.video = VideoOutput::offscreen; }

  // Alpha is ignored, and a colour distance below 12 still counts, so slight rounding does no harm
  // while blended edges mostly drop out.
  static int countPixels(const Picture& picture, Pixel color) {
    return static_cast<int>(std::ranges::count_if(
        picture.pixels, [color](Pixel pixel) { return glm::distance(Vec3(pixel), Vec3(color)) < 12; }));
  }

  const Pixel white{255};
  const Pixel red{255, 0, 0, 255};
};

// Letters on one line share exactly the same pen height, so the set holds one entry per line. A
// line without letters would not be counted.
int lineCount(const TextLayout& layout) {
  std::set<float> baselines;
  for (const PlacedLetter& letter : layout.letters) baselines.insert(letter.pen.y);
  return static_cast<int>(baselines.size());
}

TEST_F(TextTest, DecodesUtf8AndSurvivesBrokenBytes) {
  EXPECT_EQ(decodeUtf8("añЖ€😀"), U"añЖ€😀");
  // A stray continuation byte and a lead byte cut off by the end each become one replacement
  // character.
  EXPECT_EQ(decodeUtf8("a\x80z\xD0"), U"a\uFFFDz\uFFFD");
  // Two bytes of a three-byte sequence give a single replacement, and the `z` that interrupts them
  // is kept.
  EXPECT_EQ(decodeUtf8("\xE2\x82z"), U"\uFFFDz");
}

TEST_F(TextTest, WrapsAtSpacesAndKnowsWhenItDoesNotFit) {
  struct Case {
    const char* text;
    TextBox box;
    int lines;
    bool fits;
  };
  // `fits` stays false when truncation drops lines and when a word has to be broken. In the last
  // case the box sets no maximum, and each of the six letters lands on a line of its own.
  for (const Case& test : {
           Case{"one two three", {.max = {400, 100}, .wrap = true}, 1, true},
           Case{"one two three", {.max = {160, 100}, .wrap = true}, 2, true},
           Case{"one two three", {.max = {160, 100}}, 1, false},
           Case{"one two three", {.max = {160, 50}, .wrap = true, .truncate = true}, 1, false},
           Case{"one\ntwo\nthree", {.max = {400, 100}}, 3, false},
           Case{"unbreakable", {.max = {160, 100}, .wrap = true}, 2, false},
           Case{"no room", {.wrap = true}, 6, false},
       }) {
    const TextLayout layout = layOutText(test.text, {}, test.box);
    EXPECT_EQ(std::pair(lineCount(layout), layout.fits), std::pair(test.lines, test.fits)) << test.text;
  }
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
  const TextBox box{.max = {300, 200}, .maxSize = 100, .minSize = 10};
  const int size = layOutText("Продолжить", {}, box).size;
  // The found size is laid out again without best fit: it must fit, and one size more must not.
  EXPECT_TRUE(layOutText("Продолжить", {.size = size}, {.max = box.max}).fits);
  EXPECT_FALSE(layOutText("Продолжить", {.size = size + 1}, {.max = box.max}).fits);
  EXPECT_EQ(layOutText("Go", {}, box).size, 100);
}

TEST_F(TextTest, RichTextColoursLettersAndTakesNoRoom) {
  const TextLayout layout = layOutText("a<color=#FF0000>b</color>c", {.richText = true}, {});
  ASSERT_EQ(layout.letters.size(), 3U);
  EXPECT_EQ(layout.letters[1].color, rgb(0xFF0000));
  EXPECT_EQ(layout.letters[2].color, Color(1));
}

TEST_F(DrawnUiTest, LatinAndCyrillicAreDrawnWithTheirOutline) {
  auto& text = addRect(addCanvas(), whole).add<Text>();
  text.style = {.size = 300, .outline = 0.08F, .outlineColor = rgb(0xFF0000)};
  std::set<int> inks;
  // The last is a letter that the font lacks: neither alphabet may look like it.
  for (const char* letter : {"R", "Ж", "\u4E2D"}) {
    text.text = letter;
    const Picture picture = graphics().capture();
    // The set merges equal counts, so three entries at the end mean that the three shapes all
    // differ in white area.
    inks.insert(countPixels(picture, white));
    EXPECT_GT(countPixels(picture, red), 1000) << letter;
  }
  EXPECT_EQ(inks.size(), 3U);
}

TEST_F(DrawnUiTest, TextStaysWholeWhenTheAtlasBeginsANewPage) {
  Object& canvas = addCanvas();
  addRect(canvas, {.position = {0, 700}, .sizeDelta = Vec2(900)}).add<Text>().text = "Still here";
  const Picture before = graphics().capture();
  auto& filler = addRect(canvas, whole).add<Text>();
  filler.text = "ABCDEFGHIJKLM";
  // Thirteen big letters in ten sizes fill the atlas. Each `measure` draws one size, as the loop
  // steps the style of the text itself.
  for (filler.style.size = 560; filler.style.size < 570; ++filler.style.size) graphics().measure();
  filler.text.clear();
  EXPECT_EQ(graphics().capture().pixels, before.pixels);
}

TEST_F(DrawnUiTest, BatchingKeepsWhatOverlapsInOrder) {
  const SpritePtr redArt = pictureSprite("red", {{1, 1}, {red}});
  Object& canvas = addCanvas();
  for (const float x : {-300.0F, 0.0F, 300.0F}) {
    addRect(canvas, {.position = {x, 0}, .sizeDelta = Vec2(200)}).add<Image>();
    addRect(canvas, {.position = {x, 0}}).add<Image>(redArt);
  }
  const int separate = graphics().measure().drawCalls;
  EXPECT_EQ(countPixels(graphics().capture(), red), 3 * 50 * 50);

  // This white square covers the middle red one, so it cannot join the earlier white squares: it
  // needs one more draw call and leaves two red squares visible.
  addRect(canvas, {}).add<Image>();
  EXPECT_EQ(graphics().measure().drawCalls, separate + 1);
  EXPECT_EQ(countPixels(graphics().capture(), red), 2 * 50 * 50);
}

TEST_F(DrawnUiTest, FillsAndClipsDrawTheirShare) {
  Object& frame = addRect(addCanvas(), {.sizeDelta = Vec2(400)});
  auto& image = addRect(frame, whole).add<Image>();
  image.fillAmount = 0.25F;
  EXPECT_EQ(countPixels(graphics().capture(), white), 50 * 200);
  image.fill = Image::Fill::radial;
  EXPECT_EQ(graphics().capture().at(320, 430), white);
  // A quarter of the 200 by 200 pixel square is one quadrant of 100 by 100. The single pixel above
  // tells which quadrant it is.
  EXPECT_NEAR(countPixels(graphics().capture(), white), 100 * 100, 200);
  frame.add<RectClip>();
  image.fillAmount = 1;
  // 200 units are 100 pixels, so half of the image leaves the frame and is clipped.
  image.object().get<RectTransform>()->setAnchoredPosition({200, 0});
  EXPECT_EQ(countPixels(graphics().capture(), white), 100 * 200);
}

TEST_F(DrawnUiTest, TextInTheWorldIsAsLargeAsItsBoundsSay) {
  auto& camera = createObject("Camera").setPosition({0, 0, -10}).add<Camera>();
  camera.orthographic = true;
  camera.clear = Camera::Clear::color;
  auto& text = createObject("Text").add<TextMesh>();
  text.text = "H";
  const float height = text.bounds().size().y;
  const int ink = countPixels(graphics().capture(), white);
  text.characterSize = 0.5F;
  EXPECT_FLOAT_EQ(text.bounds().size().y, height / 2);
  EXPECT_GT(ink, 10'000);
  // Half the character size means a quarter of the area, with a tenth of that allowed for edges.
  EXPECT_NEAR(countPixels(graphics().capture(), white), ink / 4.0, ink / 40.0);
}

}  // namespace
}  // namespace trevant
