/*
 * Drives the ads object through plug-in callbacks, taps and the network state, and checks what a
 * recording listener hears. Calling start launches the app with the given settings and builds a
 * new ads object and listener, so a test that calls it again begins with an empty record. Whether
 * an answer comes within the call or some frames later is part of what is checked.
 */
#include "content/scenes/Managers.h"
#include "platform/Device.h"
#include "support/AdListener.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Placements;

class Ads : public ContentTest {
 protected:
  void SetUp() override { start("{}"); }
  void start(std::string chosen) {
    settings = std::move(chosen);
    launch();
    ads = instantiate(scene::ads()).setName("PnAds").get<PnAds>();
    listener = addListener();
  }
  static AdListener& addListener() { return createObject("Listener").add<AdListener>(); }

  Handle<PnAds> ads;
  Handle<AdListener> listener;
};

TEST_F(Ads, OnlyTheExactTextIsTrueAndUnknownNamesAreIgnored) {
  // The capital letter makes this text count as false.
  ads->CallbackListener("onAdRewardedClosedResult", "True");
  ads->CallbackListener("onAdExitClosedResult", "true");
  ads->CallbackListener("onNothing", "true");
  ads->CallbackListener("onInitializationComplete", "");
  // A missing text means false too, but this answer is heard only after frames have run.
  ads->CallbackListener("onAdWinClosedResult", std::nullopt);
  EXPECT_THAT(listener->heard, ElementsAre(AdAnswer{AdRewarded, false}, AdAnswer{Exit, true}));
  frames(2);
  EXPECT_EQ(listener->heard.back(), AdAnswer(Win, false));
}

TEST_F(Ads, ListenersMayComeAndGoDuringAFanOut) {
  AdListener& twice = addListener();
  // Now registered twice, it hears one answer two times. RemoveListener later takes away just one
  // entry, so the next answer brings the count to 2 + 1 = 3.
  ads->AddListener(twice);
  AdListener& removed = addListener();
  destroy(addListener().object());
  frames(1);
  Handle<AdListener> added;
  // Runs in the middle of the fan-out: a listener removed here is no longer told, and one added
  // here hears only the next answer.
  listener->whenTold = [&] {
    ads->RemoveListener(listener);
    ads->RemoveListener(removed);
    added = addListener();
  };
  ads->onAdWinClosedResult("true");
  EXPECT_EQ(twice.heard.size(), 2U);
  EXPECT_THAT(removed.heard, IsEmpty());
  EXPECT_THAT(added->heard, IsEmpty());

  ads->RemoveListener(twice);
  ads->onAdWinClosedResult("true");
  EXPECT_EQ(twice.heard.size(), 3U);
  EXPECT_EQ(added->heard.size(), 1U);
  EXPECT_EQ(listener->heard.size(), 1U);
}

TEST_F(Ads, AVideoHoldsTheGameAndAnswersOnceWhetherWatchedOrSkipped) {
  ASSERT_TRUE(ads->IsRewardedAvailable());
  ads->ShowRewarded();
  // The video lasts about 3 seconds: there is no answer at 2.9 but one by 3.2.
  seconds(2.9);
  EXPECT_THAT(listener->heard, IsEmpty());
  EXPECT_EQ(gameTime().now(), 0);
  seconds(0.3);
  for (const char* skip : {"tap Skip", "back"}) {
    ads->ShowRewarded();
    driver.runScript(skip);
    // Waits longer than a whole video, so a second answer after the skip would show up.
    seconds(4);
  }
  EXPECT_THAT(listener->heard,
              ElementsAre(AdAnswer{AdRewarded, true}, AdAnswer{AdRewarded, false}, AdAnswer{AdRewarded, false}));
}

TEST_F(Ads, TheSettingChoosesThePlacementsThatShowACard) {
  const std::tuple<const char*, bool, bool> cases[]{
      {"none", false, false}, {"rewarded", true, false}, {"all", true, true}};
  for (const auto& [setting, rewarded, interstitial] : cases) {
    start(fmt::format(R"({{"ads": "{}"}})", setting));
    EXPECT_EQ(ads->IsRewardedAvailable(), rewarded) << setting;
    ads->OnLose();
    EXPECT_THAT(listener->heard, IsEmpty());
    frames(1);
    EXPECT_EQ(static_cast<bool>(Driver::find("SystemAd")), interstitial) << setting;
    // Without a card the answer has come by this frame; with one on the screen there is none yet.
    EXPECT_EQ(listener->heard.empty(), interstitial) << setting;
  }
}

TEST_F(Ads, OfflineAndInTheEditorSomeAnswersComeWithinTheCall) {
  device().online = false;
  ads->OnLose();
  ads->OnWin();
  EXPECT_THAT(listener->heard, ElementsAre(AdAnswer{Lose, false}, AdAnswer{Win, false}));

  start(R"({"platform": "editor"})");
  ads->OnLoaded();
  ads->ShowRewarded();
  EXPECT_THAT(listener->heard, ElementsAre(AdAnswer{Load, true}));
  seconds(5);
  EXPECT_EQ(listener->heard.size(), 1U);
}

TEST_F(Ads, TheDelayedWatchdogOnlyMarksAReconnection) {
  device().online = false;
  ads->InitializeWatchdog(true);
  seconds(11);
  device().online = true;
  EXPECT_FALSE(ads->IsReconnectionAvailable());
  // The mark appears at a later try, once the device is online, and stays until InitializeServices
  // takes it up.
  seconds(20);
  EXPECT_TRUE(ads->IsReconnectionAvailable());
  EXPECT_EQ(appLog().count("Try to connect!"), 4);
  EXPECT_EQ(appLog().count("UpdateConsentInformation"), 0);
  ads->InitializeServices(true);
  EXPECT_FALSE(ads->IsReconnectionAvailable());
}

}  // namespace
}  // namespace trevant
