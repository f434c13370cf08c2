/*
 * Chooses a backend by platform when the manager starts and forwards later calls to it. Before
 * that, and on a platform without a backend, scheduling and cancelling do nothing. A separate
 * component clears the notifications on display.
 */
#include "game/services/notifications/NotificationsManager.h"

#include <algorithm>

#include "platform/Device.h"

namespace trevant {

void NotificationsManager::start() {
  if (device().platform == PlatformId::android) {
    currentPlatform = std::make_unique<Pellonix::Notifications::AndroidPlatform>();
    currentPlatform->Initialize(channels);
  } else if (device().platform == PlatformId::editor) {
    currentPlatform = std::make_unique<Pellonix::Notifications::EditorPlatform>();
    currentPlatform->Initialize();
  }
  // Set even when no backend was chosen, so it tells that start has run, not that notifications
  // can be scheduled.
  Initialized = true;
}

NotificationsManager::Notification* NotificationsManager::GetNotification(int id) {
  const auto found = std::ranges::find(notifications, id, &Notification::Id);
  // Points into the vector, so adding or removing templates can make it invalid; do not keep it.
  return found == notifications.end() ? nullptr : &*found;
}

void NotificationsManager::ScheduleNotification(const Notification* notification) {
  if (currentPlatform) currentPlatform->ScheduleNotification(notification);
}

void NotificationsManager::CancelNotification(int id) {
  if (currentPlatform) currentPlatform->CancelNotification(id);
}

NotificationStatus NotificationsManager::GetNotificationStatus(int id) const {
  return currentPlatform ? currentPlatform->GetNotificationStatus(id) : NotificationStatus::unknown;
}

void NotificationsCallbacks::start() {
  // Covers a notification that arrives during play, while the next line covers a game opened from
  // one.
  notificationService().onReceived.connect(*this, [](int /*id*/) { notificationService().clearDisplayed(); });
  if (notificationService().openedFrom()) notificationService().clearDisplayed();
}

}  // namespace trevant
