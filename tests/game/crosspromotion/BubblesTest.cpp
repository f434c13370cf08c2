/*
 * Plays the bubble view with simulated touches and checks how bubbles dock, come free, bounce, pop
 * and open their page. Each test of the view calls open(), which lists the games, waits for their
 * pictures and only then stops game time. The helpers newest(), pixelOf() and tap() go through the
 * view that open() stores, so they cannot be used before it. The last test needs no view: it puts
 * two bodies under an UnscaledPhysicsController and reads the messages a logging component
 * collected.
 */
#include "PromotionFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Display.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "game/crosspromotion/bubbles/BackgroundController.h"
#include "game/crosspromotion/bubbles/BubbleCPView.h"
#include "game/crosspromotion/bubbles/UnscaledPhysicsController.h"
#include "platform/RemoteConfig.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

using testing::ElementsAre;

/// Everything here happens at time scale 0.
class BubblesTest : public PromotionFixture {
 protected:
  // The switch and the games have to be in place before the manager starts. Waiting for as many
  // pictures as games lets the view find them all, and the final 1.1 seconds bring the first
  // bubble to its dock. With the switch off the view is still made.
  void open(int games, bool switchedOn = true) {
    remoteConfig().setDefaults({{"crosspromo_bubble_enabled", switchedOn}}, [] {});
    for (int game = 0; game < games; ++game) promote(std::to_string(game));
    startManager(games);
    gameTime().scale = 0;
    view = manager().InstantiateAd()->object().get<BubbleCPView>();
    seconds(1.1);
  }

  Handle<BubbleController> newest() const { return view->bubblesInstances.back(); }
  Vec2 pixelOf(const Object& object) const { return view->camera()->worldToScreen(object.position()); }
  void tap(const Object& object) { driver.tapAt(pixelOf(object)); }

  // The handle is taken before the tap, since 2.5 seconds later the next game's bubble may have
  // docked and newest() would return that one.
  Handle<BubbleController> setFree() {
    const auto bubble = newest();
    tap(bubble->object());
    seconds(2.5);
    return bubble;
  }

  // The physics body and the bubble each hold a velocity, so both get the same one; leaving it out
  // stops the bubble.
  static void placeAt(BubbleController& bubble, Vec2 position, Vec2 velocity = {}) {
    bubble.object().setPosition(Vec3(position, 0));
    bubble.physicsObject()->velocity = bubble.velocity = Vec3(velocity, 0);
  }

  Handle<BubbleCPView> view;
};

TEST_F(BubblesTest, WithTheSwitchOffTheViewStaysEmpty) {
  open(1, false);
  EXPECT_THAT(view->bubblesInstances, ElementsAre());
  EXPECT_FALSE(manager().ExistAdsShown());
  EXPECT_FALSE(manager().InstantiateAd());
  EXPECT_FALSE(hitTest(Vec2(display().size) / 2.0F));
}

TEST_F(BubblesTest, ABubbleFliesInIsSetFreePopsAndOpensItsPageOnce) {
  open(3);
  const auto bubble = newest();
  EXPECT_GT(view->camera()->worldToScreen(view->GetDockPositionInstantiate()).x, display().size.x + 60);
  EXPECT_LT(glm::distance(bubble->object().position(), view->GetDockPositionFinal()), 0.001F);
  EXPECT_EQ(view->m_QuantityPopupText->text, "3");
  EXPECT_FALSE(manager().ExistAdsShown());

  setFree();
  EXPECT_FALSE(bubble->docked() || bubble->m_Popped);
  EXPECT_FLOAT_EQ(bubble->object().localScale().x, view->m_BubbleFinalScale);
  EXPECT_FLOAT_EQ(view->m_Background->image->color.a, 0.6F);
  EXPECT_EQ(view->m_QuantityPopupText->text, "2");
  EXPECT_EQ(newest()->crossPromotionAd->url(), pageOf("1"));

  placeAt(*bubble, {-1, 2});
  tap(bubble->object());
  // The second tap meets a bubble that is already popping and must not open the page again.
  tap(bubble->object());
  seconds(0.9);
  EXPECT_TRUE(bubble->animator->isCurrent("FaceOut"));
  EXPECT_THAT(openedPages(), ElementsAre());
  seconds(1.5);
  EXPECT_THAT(openedPages(), ElementsAre(pageOf("0")));
  EXPECT_FALSE(bubble);
  EXPECT_EQ(view->m_Background->image->color.a, 0);
}

TEST_F(BubblesTest, ALongPressOnADockedBubblePopsItAtTheRelease) {
  open(1);
  const Vec2 pixel = pixelOf(newest()->object());
  // Held for half a second, a docked bubble pops without being set free first, where the short tap
  // in setFree() only undocks it.
  input().feedTouch(0, TouchPhase::began, pixel);
  seconds(0.5);
  input().feedTouch(0, TouchPhase::ended, pixel);
  seconds(1.2);
  EXPECT_THAT(openedPages(), ElementsAre(pageOf("0")));
}

TEST_F(BubblesTest, ADraggedBubbleFollowsAndDoesNotPop) {
  open(1);
  const auto bubble = setFree();
  placeAt(*bubble, {0, 0});
  driver.dragFrom(pixelOf(bubble->object()), {0, 200});
  seconds(1);
  EXPECT_GT(bubble->object().position().y, 1.5F);
  EXPECT_FALSE(bubble->m_Popped);
}

TEST_F(BubblesTest, EveryWallSendsABubbleBackAtSixTenthsOfItsSpeed) {
  open(1);
  const auto bubble = setFree();
  // Without drag the bubble keeps its speed of 5 up to the wall, so the rebound can be compared
  // with a fixed number.
  bubble->m_Drag = 0;
  for (const Vec2 direction : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    placeAt(*bubble, {0, 0}, direction * 5.0F);
    ASSERT_TRUE(runUntil([&] { return glm::dot(Vec2(bubble->velocity), direction) < 0; }, 2));
    // The dot product is the speed along the way the bubble was sent: 5 going out and 5 * 0.6 = 3
    // coming back, hence -3.
    EXPECT_NEAR(glm::dot(Vec2(bubble->velocity), direction), -3, 0.15F);
    seconds(0.3);
  }
}

TEST_F(BubblesTest, TwoBubblesBounceOffEachOtherAndOverlappingOnesPart) {
  open(2);
  const auto upper = setFree();
  placeAt(*upper, {-1, 3});
  const auto lower = setFree();
  upper->m_Drag = lower->m_Drag = 0;
  placeAt(*upper, {0, 2}, {0, -2});
  placeAt(*lower, {0, -2}, {0, 2});
  ASSERT_TRUE(runUntil([&] { return upper->velocity.y > 0; }, 2));
  // Bubbles meeting head-on swap their speeds without loss: -2 becomes 2 and 2 becomes -2, unlike
  // the six tenths left by a wall.
  EXPECT_NEAR(upper->velocity.y, 2, 0.1F);
  EXPECT_NEAR(lower->velocity.y, -2, 0.1F);

  seconds(0.3);
  placeAt(*upper, {0, 0.3F});
  placeAt(*lower, {0, -0.3F});
  frames(5);
  // Overlap shows in the animator, which runs at speed 15 while the two are being parted and
  // returns to 1 afterwards.
  EXPECT_EQ(upper->animator->speed, 15);
  EXPECT_TRUE(runUntil([&] { return upper->animator->speed == 1; }, 2));
}

TEST_F(BubblesTest, ABubbleOutsideTheViewIsPulledBack) {
  open(1);
  const auto bubble = setFree();
  placeAt(*bubble, {-6, 1});
  seconds(8);
  EXPECT_LT(std::abs(bubble->object().position().x), 2);
}

TEST_F(BubblesTest, ClosingADockedBubbleBringsTheNextAndTheLastEndsTheSequence) {
  open(2);
  for (const std::string game : {"0", "1"}) {
    EXPECT_EQ(newest()->crossPromotionAd->url(), pageOf(game));
    tap(*newest()->object().findDeep("CloseButton"));
    seconds(2.2);
  }
  EXPECT_THAT(view->bubblesInstances, ElementsAre());
  EXPECT_FALSE(view->m_QuantityPopup->active());
  EXPECT_THAT(openedPages(), ElementsAre());
}

TEST_F(BubblesTest, TheInformationPanelCoversTheBubblesAndTheBackgroundSendsThemAway) {
  open(1);
  const auto bubble = setFree();
  placeAt(*bubble, {0, 0});
  tap(*bubble->object().findDeep("InfoButton"));
  driver.tap("InfoPanel/Close");
  seconds(1.5);
  EXPECT_FALSE(Driver::find("InfoPanel"));
  ASSERT_TRUE(bubble);

  driver.tapAt({20, 20});
  // After the tap on the background the ads count as gone at once, although the bubble stays in
  // activeBubbles until it has faded.
  EXPECT_FALSE(manager().ExistAdsShown());
  // Pressed while it fades, it must not leave the menu dimmed when it has gone.
  driver.dragFrom(pixelOf(bubble->object()), {0, 10});
  EXPECT_THAT(view->activeBubbles, ElementsAre(bubble));
  seconds(2.5);
  EXPECT_FALSE(bubble);
  EXPECT_FALSE(manager().ExistAdsShown());
  EXPECT_FALSE(hitTest({20, 20}));
}

TEST_F(BubblesTest, AnAnswerForAViewThatIsGoneIsDropped) {
  const auto game = list("late");
  open(0);
  // Nothing is served at the picture's address until the view has gone, so the answer cannot
  // arrive earlier.
  manager().DestroyAd();
  server.serve("/late", pngOf({8, 8}));
  ASSERT_TRUE(runUntil([&] { return game->isAvailable(); }));
  frames(2);
  EXPECT_FALSE(findOfType<BubbleController>());
}

class ContactLog final : public Component {
 public:
  ContactLog() {
    for (const std::string kind : {"Enter", "Stay", "Exit"}) {
      onMessage<UnscaledCollision>("OnUnscaledCollision" + kind, [this, kind](const UnscaledCollision& contact) {
        kinds.push_back(kind);
        last = contact;
      });
    }
  }
  std::vector<std::string> kinds;
  UnscaledCollision last;
};

using UnscaledPhysicsTest = EngineTest;

TEST_F(UnscaledPhysicsTest, ACircleIsToldOfABoxFromBeginningToEndAndTheBoxOfNothing) {
  createObject("Controller").add<UnscaledPhysicsController>().Init();
  Object& circle = createObject("Circle");
  Object& box = createObject("Box").setPosition({0.8F, 0, 0});
  circle.add<CircleCollider2D>();
  box.add<BoxCollider2D>();
  for (Object* body : {&circle, &box}) {
    body->add<UnscaledPhysicsObject>();
    body->add<ContactLog>();
  }
  frames(3);
  box.translate({5, 0, 0});
  frames(2);
  const auto log = circle.get<ContactLog>();
  EXPECT_THAT(log->kinds, ElementsAre("Enter", "Stay", "Stay", "Exit"));
  EXPECT_EQ(log->last.normal, axis::left);
  // The last contact is the Exit, and its time covers four frames, as many as there were messages:
  // one Enter, two Stay and one Exit.
  EXPECT_NEAR(log->last.collisionTime(), 4 * frameSeconds, 0.001);
  EXPECT_THAT(box.get<ContactLog>()->kinds, ElementsAre());
}

}  // namespace
}  // namespace trevant::PnLib::CrossPromotion
