/*
 * Checks what the app reports outwards: analytics events, the frame rate, game-service events and
 * notifications. Much of it is compared with the files in the data folder, so names, number types
 * and order count, not just the calls made. Reports depend on a state such as data collection,
 * sign-in or platform, and the tests switch that state on and off around the same calls.
 */
#include "content/scenes/Managers.h"
#include "engine/io/Files.h"
#include "game/services/analytics/AnalyticsFPS.h"
#include "game/services/analytics/FirebaseAnalyticsManager.h"
#include "game/services/analytics/ScreenAnalytics.h"
#include "game/services/gameservices/GoogleGameEvents.h"
#include "game/services/gameservices/GoogleQuests.h"
#include "game/services/gameservices/GoogleServiceManager.h"
#include "game/services/notifications/NotificationsManager.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

using testing::HasSubstr;
using Reporting = ContentTest;
using Notifications = ContentTest;
using namespace std::chrono_literals;

TEST_F(Reporting, EventsHaveTheirExactNamesAndTypesAndNeedCollectionToBeOn) {
  const auto sender = FirebaseAnalyticsManager::Instance();
  sender->SendInitializeEndless();
  // While collection is off, not even the file is created.
  EXPECT_FALSE(dataFolder().exists("analytics.jsonl"));

  setDataCollection(true);
  // An amount of 0 sends nothing, so neither of these two calls appears in the file.
  sender->SendEarnVirtualCurrency("coin", 0);
  sender->SendSpendVirtualCurrency("boards", "coin", 0);
  sender->SendEarnVirtualCurrency("coin", 25);
  sender->SendSpendVirtualCurrency("boards", "coin", 300);
  sender->SendFinalizeEndless(7, 1200, 1);
  sender->SendAdReward();
  setDataCollection(false);
  sender->SendInitializeEndless();
  // The earned value is written as a whole number but the spent one as 300.0, so the two must keep
  // their different types.
  EXPECT_EQ(dataFolder().read("analytics.jsonl"),
            R"({"event":"earn_virtual_currency","params":{"virtual_currency_name":"coin","value":25}}
{"event":"spend_virtual_currency","params":{"item_name":"boards","virtual_currency_name":"coin","value":300.0}}
{"event":"endless","params":{"states":"finalized","coins":7,"meters":1200,"revives":1}}
{"event":"ad_reward_all","params":{}}
)");
}

TEST_F(Reporting, TheFrameRateMeterSurvivesAnEmptyMeasurement) {
  auto& meter = createObject("Meter").add<AnalyticsFPS>();
  // Both ranges hold 60, and the second, exact one is chosen. 101 lies outside both and gives an
  // empty text.
  meter.m_categoryDefinitions = {{-10, 100, "any"}, {60, 60, "sixty"}};
  EXPECT_EQ(meter.StopFPSMeter(), "");
  frames(1);
  meter.StartFPSMeter();
  seconds(1);
  EXPECT_EQ(meter.StopFPSMeter(), "sixty");
  EXPECT_EQ(meter.GetCategory(101), "");
}

TEST_F(Reporting, AScreenReporterGoesOnceTheAdsBridgeExists) {
  const Handle<ScreenAnalytics> reporter = createObject("Screen").add<ScreenAnalytics>();
  // Without the ads object the reporter keeps waiting; once that exists, it sends and removes
  // itself.
  frames(3);
  EXPECT_TRUE(reporter);
  instantiate(scene::ads());
  frames(2);
  EXPECT_FALSE(reporter);
}

TEST_F(Reporting, GameEventsCountWhileSignedInAndSubscribed) {
  auto& quests = createObject("Quests").add<GoogleQuests>();
  // Called before the sign-in, so it isn't counted, just like the later call with the quests
  // disabled.
  GoogleGameEvents::JumpBoots();
  GoogleServiceManager::Instance()->Authenticate([](bool /*success*/) {});
  frames(2);
  // Three calls make three coin events, but only the total of exactly 1500 counts for the run. The
  // distance below counts both calls at 15000, and the power-ups count at 15 but not at 14.
  for (const int total : {1499, 1500, 1501}) GoogleGameEvents::CoinCollected(total);
  for (const float total : {14999.0F, 15000.0F, 15000.0F}) GoogleGameEvents::AddDistance(total);
  for (const int total : {14, 15}) GoogleGameEvents::PickUpPowerUp(total);
  quests.setEnabled(false);
  GoogleGameEvents::JumpBoots();
  launch();

  const GameServiceIds ids;
  const Json expected =
      Json().set(ids.eventCoin, 3).set(ids.eventRunCoins, 1).set(ids.eventRunPowerUps, 1).set(ids.eventRunDistance, 2);
  // Read from the file after a new launch, so these are the counts that were kept.
  EXPECT_EQ((*Json::parse(*dataFolder().read("profile.json")))["events"].dump(), expected.dump());
}

Handle<NotificationsManager> startNotifications() {
  instantiate(scene::notifications());
  application().advance(0.01);
  return NotificationsManager::Instance();
}

TEST_F(Notifications, AScheduledOneStaysInPlaceUntilItIsCancelledOrFires) {
  auto manager = startNotifications();
  EXPECT_EQ(manager->GetNotification(7), nullptr);
  auto* reminder = manager->GetNotification(1001);
  // One hour, which the shift of 61 minutes below just passes.
  reminder->Milliseconds = 3'600'000;
  // The second call, with the same id still pending, changes nothing, so the file keeps the first
  // title until the notification is cancelled.
  for (const char* title : {"first", "second"}) {
    reminder->Title = title;
    manager->ScheduleNotification(reminder);
  }
  EXPECT_THAT(*dataFolder().read("notifications.json"), HasSubstr("first"));
  manager->CancelNotification(1001);
  manager->ScheduleNotification(reminder);
  EXPECT_THAT(*dataFolder().read("notifications.json"), HasSubstr("second"));

  launch();
  manager = startNotifications();
  EXPECT_EQ(manager->GetNotificationStatus(1001), NotificationStatus::scheduled);
  wallClock().shift(61min);
  launch();
  // The service still knows the delivered one; starting the manager then leaves it unknown.
  EXPECT_EQ(notificationService().status(1001), NotificationStatus::delivered);
  EXPECT_EQ(startNotifications()->GetNotificationStatus(1001), NotificationStatus::unknown);
}

TEST_F(Notifications, OtherPlatformsScheduleNothing) {
  for (const char* platform : {"editor", "iphone"}) {
    // The platform is read from the settings, so each one needs its own launch.
    settings = Json().set("platform", platform).dump();
    launch();
    const auto manager = startNotifications();
    manager->ScheduleNotification(manager->GetNotification(1001));
    EXPECT_EQ(manager->GetNotificationStatus(1001), NotificationStatus::unknown);
    EXPECT_FALSE(dataFolder().exists("notifications.json"));
  }
}

}  // namespace
}  // namespace trevant
