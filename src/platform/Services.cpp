/*
 * Gives the game one free function for each platform service, so that callers need no knowledge of
 * how a service is looked up.
 */
#include "engine/core/Slots.h"
#include "platform/Analytics.h"
#include "platform/GameServices.h"
#include "platform/NotificationService.h"
#include "platform/RemoteConfig.h"
#include "platform/ShareSheet.h"

namespace trevant {

Analytics& analytics() { return service<Analytics>(); }
CrashReports& crashReports() { return service<CrashReports>(); }
GameServices& gameServices() { return service<GameServices>(); }
NotificationService& notificationService() { return service<NotificationService>(); }
RemoteConfig& remoteConfig() { return service<RemoteConfig>(); }
ShareSheet& shareSheet() { return service<ShareSheet>(); }

// Both services get the same value, so a refusal stops crash reports as well as analytics.
void setDataCollection(bool enabled) {
  analytics().setCollectionEnabled(enabled);
  crashReports().setCollectionEnabled(enabled);
}

}  // namespace trevant
