#pragma once

#include <memory>
#include <vector>

#include "game/progress/base/Singleton.h"
#include "game/services/notifications/Notification.h"
#include "game/services/notifications/NotificationPlatforms.h"

namespace trevant {

/// Keeps the notification channels and templates, and schedules through the platform's backend.
class NotificationsManager final : public Singleton<NotificationsManager> {
 public:
  using Notification = Pellonix::Notifications::Notification;

  std::vector<Pellonix::Notifications::NotificationChannel> channels;
  std::vector<Notification> notifications;
  bool Initialized = false;

  void start() override;

  /// The template itself, to be changed in place; null when none has that id.
  Notification* GetNotification(int id);
  void ScheduleNotification(const Notification* notification);
  void CancelNotification(int id);
  /// `unknown` without a backend.
  NotificationStatus GetNotificationStatus(int id) const;

 private:
  std::unique_ptr<Pellonix::Notifications::AbstractPlatforms> currentPlatform;
};

/// Clears the notifications on display once the player is in the game.
class NotificationsCallbacks final : public Component {
 public:
  void start() override;
};

}  // namespace trevant
