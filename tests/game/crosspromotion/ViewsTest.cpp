/*
 * Checks the banner, the card, the splash and information panels and the collider fit by tapping,
 * dragging and letting time pass. openBanner() and openSplash() first set what decides the
 * outcome, the default ad type or the slot order, then create the view and return a handle that
 * turns empty once it is gone. Cards are reached through the manager, which shows one first and
 * its default view afterwards. The browser's history tells which pages were opened.
 */
#include "PromotionFixture.h"
#include "engine/core/Display.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/crosspromotion/proxy/PnAdsCrossPromotionProxy.h"
#include "game/crosspromotion/splash/GUI_SplashCrossPromotion.h"
#include "game/crosspromotion/splash/SpriteButtonClicked.h"
#include "game/crosspromotion/views/BannerCPView.h"
#include "game/crosspromotion/views/ColliderAutoResizeUI.h"
#include "game/crosspromotion/views/InterstitialCPView.h"
#include "platform/Device.h"
#include "platform/JavaBridge.h"
#include "platform/Settings.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ViewsTest : public PromotionFixture {
 protected:
  Handle<BannerCPView> openBanner() {
    games = {promote("a", AdType::Banner), promote("b", AdType::Banner)};
    startManager(2);
    // InstantiateAd() picks the view by this type, so it has to be set first.
    manager().m_AdTypeDefault = AdType::Banner;
    return manager().InstantiateAd()->object().get<BannerCPView>();
  }

  Handle<GUI_SplashCrossPromotion> openSplash(std::string order) {
    ServerParameters::Instance()->SplashCrosspromotionAdOrder = std::move(order);
    const auto panel = instantiate(screens::splashCrossPromotion()).get<GUI_SplashCrossPromotion>();
    frames(3);
    return panel;
  }

  std::vector<CrossPromotionAdPtr> games;
};

TEST_F(ViewsTest, TheBannerGoesRoundItsGamesAndOpensTheOneThatWasClicked) {
  const auto banner = openBanner();
  banner->m_RefreshRate = 3;
  seconds(0.1);
  // Looked at after about 0.1, 3.1 and 6.1 seconds, the banner shows a, b and a again.
  for (const int game : {0, 1, 0}) {
    EXPECT_EQ(banner->m_Image->sprite, games[game]->image());
    seconds(3);
  }
  // This makes about 11.5 seconds, and b has its turn from 9 to 12. The wait after the tap passes
  // 12, so the page must belong to the game that was clicked and not to the one that follows.
  seconds(2.4);
  driver.tap("OnAdClicked");
  seconds(1.1);
  EXPECT_THAT(openedPages(), ElementsAre(pageOf("b")));
  EXPECT_FALSE(manager().ExistAdsShown());
}

TEST_F(ViewsTest, ABannerThatDoesNotBeginAgainClosesAfterItsLastGame) {
  const auto banner = openBanner();
  banner->m_AutoReset = false;
  banner->m_RefreshRate = 1;
  // With two games at one second each, 1.5 seconds falls in the second turn and 2.5 after it.
  seconds(1.5);
  EXPECT_TRUE(banner);
  seconds(1);
  EXPECT_FALSE(banner);
}

TEST_F(ViewsTest, ABannerMovedOntoAColliderIsClickedByTheViewItself) {
  const auto banner = openBanner();
  frames(2);
  const auto former = banner->m_button;
  Object& custom = createObject("Custom");
  custom.add<BoxCollider2D>();
  banner->SetCustom(custom.add<Image>(), custom.add<Button>());
  banner->m_CheckManualInput = false;
  EXPECT_FALSE(former->object().active());
  EXPECT_EQ(custom.get<Image>()->sprite, games[0]->image());

  const Vec2 middle = Vec2(display().size) / 2.0F;
  // Both gestures start at the same point, but only one page opens: letting go 200 pixels away is
  // not a click.
  driver.dragFrom(middle, {200, 0});
  driver.tapAt(middle);
  seconds(1.1);
  EXPECT_THAT(openedPages(), ElementsAre(pageOf("a")));
}

TEST_F(ViewsTest, ABannerGivenOnlyAnImageOrOnlyAButtonKeepsTheOldOneOfTheOther) {
  const auto banner = openBanner();
  frames(2);
  const auto image = banner->m_Image;
  const auto button = banner->m_button;
  banner->SetCustom(createObject("Image").add<Image>(), nullptr);
  EXPECT_FALSE(image->object().activeSelf());
  EXPECT_EQ(banner->m_button, button);
  // The kept button still opens the page, although the image it came with is hidden.
  driver.tap("OnAdClicked");
  seconds(1.1);
  EXPECT_THAT(openedPages(), ElementsAre(pageOf("a")));

  const auto custom = banner->m_Image;
  banner->SetCustom(nullptr, createObject("Button").add<Button>());
  EXPECT_EQ(banner->m_Image, custom);
  EXPECT_TRUE(custom->object().activeSelf());
}

TEST_F(ViewsTest, TheProxyTakesThePlugInsGamesOnce) {
  struct PlugIn final : JavaClass {
    JavaObjectPtr construct() override { return nullptr; }
    JavaValue staticField(std::string_view /*name*/) override { return {}; }
    JavaValue callStatic(std::string_view method, const JavaArguments& /*arguments*/) override {
      // The answer is a count followed by a page and a picture for each game, here one; other
      // methods return an empty string.
      return std::string(method == "GetCrossPromotionAds" ? "1#page#picture" : "");
    }
  };
  struct Bridge final : JavaBridge {
    std::unique_ptr<JavaClass> openClass(std::string_view /*name*/) override { return std::make_unique<PlugIn>(); }
  };
  provide<JavaBridge>(std::make_shared<Bridge>());
  startManager();
  auto& proxy = createObject("Proxy").add<PnAdsCrossPromotionProxy>();
  proxy.m_CrossPromotionManager = manager();
  proxy.InitCrossPromotion();
  // Both calls may lead to the plug-in's games, yet the list must hold its one game a single time.
  proxy.OnRemoteConfigFetchCompleted();
  ASSERT_EQ(proxy.GetCrossPromotionAds().size(), 1U);
  EXPECT_EQ(proxy.GetCrossPromotionAds()[0]->imageUrl(), "picture");
  EXPECT_EQ(proxy.GetCrossPromotionAds()[0]->adType(), AdType::Bubble);
}

TEST_F(ViewsTest, OneCardComesFirstAndTheDefaultViewFollowsIt) {
  // Taller than wide, which makes the card use its Vertical layout.
  promote("card", AdType::Interstitial, {8, 16});
  startManager(1);
  manager().proxy = createObject("Proxy").add<PnAdsCrossPromotionProxy>();
  manager().InstantiateAd();
  frames(1);
  EXPECT_TRUE(manager().ExistAdsShown());
  EXPECT_FALSE(Driver::find("Horizontal"));
  driver.tap("Vertical/InstallButton");
  frames(1);
  EXPECT_THAT(openedPages(), ElementsAre(pageOf("card")));
  ASSERT_EQ(findAllOfType<ACPView>().size(), 1U);
  EXPECT_EQ(findOfType<ACPView>()->adType(), AdType::Bubble);
}

TEST_F(ViewsTest, ACardWithNothingToShowClosesOnceAndTheDefaultViewTakesItsPlace) {
  promote("card", AdType::Interstitial);
  startManager(1);
  // Cards that do not begin again, and find no games of the default kind left.
  int cardsMade = 0;
  const Template once{"Card", [&cardsMade](Object& root) {
                        ++cardsMade;
                        auto& card = root.add<InterstitialCPView>();
                        card.m_AdType = AdType::Interstitial;
                        card.m_AutoReset = false;
                      }};
  std::ranges::replace_if(
      manager().m_aCPViews,
      [](const Template& view) { return view.inspect<ACPView>()->adType() == AdType::Interstitial; }, once);
  const Handle<ACPView> card = manager().InstantiateAd();
  ASSERT_EQ(card->adType(), AdType::Interstitial);
  // Counting starts after the first card, so the check below concerns further cards only, however
  // often the template was built before.
  const int madeBefore = cardsMade;
  frames(2);
  EXPECT_EQ(cardsMade, madeBefore) << "no card follows it";
  EXPECT_FALSE(card);
  ASSERT_EQ(findAllOfType<ACPView>().size(), 1U);
  EXPECT_EQ(findOfType<ACPView>()->adType(), AdType::Bubble);

  manager().DestroyAd();
  frames(1);
  // A card that closed with nothing to show still counts as shown, so the default view comes
  // straight away instead of another card.
  EXPECT_EQ(manager().InstantiateAd()->adType(), AdType::Bubble) << "the card was counted";
}

TEST_F(ViewsTest, RemovingACardLeavesNoViewBehind) {
  promote("card", AdType::Interstitial);
  startManager(1);
  manager().InstantiateAd();
  frames(1);
  // A card that closes by itself is followed by the default view; one removed through the manager
  // must not be.
  manager().DestroyAd();
  frames(1);
  EXPECT_FALSE(findOfType<ACPView>());
}

TEST_F(ViewsTest, TheInformationPanelSpeaksTheDevicesLanguageOrEnglish) {
  startManager();
  for (const auto& [language, word] : {std::pair("Spanish", "otros juegos"), {"Japanese", "other games"}}) {
    device().language = language;
    manager().ShowInfoPanel();
    // Asked for twice, the panel must still show its text only once.
    manager().ShowInfoPanel();
    seconds(0.5);
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr(word)).Times(1));
    driver.tap("InfoPanel/Close");
  }
}

TEST_F(ViewsTest, TheRemoteOrderFillsTheSplashSlots) {
  startManager();
  using Shown = std::vector<std::string>;
  // Entries are separated by semicolons, and a space matters: rr;pp puts pp in the second slot,
  // while rr; pp puts rr there. From x;;rr;pp;rr the two slots get the first two known names, and
  // a single entry fills no slot at all.
  for (const auto& [order, shown] : std::vector<std::pair<std::string, Shown>>{{"rr;pp", {"rr", "pp"}},
                                                                               {"pp; rr", {"pp", "rr"}},
                                                                               {"rr; pp", {"rr", "rr"}},
                                                                               {"x;;rr;pp;rr", {"rr", "pp"}},
                                                                               {"pp", {}}}) {
    const auto panel = openSplash(order);
    Shown names;
    for (const auto& button : panel->object().getAllInChildren<SpriteButtonClicked>()) names.push_back(button->_name);
    EXPECT_EQ(names, shown) << order;
    destroy(panel->object());
  }
}

TEST_F(ViewsTest, ASplashButtonOpensThePlatformsPageOnlyWhenReleasedOverIt) {
  startManager();
  device().platform = PlatformId::iphone;
  int opened = 0;
  openSplash("pp; rr")->Initialize([&opened] { ++opened; });
  // Slot 0 is pressed and let go 200 pixels away, so it opens nothing and its image is back at
  // full opacity.
  driver.drag("Slot0/GoToUrl", {0, -200});
  EXPECT_EQ(Driver::find("Slot0/GoToUrl")->get<Image>()->color.a, 1);
  driver.tap("Slot1/GoToUrl");
  EXPECT_EQ(opened, 1);
  // The iphone platform set above selects the Apple page, and rr in the second slot stands for the
  // game at index 1.
  EXPECT_THAT(openedPages(), ElementsAre(trevant::settings().promotedGames[1].appleStorePage));
}

TEST_F(ViewsTest, AColliderAlongAnEdgeMovesBeyondIt) {
  // Each place gives two opposite anchor corners. Both at x 0 make the left edge, so the collider
  // moves 50 to the left, and the other edges likewise move outwards. A full stretch or a single
  // corner is no edge and keeps the offset at zero.
  const std::vector<std::pair<Anchoring, Vec2>> cases{{{{0, 0}, {0, 1}}, {-50, 0}}, {{{1, 0}, {1, 1}}, {50, 0}},
                                                      {{{0, 0}, {1, 0}}, {0, -50}}, {{{0, 1}, {1, 1}}, {0, 50}},
                                                      {{{0, 0}, {1, 1}}, {0, 0}},   {{{0, 0}, {0, 0}}, {0, 0}}};
  for (const auto& [place, offset] : cases) {
    Object& object = createObject("Edge");
    auto& fit = object.add<trevant::CrossPromotion::ColliderAutoResizeUI>();
    fit.m_rectTransform = object.add<RectTransform>(place);
    fit.m_collider = object.add<BoxCollider2D>();
    // The collider is fitted during this frame, so the transform and the collider must both be set
    // before it.
    frames(1);
    EXPECT_EQ(fit.m_collider->offset, offset);
    EXPECT_EQ(fit.m_collider->size, fit.m_rectTransform->rect().size());
  }
}

}  // namespace
}  // namespace trevant::PnLib::CrossPromotion
