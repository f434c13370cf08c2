#pragma once

#include <optional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/core/WallClock.h"

namespace trevant {

enum class NotificationStatus { unknown = 0, scheduled = 1, delivered = 2 };
enum class NotificationStyle { none, bigText };
enum class GroupAlertBehaviour { all, summary, children };
enum class ChannelImportance { none, low, normal, high };
enum class LockScreenVisibility { secret, hiddenContent, full };

struct LocalChannel {
  std::string id;
  std::string name;
  std::string description;
  ChannelImportance importance = ChannelImportance::normal;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::full;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  WallClock::Instant fireTime{};
  NotificationStyle style = NotificationStyle::none;
  int number = 0;
  bool shouldAutoCancel = false;
  bool usesStopwatch = false;
  std::string intentData;
  std::string group;
  bool groupSummary = false;
  GroupAlertBehaviour groupAlertBehaviour = GroupAlertBehaviour::all;
  std::string sortKey;
  bool showTimestamp = false;
};

/// The phone's local notifications.
class NotificationService {
 public:
  virtual ~NotificationService() = default;

  /// A notification, by its id, fired while the game was running.
  Signal<int> onReceived;

  virtual void registerChannel(const LocalChannel& channel) = 0;
  /// Replaces the one with that id. Nothing is sent on a channel that was not registered.
  virtual void send(const LocalNotification& notification, const std::string& channel, int id) = 0;
  virtual void cancel(int id) = 0;
  virtual void clearDisplayed() = 0;
  virtual NotificationStatus status(int id) const = 0;
  /// The id of the notification from which the game was opened.
  virtual std::optional<int> openedFrom() const = 0;
};

NotificationService& notificationService();

}  // namespace trevant
