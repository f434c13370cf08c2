/*
 * Runs the daily gift from two saved values, the day of the last gift and the time when the next
 * is due. `EnableDailyReward` compares the due time with the local clock and, once it has passed,
 * lets `SendDailyNotification` move both values on and replace the reminder. Asking therefore uses
 * up the gift: a second call right after a true one finds the due time a day ahead and answers
 * false.
 */
#include "game/progress/gifts/DailyRewardTimeSet.h"

#include "engine/io/Prefs.h"
#include "game/localisation/LanguageSettings.h"
#include "game/progress/LocalTime.h"
#include "game/progress/Registration.h"
#include "game/progress/SavedValues.h"
#include "game/progress/base/Logger.h"
#include "game/services/notifications/NotificationsManager.h"

namespace trevant {
namespace {

constexpr std::string_view keyDay = "DayReward";
constexpr std::string_view keyDueTime = "DailyRewardTime";
constexpr std::string_view logName = "Notifications";
constexpr int noGiftYet = -1;

// Day 5 wraps to 1, and so does -1, which plain addition would turn into day 0.
int dayAfter(int day) { return day == noGiftYet || day == DailyRewardTimeSet::lastDay ? 1 : day + 1; }

// A reminder still scheduled under the same id is cancelled before the new one goes out. When the
// manager has no notification for the id, the gift's day has moved on all the same and just the
// reminder is left out.
void scheduleReminder(int day) {
  using Language::LanguageSettings;
  constexpr int id = DailyRewardTimeSet::reminderId;
  NotificationsManager& notifications = *NotificationsManager::Instance();
  NotificationsManager::Notification* reminder = notifications.GetNotification(id);
  if (reminder == nullptr) return;
  reminder->Milliseconds = DailyRewardTimeSet::TimeReward;
  reminder->Title = LanguageSettings::GetString(fmt::format("dailyTitle{}", day));
  reminder->Text = LanguageSettings::GetString(fmt::format("dailyDescription{}", day));
  if (notifications.GetNotificationStatus(id) == NotificationStatus::scheduled) {
    Pellonix::log(logName, fmt::format("Cancel Notification with id: {}", id));
    notifications.CancelNotification(id);
  }
  Pellonix::log(logName, "Schedule a new notification");
  notifications.ScheduleNotification(reminder);
}

}  // namespace

Handle<DailyRewardTimeSet> DailyRewardTimeSet::Instance() { return registered<DailyRewardTimeSet>(); }

void DailyRewardTimeSet::setInstance(Handle<DailyRewardTimeSet> instance) {
  registered<DailyRewardTimeSet>() = instance;
}

void DailyRewardTimeSet::awake() { registerOrLeave(*this); }

int DailyRewardTimeSet::DayReward() const { return savedInt(keyDay, noGiftYet, noGiftYet, lastDay); }

void DailyRewardTimeSet::setDayReward(int day) { prefs().setInt(keyDay, day); }

std::string DailyRewardTimeSet::DailyRewardTime() const { return savedString(keyDueTime, timeText(earliestTime)); }

void DailyRewardTimeSet::setDailyRewardTime(std::string_view time) { prefs().setString(keyDueTime, time); }

bool DailyRewardTimeSet::EnableDailyReward() {
  const std::optional<LocalTime> due = parseTime(DailyRewardTime());
  if (!due) dropDamaged(keyDueTime);
  // A time that cannot be parsed counts as `earliestTime`, so a damaged value does not hold the
  // gift back. A due time equal to the present one is not due yet.
  if (due.value_or(earliestTime) >= localNow()) return false;
  SendDailyNotification();
  return true;
}

void DailyRewardTimeSet::UpdateRewardTime() {
  setDayReward(dayAfter(DayReward()));
  // Counts from now and not from the old due time, so days that were missed are not made up: the
  // cycle goes on with the next day.
  setDailyRewardTime(timeText(localNow() + std::chrono::milliseconds(TimeReward)));
}

void DailyRewardTimeSet::SendDailyNotification() {
  Pellonix::log(logName, "SendDailyNotification");
  // Has to come before the reminder, which announces the gift after the one just granted. With day
  // 2 saved, this line saves day 3 and the reminder gets the texts of day 4.
  UpdateRewardTime();
  scheduleReminder(dayAfter(DayReward()));
}

}  // namespace trevant
