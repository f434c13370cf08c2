/*
 * Runs the ads and analytics wrappers against a real Java machine and the plug-in classes that the
 * build names in `PLUGIN_CLASSES`. Calls go from a wrapper over the bridge into Java, and the
 * tests read back the plug-in's own record of them. Answers from Java arrive in a later frame, and
 * a failure in Java turns into a log line and a default value. Without a JDK at build time the
 * tests are skipped.
 */
#include <cstdlib>

#include "content/scenes/Managers.h"
#include "engine/io/Json.h"
#include "game/services/ads/AndroidPlatform.h"
#include "game/services/ads/PnAds.h"
#include "game/services/analytics/KvPnAnalytics.h"
#include "support/AdListener.h"
#include "support/GameTest.h"

/// A Java machine handles memory faults itself, and never frees what it holds.
extern "C" const char* __asan_default_options() { return "handle_segv=0"; }
// LeakSanitizer finds this function by its plain C name, and a result other than 0 turns the leak
// check off.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace trevant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class RealJava : public ContentTest {
 protected:
  // Replaces the inherited `SetUp`, so that the one launch already has the class path in its
  // settings. Failing or skipping here keeps the test's body from running.
  void SetUp() override {
    if (std::string_view(PLUGIN_CLASSES).empty()) {
      // CI has a JDK, so there the bridge must really have been tested.
      if (std::getenv("TREVANT_REQUIRE_JAVA") != nullptr) FAIL() << "built without a JDK";
      GTEST_SKIP() << "built without a JDK";
    }
    launchWith(PLUGIN_CLASSES);
  }
  void launchWith(const std::string& classPath) {
    settings = Json().set("javaClassPath", classPath).dump();
    launch();
  }
};

TEST_F(RealJava, TheAndroidBackendCallsThePlugInAndTakesItsResults) {
  AndroidPlatform backend({});
  backend.Initialize();
  EXPECT_FALSE(backend.LoadingComplete());
  backend.InitializeServices("Trevant", true, "{}");
  EXPECT_TRUE(backend.LoadingComplete());
  EXPECT_TRUE(backend.IsRewardedAvailable());
  EXPECT_EQ(backend.GetStringProperty("calls", ""), "initialize true\ninitializeServices Trevant true {}");
  // The gorilla lies outside the 16-bit range: it is a surrogate pair in Java and four bytes in
  // UTF-8, which JNI's modified UTF-8 writes differently. A plain copy of the bytes would garble
  // it.
  EXPECT_EQ(backend.GetStringProperty("бег ", "🦍"), "бег 🦍");
  EXPECT_EQ(backend.GetIntProperty("бег🦍", -10), -6);
  const JavaValue games = javaBridge().openClass("com.pellon.PnAds")->callStatic("GetCrossPromotionAds", {});
  EXPECT_THAT(valueOr<std::string>(games, ""), HasSubstr("1#https://"));
}

TEST_F(RealJava, CallbacksFromJavaThreadsArriveByNameInALaterFrame) {
  // Java addresses its callbacks to an object by name, so the object must bear this one.
  instantiate(scene::ads()).setName("PnAds");
  const auto& listener = createObject("Listener").add<AdListener>();
  PnAds::instance()->ShowRewarded();
  PnAds::instance()->OnLose();
  EXPECT_THAT(listener.heard, IsEmpty());
  frames(3);
  EXPECT_THAT(listener.heard, ElementsAre(AdAnswer{Placements::AdRewarded, true}, AdAnswer{Placements::Lose, false}));
}

TEST_F(RealJava, AnExceptionOrAMissingMethodGivesTheDefault) {
  AndroidPlatform backend({});
  EXPECT_FALSE(backend.RateAvailable());
  EXPECT_EQ(appLog().count("IllegalStateException: no store today"), 1);
  EXPECT_FALSE(backend.IsConsentAccepted());
  EXPECT_EQ(appLog().count("no such method"), 1);
  // A Java exception left pending would spoil later JNI calls, so a normal answer here shows that
  // it was cleared.
  EXPECT_TRUE(backend.IsRewardedAvailable());
}

TEST_F(RealJava, WithoutThePlugInClassTheBackendAnswersItsDefaults) {
  // The test's folder serves as a class path that holds no plug-in class.
  launchWith(folder.path());
  AndroidPlatform backend({});
  EXPECT_GE(appLog().count("ClassNotFoundException: com.pellon.PnAds"), 1);
  EXPECT_TRUE(backend.LoadingComplete());
  EXPECT_FALSE(backend.IsRewardedAvailable());
  EXPECT_EQ(backend.GetIntProperty("key", 5), 5);
  // There is no result to check: the call only has to come back without its Java class.
  KvPnAnalytics::instance().CloseAd();
  frames(2);
}

TEST_F(RealJava, TheSecondAnalyticsWrapperBoxesItsArguments) {
  KvPnAnalytics::instance().SetSendLog(true);
  KvPnAnalytics::instance().ItemBuy("board", 2, 300);
  KvPnAnalytics::instance().LevelRevive("city", "video");
  // The record starts with Init, which the test does not call itself. The numbers 2 and 300 have
  // to arrive as Java objects with their values intact.
  EXPECT_EQ(valueOr<std::string>(javaBridge().openClass(KvPnAnalytics::androidClassName)->staticField("calls"), ""),
            "Init;SetSendLog true;ItemBuy board 2 300;LevelRevive city,video;");
}

TEST_F(RealJava, AMissingJavaMachineStopsTheStart) {
  settings = R"({"javaClassPath": "plugins", "javaLibrary": "/no/such/libjvm.so"})";
  // `launch` quits the running application before it throws, so `TearDown` finds none and has
  // nothing to do.
  EXPECT_THAT([this] { launch(); }, ThrowsMessage<StartError>(HasSubstr("javaLibrary")));
}

}  // namespace
}  // namespace trevant
