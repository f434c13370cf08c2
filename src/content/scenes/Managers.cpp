/*
 * Packages the long-lived services of the game as templates, each an object with its managers. All
 * but the ads object also get KeepAcrossScenes. The managers are only configured here; their work
 * is done in their own classes.
 */
#include "content/scenes/Managers.h"

#include <limits>

#include "content/screens/settings/ConsentScreens.h"
#include "game/progress/gifts/DailyRewardTimeSet.h"
#include "game/progress/startup/KeepAcrossScenes.h"
#include "game/services/ads/PnAds.h"
#include "game/services/analytics/AnalyticsFPS.h"
#include "game/services/gameservices/GoogleQuests.h"
#include "game/services/gameservices/GoogleServiceManager.h"
#include "game/services/notifications/NotificationsManager.h"
#include "game/services/privacy/PrivacyManager.h"

namespace trevant::scene {

Template ads() {
  // The name is taken from PnAds, so a renamed constant carries over to the object without a
  // change here.
  return {std::string(PnAds::objectName), [](Object& root) { root.add<PnAds>(); }};
}

Template privacy() {
  return {"PrivacyManager", [](Object& root) {
            root.add<KeepAcrossScenes>();
            // The right side is evaluated first, so the consent screen exists, already hidden,
            // before the manager is added.
            root.add<PrivacyManager>().CCPA = root.child(screens::ccpaConsent()).setActive(false);
          }};
}

Template notifications() {
  return {"NotificationsManager", [](Object& root) {
            // One constant names the channel both where it is declared and where the notification
            // refers to it. A notification whose channel does not match a declared id would have
            // none to go to.
            constexpr const char* channel = "daily_gift";
            root.add<KeepAcrossScenes>();
            auto& manager = root.add<NotificationsManager>();
            manager.channels = {{.id = channel,
                                 .name = "Daily gift",
                                 .description = "Tells you when your next gift is ready",
                                 .CanShowBadge = true,
                                 .EnableLights = true}};
            // The id is the one DailyRewardTimeSet defines for its reminder, so both sides mean
            // the same notification.
            manager.notifications = {{.Id = DailyRewardTimeSet::reminderId,
                                      .Channel = channel,
                                      .SmallIcon = "gift",
                                      .LargeIcon = "logo",
                                      .ShouldAutoCancel = true,
                                      .BadgeNumber = 1}};
            root.add<NotificationsCallbacks>();
          }};
}

// Needs no settings; the manager keeps its defaults.
Template gameServices() {
  return {"GoogleServiceManager", [](Object& root) {
            root.add<KeepAcrossScenes>();
            root.add<GoogleServiceManager>();
          }};
}

Template runStatistics() {
  return {"RunStatistics", [](Object& root) {
            root.add<KeepAcrossScenes>();
            // The ranges join without gap or overlap for whole numbers: 39 is fair, 40 is good.
            // The last has no real upper end, so even a very high value finds a category. When a
            // limit moves, its neighbour must move with it.
            root.add<AnalyticsFPS>().m_categoryDefinitions = {
                {0, 19, "poor"}, {20, 39, "fair"}, {40, 54, "good"}, {55, std::numeric_limits<int>::max(), "smooth"}};
            root.add<GoogleQuests>();
          }};
}

}  // namespace trevant::scene
