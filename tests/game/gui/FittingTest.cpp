/*
 * Checks how groups, cameras, labels and list items adapt to the display. Each test builds its
 * objects in code, runs a frame so that the components do their work, and compares the resulting
 * scales, positions or sizes with numbers worked out from a display of 500 by 1000 or, in one
 * test, 720 by 1280.
 */
#include "engine/core/Display.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/layout/GuiScaler.h"
#include "game/gui/layout/ScaleItemCenter.h"
#include "game/gui/layout/ScreenFitting.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

/// The camera sees 5 by 10 units around (100, 0).
class FittingTest : public EngineTest {
 protected:
  FittingTest() { options.size = {500, 1000}; }

  static Camera& addCamera() {
    auto& camera = createObject("Gui Camera").setPosition({100, 0, -10}).add<Camera>();
    camera.orthographic = true;
    return camera;
  }
  // Returns the group, not the new sprite, so that calls can be nested to put several sprites
  // under one group.
  static Object& addSprite(Object& group, Vec2 size, std::string name = "Sprite") {
    group.child(std::move(name)).add<SpriteRenderer>(pictureSprite("dot", {{1, 1}, {Pixel(255)}})).size = size;
    return group;
  }
  static void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3F) << actual.x << " " << actual.y << " " << actual.z;
  }
};

TEST_F(FittingTest, GroupsShrinkStretchOrShareTheirScale) {
  addCamera();
  const auto group = [](Vec2 size) -> Object& { return addSprite(createObject("Group"), size); };
  // The 100 by 100 child must not count in the measuring: the 10 by 5 sprite alone gives min(5 /
  // 10, 5 / 5) = 0.5.
  Object& large = addSprite(group({10, 5}), Vec2(100), "IgnoreForResize");
  Object& small = group({1, 1});
  Object& stretched = group({1, 1});
  Object& sharing = group({1, 1});
  Object& tightest = group({20, 1});
  Object& solid = createObject("Solid");
  solid.add<BoxCollider>(Box{.size = {10, 1, 1}});
  // Covers 5 by 5 units, from (97.5, -5) to (102.5, 0), hence the corners expected below.
  const RectDefinition lowerHalf{{0, 0}, {1, 0.5F}};
  createObject("Scaler").add<GuiScaler>().GuiComponents = {
      {large, false, lowerHalf, PivotPosition::TopLeft},
      {small, false, lowerHalf, PivotPosition::BottomRight},
      {stretched, true, {{0, 0}, {0.4F, 1}}, PivotPosition::MiddleCenter},
      {sharing, false, lowerHalf, PivotPosition::TopLeft, true},
      {tightest, false, lowerHalf, PivotPosition::TopLeft, true},
      {solid, false, lowerHalf},
  };
  frames(1);

  expectNear(large.position(), {97.5F, 0, 0});
  expectNear(small.position(), {102.5F, -5, 0});
  expectNear(large.localScale(), {0.5F, 0.5F, 1});
  expectNear(small.localScale(), Vec3(1));
  expectNear(stretched.localScale(), {2, 10, 1});
  // Groups with the last flag set share the smallest scale among them, here 5 / 20 from the
  // tightest.
  expectNear(sharing.localScale(), {0.25F, 0.25F, 1});
  expectNear(solid.localScale(), {0.5F, 5, 1});
}

TEST_F(FittingTest, TheCameraFollowsItsScaleMode) {
  using Mode = FixResolution::ScaleMode;
  // The display's aspect is 0.5, so a size of 5 becomes 5 * virtualRatio / 0.5, that is 2.5 or
  // 7.5. In the fit rows the size grows to 7.5 but does not drop to 2.5.
  for (const auto& [mode, virtualRatio, size, aspect] : {std::tuple{Mode::stretch, 0.75F, 5.0F, 0.75F},
                                                         {Mode::crop, 0.25F, 2.5F, 0.5F},
                                                         {Mode::fit, 0.25F, 5.0F, 0.5F},
                                                         {Mode::fit, 0.75F, 7.5F, 0.5F}}) {
    Camera& camera = addCamera();
    auto& fix = camera.object().add<FixResolution>();
    fix.scaleMode = mode;
    fix.virtualAspectRatio = virtualRatio;
    frames(1);
    EXPECT_EQ(std::pair(camera.orthographicSize, camera.aspect()), std::pair(size, aspect));
  }
}

TEST_F(FittingTest, InsetsAndTextGrowWithTheDisplay) {
  display().size = {720, 1280};
  Object& label = createObject("Label");
  const auto& rect = label.add<RectTransform>();
  const auto& text = label.add<Text>();
  label.add<TextScalerFactor>().size = 40;
  // The insets scale with the display: 100 * 720 / 1440 = 50 and 30 * 1280 / 640 = 60, both taken
  // off the size.
  label.add<RectTransformPositionFactor>().factor = {1440, 640, 100, 30};
  frames(1);
  EXPECT_EQ(text.style.size, 26);
  EXPECT_EQ(rect.sizeDelta(), Vec2(-50, -60));
}

TEST_F(FittingTest, ListItemsGrowTowardsTheMiddle) {
  Object& list = createObject("List");
  for (const float x : {0.0F, -5.0F, 10.0F}) list.child("Item", {x, 0, 0}).child("Art");
  list.child("Item without art");
  auto& scaler = list.add<TQ::GUI::ScaleItemCenter>();
  scaler.m_content = list;
  scaler.nameObject = "Art";
  scaler.m_scaleCenter = Vec3(2);
  frames(1);
  // Distances of 0, 5 and 10 from the middle give 2, 1.5 and 1, on either side.
  for (std::size_t i = 0; const float scale : {2.0F, 1.5F, 1.0F}) {
    expectNear(list.childAt(i++).childAt(0).localScale(), Vec3(scale));
  }
}

}  // namespace
}  // namespace trevant
