/*
 * Checks the promotion of other games: the panel and advertisement on the loading screen, visits
 * to a promoted page, and the bubbles over the menu. A local server supplies the remote parameters
 * and icons, so each test decides what is switched on and can count the requests.
 */
#include "drive/ScreenTour.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "game/crosspromotion/bubbles/BubbleCPView.h"
#include "platform/Browser.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace trevant {
namespace {

using PnLib::CrossPromotion::BubbleCPView;

class ArrivalCounter final : public Component {
 public:
  // Without this the counter would be destroyed by the very scene change it has to count.
  void awake() override { keepAcrossScenes(object()); }
  void onSceneLoaded(const std::string& scene) override { arrivals += scene == "Game" ? 1 : 0; }

  int arrivals = 0;
};

class PromotionTest : public GameTest {
 protected:
  /// Fetched values count from the next launch on, so the game is started twice.
  void launchWith(const Json& remoteParameters) {
    server.serve("/parameters", remoteParameters.dump());
    settings = Json().set("remoteConfig", server.url("/parameters")).set("ads", "all").dump();
    launch();
    // The first launch must get as far as the loading scene and run a little longer, so that the
    // parameters are fetched and stored for the second.
    ASSERT_TRUE(runUntil([] { return scenes().active() == "Loading"; }));
    frames(2);
    launch();
  }

  LoopbackServer server;
};

struct SplashMode {
  int panel;
  int interstitial;
};

class SplashModeTest : public PromotionTest, public testing::WithParamInterface<SplashMode> {};

TEST_P(SplashModeTest, ReachesTheGameSceneExactlyOnce) {
  const auto [panel, interstitial] = GetParam();
  const Json splash = Json()
                          .set("splash_crosspromotion_enabled", panel)
                          .set("splash_crosspromotion_btn_continue", 1)
                          .set("splash_interstitial_enabled", interstitial)
                          .set("splash_crosspromotion_ad_order", "pp;rr")
                          .set("crosspromotion_spenders", 1);
  // The splash settings travel as text inside the outer parameters, hence the second conversion to
  // a string.
  launchWith(Json().set("crosspromotion_config", splash.dump()));
  const auto& counter = createObject("Counter").add<ArrivalCounter>();
  bool panelSeen = false;
  bool interstitialSeen = false;
  // Both can be gone again by the time the menu is up, so they are watched for on every frame.
  driver.afterFrame = [&] {
    panelSeen = panelSeen || (scenes().active() == "Loading" && Driver::find("PanelCrossPromotion"));
    interstitialSeen = interstitialSeen || Driver::find("SystemAd");
  };
  if (panel == 1) play("until Continue\ntap Continue");
  // The extra five seconds would let a second, delayed change to the game scene show up in the
  // count.
  play("until GuiMainMenu\nwait 5");
  EXPECT_EQ(counter.arrivals, 1);
  EXPECT_EQ(panelSeen, panel == 1);
  EXPECT_EQ(interstitialSeen, interstitial == 1);
}

INSTANTIATE_TEST_SUITE_P(All, SplashModeTest,
                         testing::Values(SplashMode{1, 1}, SplashMode{1, 0}, SplashMode{0, 1}, SplashMode{0, 0}));

TEST_F(PromotionTest, AVisitToAPromotedGamesPageLeadsOnToTheMenu) {
  // Leaving for the page sends the game to the background, and it must go on to the menu without
  // another tap on the panel.
  play("until Continue\ntap Slot1/GoToUrl\nbackground\nuntil GuiMainMenu");
  EXPECT_THAT(browser().history(), testing::ElementsAre(testing::EndsWith("com.example.rr")));
}

TEST_F(PromotionTest, TheBackKeyClosesThePanelThenTheBubblesAndOnlyThenReachesTheMenu) {
  server.serve("/icon.png", encodePng({{4, 4}, std::vector(16, Pixel(255))}));
  const Json game =
      Json().set("url", "https://example.com/game").set("image_url", server.url("/icon.png")).set("mode", 1);
  launchWith(Json()
                 .set("crosspromo_bubble_enabled", true)
                 .set("show_exit_popup", true)
                 .set("crosspromotion_bubbles", Json().set("items", Json::Array{game}).dump()));
  saveSeasonedPlayer(0);
  reachMainMenu(driver);
  play("tap Bubble/Touch\nwait 3\ntap Bubble/InfoButton\nuntil InfoPanel");

  const auto view = findOfType<BubbleCPView>();
  play("back\ngone InfoPanel 1");
  // The first press closes the panel alone and leaves its bubble active.
  EXPECT_EQ(view->activeBubbles.size(), 1U);
  play("back\ngone Bubble 2");
  EXPECT_FALSE(Driver::find("GuiAdsNative"));
  // The third press finally reaches the menu, which asks whether to quit. The bubbles go away
  // during the question and return when it is declined.
  play("back\nuntil GuiAdsNative 1\ngone BubbleCPView 1\ntap NoButtonOnClick\nuntil Bubble 2");
  // The bubble was shown twice, so a single request means that the icon was kept after the first.
  EXPECT_EQ(server.count("/icon.png"), 1);
}

}  // namespace
}  // namespace trevant
