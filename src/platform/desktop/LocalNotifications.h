#pragma once

#include <map>
#include <set>

#include "engine/core/System.h"
#include "platform/NotificationService.h"

namespace trevant::desktop {

/// A schedule in `notifications.json`. A game that starts after a notification fired counts as opened from it.
class LocalNotifications final : public NotificationService, public System {
 public:
  LocalNotifications();

  void registerChannel(const LocalChannel& channel) override { channels_.insert(channel.id); }
  void send(const LocalNotification& notification, const std::string& channel, int id) override;
  void cancel(int id) override;
  void clearDisplayed() override;
  NotificationStatus status(int id) const override;
  std::optional<int> openedFrom() const override { return openedFrom_; }

  void beginFrame() override;

 private:
  struct Entry {
    std::string title;
    std::string text;
    std::string channel;
    WallClock::Instant fireTime;
    bool delivered = false;
  };

  /// Delivers one notification that is due.
  std::optional<int> fireNext();
  void save() const;

  std::set<std::string> channels_;
  std::map<int, Entry> entries_;
  std::optional<int> openedFrom_;
};

}  // namespace trevant::desktop
