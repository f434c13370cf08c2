/*
 * Builds small canvases and cameras, lets frames run, and compares the resulting screen rectangles
 * with pixel values worked out by hand. The numbers agree with one scale for both axes, the
 * smaller of display width over 1080 and display height over 1920. Tests that resize the display
 * or hide a child run a frame before measuring again, while the slider's fill is measured straight
 * after its value is set.
 */
#include "UiTest.h"
#include "engine/core/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Scrolling.h"
#include "engine/ui/Slider.h"

namespace trevant {
namespace {

using LayoutTest = UiTest;

// The errors of both corners are added, so together they must stay below a tenth of a pixel.
void expectRect(const Object& object, Vec2 min, Vec2 max) {
  const Rect rect = object.get<RectTransform>()->screenRect();
  EXPECT_LT(glm::distance(rect.min, min) + glm::distance(rect.max, max), 0.1F)
      << rect.min.x << "," << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
}

TEST_F(LayoutTest, AnchorsHoldOnEveryDisplay) {
  Object& canvas = addCanvas();
  // At half a pixel to a unit, the right edge lies at 540 - 10 = 530 and the left one at 530 - 100
  // = 430.
  const Object& corner = addRect(canvas, {{1, 1}, {1, 1}, {1, 1}, {-20, -40}, {200, 100}});
  const Object& band = addRect(canvas, {{0, 0}, {1, 0}, {0.5F, 0}, {}, {-80, 100}});
  expectRect(corner, {430, 890}, {530, 940});
  expectRect(band, {20, 0}, {520, 50});

  display().size = {1080, 2400};
  frames(1);
  expectRect(corner, {860, 2260}, {1060, 2360});

  // Height is now the tighter side, 960 / 1920 = 0.5 against 720 / 1080, so the margins stay at 20
  // pixels and the band widens to 680.
  display().size = {720, 960};
  frames(1);
  expectRect(band, {20, 0}, {700, 50});
}

TEST_F(LayoutTest, MovingTheObjectMovesItsAnchoredPosition) {
  Object& canvas = addCanvas();
  Object& corner = addRect(canvas, {{0, 1}, {0, 1}, Vec2(0.5F), {100, -100}, Vec2(40)});
  corner.setLocalPosition(corner.localPosition() + Vec3(50, 0, 0));
  display().size = {540, 1200};
  frames(1);
  EXPECT_EQ(corner.get<RectTransform>()->anchoredPosition(), Vec2(150, -100));
  expectRect(corner, {65, 1140}, {85, 1160});
}

TEST_F(LayoutTest, ACanvasLinesUpWithItsCamera) {
  auto& camera = createObject("Camera").setPosition({30, 4, -10}).add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 8;
  Object& canvas = addCanvas();
  canvas.get<Canvas>()->worldCamera = camera;
  const Object& spot = addRect(canvas, {.position = {200, -400}});
  frames(1);
  EXPECT_LT(glm::distance(Vec2(camera.worldToScreen(spot.position())), middle + Vec2(100, -200)), 0.1F);
}

TEST_F(LayoutTest, APerspectiveViewSpansItsFieldOfViewFromBottomToTopWithXToTheRight) {
  auto& camera = createObject("Camera").setPosition({0, 0, 50}).add<Camera>();
  camera.fieldOfView = 90;
  // Ten ahead the view is 20 high and, on 540 by 960, 11.25 wide.
  constexpr float halfWidth = 5.625F;
  EXPECT_LT(glm::distance(camera.worldToScreen({0, 10, 60}), Vec3(270, 960, 10)), 0.01F);
  EXPECT_LT(glm::distance(camera.worldToScreen({-halfWidth, -10, 60}), Vec3(0, 0, 10)), 0.01F);
  EXPECT_LT(glm::distance(camera.screenRay({540, 480}).direction, glm::normalize(Vec3(halfWidth, 0, 10))), 1e-4F);
}

TEST_F(LayoutTest, AStackSkipsHiddenChildrenAndSizesItself) {
  Object& stack = addRect(addCanvas(), {{0.5F, 1}, {0.5F, 1}, {0.5F, 1}, {}, {200, 0}});
  stack.add<StackLayout>().spacing = 20;
  addRect(stack, {});
  Object& second = addRect(stack, {});
  const Object& third = addRect(stack, {});
  frames(1);
  // Two children and two gaps above take 2 * (100 + 20) = 240 units, or 120 pixels, which puts the
  // top at 960 - 120 = 840.
  expectRect(third, {245, 790}, {295, 840});
  second.setActive(false);
  frames(1);
  expectRect(third, {245, 850}, {295, 900});
  EXPECT_EQ(stack.get<RectTransform>()->sizeDelta().y, 220);
}

TEST_F(LayoutTest, ASliderFillsItsShareAndFollowsAFingerOnlyWhenInteractable) {
  Object& track = addTarget(addCanvas(), {.sizeDelta = {400, 40}});
  const Object& fill = addRect(track, whole);
  auto& slider = track.add<Slider>();
  slider.fill = fill.get<RectTransform>();
  slider.setValue(0.25F);
  expectRect(fill, {170, 470}, {220, 490});
  slider.setValue(7);
  // The slider is not interactable yet: had it followed this tap, its value would be 0.5 instead
  // of the clamped 1.
  driver.tapAt(middle);
  EXPECT_EQ(slider.value(), 1);
  slider.interactable = true;
  // The track spans 170 to 370 and the finger ends at 320, hence (320 - 170) / 200 = 0.75.
  driver.dragFrom(middle, {50, 0});
  EXPECT_NEAR(slider.value(), 0.75F, 0.01F);
}

}  // namespace
}  // namespace trevant
