/*
 * Gives the platforms one interface, so that the manager can hold a backend by base pointer and
 * call it without knowing which it is. Apart from the status query, the operations do nothing by
 * default, and a backend overrides those it supports.
 */
#pragma once

#include <vector>

#include "game/services/notifications/Notification.h"

namespace trevant::Pellonix::Notifications {

class AbstractBaseInheritance {
 public:
  // Virtual because the manager destroys its backend through a pointer to a base class.
  virtual ~AbstractBaseInheritance() = default;
};

/// A platform's way of scheduling notifications.
class AbstractPlatforms : public AbstractBaseInheritance {
 public:
  // Android overrides the form with channels and the editor the one without. Overriding one form
  // hides the other, which is why both classes bring the base names back with a using declaration.
  virtual void Initialize() {}
  virtual void Initialize(const std::vector<NotificationChannel>& /*channels*/) {}
  virtual void ScheduleNotification(const Notification* /*notification*/) {}
  virtual void UpdateScheduleNotification(const Notification* /*notification*/) {}
  virtual void CancelNotification(int /*id*/) {}
  virtual void CancelAllNotifications() {}
  // Has no default, so a new backend must decide what it reports.
  virtual NotificationStatus GetNotificationStatus(int id) const = 0;
};

class AndroidPlatform final : public AbstractPlatforms {
 public:
  using AbstractPlatforms::Initialize;
  void Initialize(const std::vector<NotificationChannel>& channels) override;
  /// One that is still scheduled is left in place.
  void ScheduleNotification(const Notification* notification) override;
  void CancelNotification(int id) override;
  NotificationStatus GetNotificationStatus(int id) const override;

 private:
  static void AddNotification(const Notification& notification);
  static WallClock::Instant GetFireTime(const Notification& notification);
};

class EditorPlatform final : public AbstractPlatforms {
 public:
  using AbstractPlatforms::Initialize;
  void Initialize() override;
  // Nothing is scheduled in the editor, so there is no status to look up.
  NotificationStatus GetNotificationStatus(int /*id*/) const override { return NotificationStatus::unknown; }
};

}  // namespace trevant::Pellonix::Notifications
