/*
 * Opens screens that these tests create themselves from their templates, since no step in the
 * menus leads to them here. Each test puts one on the stage, works its buttons or calls its
 * methods, and checks the result after a frame or a short wait. The debug overlay is also checked
 * across a launch, because it remembers its settings.
 */
#include "MenuJourney.h"
#include "content/screens/debug/DebugScreens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/gui/debug/DebugGui.h"
#include "game/gui/debug/GuiAgeAndGender.h"
#include "game/gui/debug/SocialRows.h"
#include "game/progress/base/Debug2.h"

namespace trevant {
namespace {

class UnopenedScreens : public MenuJourney {
 protected:
  void pressDebug(std::string_view button) {
    // The overlay has a camera of its own, so the button's place in the world is turned into a
    // screen point through that camera before tapping.
    const Vec3 middle = Driver::find(button)->find("Plate")->position();
    driver.tapAt(DebugGui::Instance()->_camera->worldToScreen(middle));
    frames(1);
  }
};

TEST_F(UnopenedScreens, TheDebugOverlayStopsTimeAndRemembersItsLog) {
  reachMenu();
  const Handle<Object> first = instantiate(screens::debugOverlay());
  const Handle<Object> second = instantiate(screens::debugOverlay());
  frames(2);
  // Of two overlays only the first survives, the second having removed itself within the two
  // frames.
  EXPECT_TRUE(first && !second);
  // An odd scale shows that closing the menu restores the value from before and does not simply
  // set 1.
  gameTime().scale = 0.7F;
  pressDebug("btnMenu");
  EXPECT_EQ(gameTime().scale, 0);
  DebugWrapper::Debug2::Log("hello");
  // Two steps up and one down leave the text one step larger than at first, so the size compared
  // after the launch differs from the default.
  for (const char* button : {"btnShow", "btnSize+", "btnSize+", "btnSize-", "btnCoins", "btnMenu"}) pressDebug(button);
  EXPECT_EQ(gameTime().scale, 0.7F);
  EXPECT_EQ(coins(), 500000);
  EXPECT_THAT(DebugGui::Instance()->_text->text, testing::HasSubstr("hello"));
  const float size = DebugGui::Instance()->_text->object().localScale().x;

  launch();
  frames(1);
  instantiate(screens::debugOverlay());
  frames(2);
  EXPECT_TRUE(DebugGui::Instance()->_text->object().active());
  EXPECT_FLOAT_EQ(DebugGui::Instance()->_text->object().localScale().x, size);
}

TEST_F(UnopenedScreens, TheAchievementsListHasARowForEachAndLeadsToTheMenu) {
  reachMenu();
  instantiate(screens::achievementsList());
  play("wait 0.5");
  EXPECT_EQ(findAllByName("Achievement(Clone)").size(), 5U);
  EXPECT_TRUE(shows("Marathon"));
  play("back\ngone GuiAchievements 1\nuntil GuiMainMenu 1");
}

TEST_F(UnopenedScreens, TheFormNeedsAPlausibleAgeAndAGender) {
  frames(1);
  const auto form = instantiate(screens::ageAndGenderForm()).get<GuiAgeAndGender>();
  play("tap Older");
  // The age alone is not enough, and the gender chosen next completes the form.
  EXPECT_FALSE(form->AcceptButton->interactable());
  play("tap OnFemale");
  EXPECT_TRUE(form->AcceptButton->interactable());
  // Only 35 passes: 0 and 120 lie outside the accepted range, and "35x" shows that the whole text
  // has to be a number.
  for (const std::string_view age : {"0", "120", "35", "abc", "35x", ""}) {
    form->OnAgeSet(age);
    EXPECT_EQ(form->AcceptButton->interactable(), age == "35") << age;
  }
}

TEST_F(UnopenedScreens, AGiftRowShowsItsKindAndGlidesToItsPlace) {
  frames(1);
  const auto row = instantiate(screens::socialGiftRow()).get<FBGiftItem>();
  row->setGift({.stock = 3, .surprise = eSurpriseType::boards1});
  row->TargetPos = -2;
  seconds(0.5);
  EXPECT_TRUE(row->_pictureBoards->object().active() && !row->_pictureCoins->object().active());
  EXPECT_EQ(row->_textCant->text, "3");
  // After half a second 0.43 of the way to -2 is still left, so the row is gliding and has not
  // jumped there.
  EXPECT_NEAR(row->object().localPosition().y, -1.57, 0.05);
}

}  // namespace
}  // namespace trevant
