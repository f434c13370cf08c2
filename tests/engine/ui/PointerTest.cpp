/*
 * Plays taps, drags and back key releases through the driver and checks who receives them. Buttons
 * report through the fixture's shared click count, back keys through a counting component placed
 * on each canvas root. Sorting order, canvas flags and clipping decide the receiver, so each test
 * arranges overlapping canvases or views first and acts afterwards. Scrolling tests let time pass
 * after a drag, because the content settles over several frames.
 */
#include "UiTest.h"
#include "engine/ui/Scrolling.h"

namespace trevant {
namespace {

using PointerTest = UiTest;

// Counts the releases granted to its own object and then runs `then`, which lets a test close or
// open a screen in the middle of an update.
class BackKeyCounter final : public Component {
 public:
  int presses = 0;
  std::function<void()> then;

  void update() override {
    if (!backKeyReleased(*this)) return;
    ++presses;
    if (then) then();
  }
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnAnInteractableButton) {
  Button& button = addButton(addCanvas(), {});
  driver.tapAt(middle);
  EXPECT_EQ(clicks, 1);
  // The button is 50 pixels wide, so 40 from its centre is a miss. The two drags then cover
  // leaving the button before release and entering it only after the press.
  driver.tapAt(middle + Vec2(40, 0));
  driver.dragFrom(middle, {120, 0});
  driver.dragFrom(middle + Vec2(120, 0), {-120, 0});
  button.setInteractable(false);
  driver.tapAt(middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, WhatLiesOnTopTakesTheTouch) {
  // The upper canvas is created first, so the hit shows that sorting order counts and not the
  // order of creation.
  Object& above = addCanvas(1);
  Object& cover = addTarget(above, whole);
  Object& below = addCanvas(0);
  Object& button = addButton(below, {}).object();
  EXPECT_EQ(hitTest(middle), Handle<Object>(cover));

  above.add<CanvasGroup>().blocksPointer = false;
  EXPECT_EQ(hitTest(middle), Handle<Object>(button));
  below.get<Canvas>()->receivesPointer = false;
  EXPECT_FALSE(hitTest(middle));
}

TEST_F(PointerTest, ACanvasThatHoldsTheGameStopsTimeAndAllOtherInput) {
  Object& game = addCanvas();
  addButton(game, {});
  const auto& gameKeys = game.add<BackKeyCounter>();
  Object& system = addCanvas(100);
  system.get<Canvas>()->holdsGame = true;
  const auto& systemKeys = system.add<BackKeyCounter>();
  frames(1);

  const double before = gameTime().now();
  driver.tapAt(middle);
  driver.back();
  EXPECT_EQ(gameTime().now(), before);
  // One sum covers both the button and the key counter beneath, as neither number can be negative.
  EXPECT_EQ(clicks + gameKeys.presses, 0);
  EXPECT_EQ(systemKeys.presses, 1);

  destroy(system);
  frames(1);
  driver.tapAt(middle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, OneBackKeyReleaseReachesOnlyTheScreenOnTop) {
  const auto addScreen = [](int order) -> BackKeyCounter& {
    Object& root = addCanvas(order);
    root.get<Canvas>()->screen = true;
    return root.add<BackKeyCounter>();
  };
  // The pop-up is older, so it closes before the screen beneath takes its turn.
  BackKeyCounter& popUp = addScreen(2);
  popUp.then = [&popUp] { popUp.object().setActive(false); };
  BackKeyCounter& menu = addScreen(1);
  Handle<BackKeyCounter> opened;
  menu.then = [&] { opened = addScreen(3); };

  driver.back();
  EXPECT_EQ(std::pair(popUp.presses, menu.presses), std::pair(1, 0));
  driver.back();
  // The screen opened by this release gets two frames in which it could wrongly count the same
  // release.
  frames(2);
  EXPECT_EQ(std::pair(menu.presses, opened->presses), std::pair(1, 0));
}

TEST_F(PointerTest, AListScrollsClipsAndSpringsBackWithoutClicking) {
  Object& view = addTarget(addCanvas(), {.sizeDelta = {400, 400}});
  view.add<RectClip>();
  Object& content = addRect(view, {{0, 1}, {1, 1}, {0.5F, 1}, {}, {0, 1000}});
  addButton(content, whole);
  const auto position = view.add<ScrollList>().content = content.get<RectTransform>();
  // The content reaches down to 580 - 500 = 80, so y = 330 is on the button but outside the view,
  // which ends at 380.
  EXPECT_FALSE(hitTest(middle - Vec2(0, 150)));

  // 400 pixels are 800 units, beyond the furthest rest position of 1000 - 400 = 600, so the list
  // has to spring back.
  driver.dragFrom(middle, {0, 400});
  seconds(2);
  EXPECT_NEAR(position->anchoredPosition().y, 600, 0.1F);
  driver.dragFrom(middle, {0, -450});
  seconds(2);
  EXPECT_NEAR(position->anchoredPosition().y, 0, 0.1F);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ACarouselSnapsToAPageEvenWhileTimeStandsStill) {
  gameTime().scale = 0;
  Object& view = addTarget(addCanvas(), whole);
  auto& carousel = view.add<Carousel>();
  carousel.content = addRect(view, {});
  for (int i = 0; i < 4; ++i) carousel.addPage(addRect(view, {}, "Page"));
  std::vector<int> changes;
  carousel.onPageChanged.connect(carousel, [&](int page) { changes.push_back(page); });

  // Too short a drag to turn the page, so it must add nothing to `changes`.
  driver.dragFrom(middle, {-20, 0});
  seconds(1);
  driver.dragFrom(middle, {-110, 0});
  seconds(1);
  EXPECT_NEAR(carousel.content->childAt(1).get<RectTransform>()->screenRect().center().x, middle.x, 0.1F);
  // Both calls together may report page 3 only once, and they must do so without a frame in
  // between.
  carousel.goToPage(99);
  carousel.goToPage(3);
  EXPECT_THAT(changes, testing::ElementsAre(1, 3));
}

}  // namespace
}  // namespace trevant
