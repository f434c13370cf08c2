#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace trevant {

/// The five-day cycle of the daily gift: which day it is, when the next is due, and the reminder of it.
class DailyRewardTimeSet final : public Component {
 public:
  /// Milliseconds from one gift to the next.
  static constexpr int TimeReward = 86'400'000;
  static constexpr int lastDay = 5;
  static constexpr int reminderId = 1001;

  static Handle<DailyRewardTimeSet> Instance();
  static void setInstance(Handle<DailyRewardTimeSet> instance);

  void awake() override;

  /// The day of the last gift, 1 to 5; -1 before the first.
  int DayReward() const;
  void setDayReward(int day);
  /// When the next gift is due, in the form of `timeText`.
  std::string DailyRewardTime() const;
  void setDailyRewardTime(std::string_view time);

  /// Whether a gift is due. If so, the day has moved on and the next reminder is scheduled.
  bool EnableDailyReward();
  void UpdateRewardTime();
  void SendDailyNotification();
};

}  // namespace trevant
