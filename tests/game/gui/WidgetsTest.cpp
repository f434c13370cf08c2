/*
 * Drives small interface components through simulated time and touches, and checks the colours,
 * sizes and texts they leave behind. The tests set up objects, let frames or seconds pass, and
 * read the result from the sprite, image or text that the component works on. Stopping the game
 * time shows which effects depend on it. The last test needs no engine and checks only the order
 * of a list.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/gui/CountUp.h"
#include "game/gui/missions/MissionTexts.h"
#include "game/gui/widgets/ButtonEffect.h"
#include "game/gui/widgets/FadeEffect.h"
#include "game/gui/widgets/MultiGraphicButton.h"
#include "game/gui/widgets/TextWidgets.h"
#include "game/gui/widgets/Transparent.h"
#include "support/EngineTest.h"

namespace trevant {
namespace {

class WidgetsTest : public EngineTest {
 protected:
  static Camera& addCamera() {
    auto& camera = createObject("Gui Camera").setTag("MainCamera").setPosition({0, 0, -10}).add<Camera>();
    camera.orthographic = true;
    return camera;
  }
  static SpriteRenderer& addSprite(Object& object) {
    return object.add<SpriteRenderer>(pictureSprite("dot", {{1, 1}, {Pixel(255)}}));
  }
  // Feeds one finger at the middle of the screen, where an object at the origin is seen, and runs
  // a frame so that components notice it.
  void touch(TouchPhase phase) {
    input().feedTouch(0, phase, {270, 480});
    frames(1);
  }
};

TEST_F(WidgetsTest, ANewFadeEndsTheOldOneWithoutItsCallback) {
  Object& object = createObject("Fade");
  auto& fade = object.add<FadeEffect>();
  const auto sheet = fade._sprite = object.add<Image>();
  std::string log;
  fade.FadeOut([&] { log += "out "; });
  seconds(1);
  EXPECT_NEAR(sheet->color.a, 0.5F, 0.02F);
  // The first fade is half done here, so its callback must be dropped. The new callback starts a
  // third fade from within the end of the second, which must not be cancelled by that ending.
  fade.FadeIn([&] {
    log += "in ";
    fade.FadeOut([&] { log += "again"; });
  });
  // Two fades of 2 seconds each take 4, and the rest is a margin for frame steps.
  seconds(4.2);
  EXPECT_EQ(log, "in again");
  EXPECT_EQ(sheet->color.a, 0);
}

TEST_F(WidgetsTest, AWorldButtonDarkensUnderAFingerUnlessSomethingIsInFront) {
  addCamera();
  Object& object = createObject("Button");
  object.add<BoxCollider>(Box{});
  const SpriteRenderer& sprite = addSprite(object);
  // The button reacts only to colliders on its layers, so the test admits all of them.
  object.add<ButtonEffect>()._layer = allLayers;

  touch(TouchPhase::began);
  EXPECT_EQ(sprite.tint.r, 0.5F);
  touch(TouchPhase::ended);
  seconds(0.25);
  EXPECT_NEAR(sprite.tint.r, 0.75F, 0.03F);
  // With the game time stopped, the remaining way from 0.75 back to 1 must not hang: it is
  // completed within two frames.
  gameTime().scale = 0;
  frames(2);
  EXPECT_EQ(sprite.tint.r, 1);

  // The camera is at z = -10, so a box at -3 lies between it and the button at 0 and takes the
  // touch.
  createObject("Cover").setPosition({0, 0, -3}).add<BoxCollider>(Box{});
  touch(TouchPhase::began);
  EXPECT_EQ(sprite.tint.r, 1);
}

TEST_F(WidgetsTest, AllGraphicsOfAButtonAreTintedInRealTime) {
  gameTime().scale = 0;
  auto& button = createObject("Button").add<MultiGraphicButton>();
  const auto& extra = createObject("Extra").add<Image>();
  button.m_extraGraphics = {extra.object().get<Image>()};
  button.colors.multiplier = 0.5F;
  button.setInteractable(false);
  // The game time stands still, so a tint that reaches its target here must run on real time.
  seconds(0.2);
  EXPECT_LT(glm::distance(extra.tint(), button.colors.disabled * 0.5F), 1e-4F);
}

TEST_F(WidgetsTest, LongWordsShrinkByTheirLettersNotTheirBytes) {
  Object& object = createObject("Word");
  auto& text = object.add<TextMesh>();
  text.text = "0123456789";
  auto& scaler = object.add<WordScaler>();
  scaler.m_factor = 1;
  scaler.ResizeText("01234567890123456789");
  EXPECT_EQ(text.characterSize, 0.5F);
  // Ten letters, but 20 bytes in UTF-8. Counted in bytes, the word would shrink to 10 / 20 = 0.5
  // like the digits above.
  scaler.ResizeText("Продолжить");
  EXPECT_EQ(text.characterSize, 1);
}

TEST_F(WidgetsTest, AnOutlineFollowsItsText) {
  const Camera& camera = addCamera();
  Object& object = createObject("Word");
  auto& text = object.add<TextMesh>();
  auto& outline = object.add<TextOutlineScript>();
  outline.pixelSize = 3;
  outline.FontAlpha = 0.4F;
  text.text = "Run";
  frames(1);
  ASSERT_EQ(object.childCount(), 8U);
  // The copy lies 3 pixels right of and below the text at (270, 480), hence (273, 477).
  const Object& lowerRight = object.childAt(3);
  EXPECT_EQ(lowerRight.get<TextMesh>()->text, "Run");
  EXPECT_EQ(lowerRight.get<TextMesh>()->tint, Color(0, 0, 0, 0.4F));
  EXPECT_LT(glm::distance(Vec2(camera.worldToScreen(lowerRight.position())), Vec2(273, 477)), 0.01F);
}

TEST_F(WidgetsTest, TransparencyReachesOthersOnlyThroughTheSharedMaterial) {
  const SpriteRenderer& own = addSprite(createObject("Shadow"));
  const SpriteRenderer& other = addSprite(createObject("Other"));
  auto& transparent = own.object().add<Transparent>();
  frames(1);
  transparent.Alpha = 0.3F;
  frames(1);
  // Unless the material is shared, only the sprite's own tint changes; the material that both
  // sprites use keeps its alpha of 1.
  EXPECT_EQ(std::pair(own.tint.a, other.materials[0]->color.a), std::pair(0.3F, 1.0F));
  transparent._sharedMaterial = true;
  frames(1);
  EXPECT_EQ(other.materials[0]->color.a, 0.3F);
}

TEST_F(WidgetsTest, ACountTakesItsTimeAndEndsExactly) {
  std::vector<int> shown;
  createObject("Count").add<Component>().startRoutine(
      countUp(0.5F, [&](float fraction) { shown.push_back(countedValue(150, 300, fraction)); }));
  seconds(1);
  EXPECT_NEAR(shown.back(), 225, 3);
  seconds(1.1);
  EXPECT_EQ(std::pair(shown.front(), shown.back()), std::pair(150, 300));
  // 2.5 is shown as 2.
  EXPECT_EQ(countedValue(0, 5, 0.5F), 2);
  EXPECT_EQ(groupedNumber(1234567) + " " + groupedNumber(-1234), "1.234.567 -1234");
}

TEST(MissionHistoryTest, IsNewestFirstByNumberWithEachStepBesideItsLastMission) {
  std::vector<Mission> missions;
  // Compared as text, "998" would come after "1001"; the history must compare numbers.
  for (const int order : {1000, 998, 1001, 999, 997})
    missions.push_back({.Id = std::to_string(order), .CompletedOrder = order});
  // Quantities add up from the oldest mission: step a ends with the first, 997, and step b with
  // the fourth, 1000. The fifth, 1001, belongs to no finished step.
  const std::vector<MissionReward> steps{{.Id = "a", .MissionQuantity = 1}, {.Id = "b", .MissionQuantity = 3}};
  std::vector<std::string> ids;
  for (const auto& entry : missionTexts::history(missions, steps)) {
    ids.push_back(std::visit([](const auto& either) { return either.Id; }, entry));
  }
  EXPECT_THAT(ids, testing::ElementsAre("1001", "b", "1000", "999", "998", "a", "997"));
}

}  // namespace
}  // namespace trevant
