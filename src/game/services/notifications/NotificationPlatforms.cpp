/*
 * Turns templates into requests to the notification service on Android and just writes a log line
 * in the editor. The channels are registered first, because current Android shows a notification
 * only through a registered channel. Scheduling asks for the status of the id, stops if it is
 * pending, and otherwise works out the fire time and sends the request under that same id.
 */
#include "game/services/notifications/NotificationPlatforms.h"

#include "game/progress/base/Logger.h"

namespace trevant::Pellonix::Notifications {
namespace {

void note(std::string_view line) { log("Notifications", line); }

}  // namespace

void AndroidPlatform::Initialize(const std::vector<NotificationChannel>& channels) {
  note("Initialize Notifications for Android");
  for (const NotificationChannel& channel : channels) {
    notificationService().registerChannel({.id = channel.id,
                                           .name = channel.name,
                                           .description = channel.description,
                                           .importance = channel.importance,
                                           .canBypassDnd = channel.CanBypassDnd,
                                           .canShowBadge = channel.CanShowBadge,
                                           .enableLights = channel.EnableLights,
                                           .enableVibration = channel.EnableVibration,
                                           .lockScreenVisibility = channel.lockScreenVisibility});
  }
}

void AndroidPlatform::ScheduleNotification(const Notification* notification) {
  note("Schedule Notification");
  // Null is tested first because the second test reads the id. Just the scheduled status blocks a
  // request; with a different status the notification is sent again. A pending one keeps its old
  // text and time, so a caller who wants new ones must cancel the id first.
  if (notification == nullptr || GetNotificationStatus(notification->Id) == NotificationStatus::scheduled) return;
  note("Notification not scheduled");
  AddNotification(*notification);
}

// Sends without looking at the status; ScheduleNotification has done that. The template's id goes
// along with the request, which lets later status and cancel calls refer to the same notification.
void AndroidPlatform::AddNotification(const Notification& notification) {
  note("Add Notification");
  notificationService().send({.title = notification.Title,
                              .text = notification.Text,
                              .smallIcon = notification.SmallIcon,
                              .largeIcon = notification.LargeIcon,
                              .fireTime = GetFireTime(notification),
                              .style = notification.Style,
                              .number = notification.BadgeNumber,
                              .shouldAutoCancel = notification.ShouldAutoCancel,
                              .usesStopwatch = notification.UsesStopwatch,
                              .intentData = notification.IntentData,
                              .group = notification.Group,
                              .groupSummary = notification.GroupSymmary,
                              .groupAlertBehaviour = notification.GroupAlertBehaviours,
                              .sortKey = notification.SortKey,
                              .showTimestamp = notification.ShowTimestamp},
                             notification.Channel, notification.Id);
}

// Counts from the moment of this call, not from when the template was filled in. With 90000
// milliseconds, a call at 12:00:00 gives 12:01:30.
WallClock::Instant AndroidPlatform::GetFireTime(const Notification& notification) {
  const bool delayed = notification.StampType == NotificationStampType::MinutesFromSchedule;
  // The delay is a double and is rounded to the nearest whole millisecond, so 1500.6 becomes 1501.
  // A different stamp type would add 0 and fire at once.
  return wallClock().now() + std::chrono::milliseconds(delayed ? std::llround(notification.Milliseconds) : 0);
}

void AndroidPlatform::CancelNotification(int id) { notificationService().cancel(id); }

NotificationStatus AndroidPlatform::GetNotificationStatus(int id) const { return notificationService().status(id); }

// Takes no channels, as nothing is registered in the editor; scheduling and cancelling there are
// the empty methods of the base class.
void EditorPlatform::Initialize() { note("Initialize Notifications for Windows"); }

}  // namespace trevant::Pellonix::Notifications
