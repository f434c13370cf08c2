/*
 * Keeps scheduled notifications in a map by id and mirrors it to a file, so that they survive the
 * end of the game. Those already due at construction count as what opened the game, and later ones
 * are emitted from the frame loop. A delivered entry stays in the map, where its status can be
 * asked for, until it is cancelled or cleared. Channels are not stored, so the game must register
 * them again in each run before it sends.
 */
#include "platform/desktop/LocalNotifications.h"

#include "engine/core/Log.h"
#include "platform/desktop/StoredJson.h"

namespace trevant::desktop {
namespace {

constexpr std::string_view scheduleFile = "notifications.json";

}  // namespace

// Entries without an id or a time are skipped, and missing texts become empty. The closing loop
// then fires all that is due, in order of id, and the last one wins: if 3 and 7 are both due, the
// game was opened from 7.
LocalNotifications::LocalNotifications() {
  const Json stored = readJson(dataFolder(), scheduleFile);
  if (stored.array() == nullptr) return;
  for (const Json& entry : *stored.array()) {
    const auto id = entry["id"].integer();
    const auto fireTime = instantFromJson(entry["fireTime"]);
    if (!id || !fireTime) continue;
    entries_[static_cast<int>(*id)] = {.title = entry["title"].string().value_or(""),
                                       .text = entry["text"].string().value_or(""),
                                       .channel = entry["channel"].string().value_or(""),
                                       .fireTime = *fireTime};
  }
  while (const auto fired = fireNext()) openedFrom_ = fired;
}

void LocalNotifications::send(const LocalNotification& notification, const std::string& channel, int id) {
  if (!channels_.contains(channel)) {
    logWarning("Notification {} names the unknown channel \"{}\"", id, channel);
    return;
  }
  // An id that is already in use is replaced, and the new entry starts as undelivered even if the
  // old one had fired.
  entries_[id] = {notification.title, notification.text, channel, notification.fireTime};
  save();
}

void LocalNotifications::cancel(int id) {
  if (entries_.erase(id) > 0) save();
}

void LocalNotifications::clearDisplayed() {
  if (std::erase_if(entries_, [](const auto& entry) { return entry.second.delivered; }) > 0) save();
}

NotificationStatus LocalNotifications::status(int id) const {
  const auto found = entries_.find(id);
  if (found == entries_.end()) return NotificationStatus::unknown;
  return found->second.delivered ? NotificationStatus::delivered : NotificationStatus::scheduled;
}

void LocalNotifications::beginFrame() {
  // At most one notification fires in a frame, so several that fall due together arrive in
  // successive frames. The search has ended by the time of the signal, so a receiver may cancel or
  // send without disturbing it.
  if (const auto fired = fireNext()) onReceived.emit(*fired);
}

std::optional<int> LocalNotifications::fireNext() {
  for (auto& [id, entry] : entries_) {
    if (entry.delivered || entry.fireTime > wallClock().now()) continue;
    // The mark must be set before returning, or the same entry would be found again and the loop
    // in the constructor would never end.
    entry.delivered = true;
    return id;
  }
  return std::nullopt;
}

void LocalNotifications::save() const {
  Json::Array stored;
  for (const auto& [id, entry] : entries_) {
    stored.push_back(Json()
                         .set("id", id)
                         .set("title", entry.title)
                         .set("text", entry.text)
                         .set("channel", entry.channel)
                         .set("fireTime", instantToJson(entry.fireTime)));
  }
  writeJson(dataFolder(), scheduleFile, stored);
}

}  // namespace trevant::desktop
