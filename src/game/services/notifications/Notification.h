/*
 * Describes notifications and their channels as plain data. The manager keeps both kinds in lists,
 * and the Android backend copies their fields into the requests it makes to the notification
 * service. The defaults leave the optional features off.
 */
#pragma once

#include <string>

#include "platform/NotificationService.h"

namespace trevant::Pellonix::Notifications {

/// `MinutesFromSchedule` fires `Milliseconds` after it is scheduled.
enum class NotificationStampType { MinutesFromSchedule };

/// A notification's template.
struct Notification {
  // Lookup, status and cancelling go by this number, so it must be unique. With a duplicate,
  // lookup finds the first template, and the second is not scheduled while the first is pending.
  int Id = 0;
  std::string Title;
  std::string Text;
  std::string Channel;
  std::string SmallIcon;
  std::string LargeIcon;
  NotificationStampType StampType = NotificationStampType::MinutesFromSchedule;
  // A delay, not a date: 3600000 is one hour.
  double Milliseconds = 0;
  bool ShouldAutoCancel = false;
  NotificationStyle Style = NotificationStyle::none;
  int BadgeNumber = 0;
  bool UsesStopwatch = false;
  std::string IntentData;
  std::string Group;
  bool GroupSymmary = false;
  std::string SortKey;
  GroupAlertBehaviour GroupAlertBehaviours = GroupAlertBehaviour::all;
  bool ShowTimestamp = false;
  bool ShowCustomTimestamp = false;
};

// Read when the Android backend is initialised, so it must be filled in before the manager starts.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  ChannelImportance importance = ChannelImportance::normal;
  bool CanBypassDnd = false;
  bool CanShowBadge = false;
  bool EnableLights = false;
  bool EnableVibration = false;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::full;
};

}  // namespace trevant::Pellonix::Notifications
