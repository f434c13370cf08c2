/*
 * Hands the built-in defaults to the remote config service, fetches newer values and activates
 * them in a separate step. Initialize registers the defaults that awake collected and only then
 * starts the fetch, whose outcome reaches the caller as a bool. The fetch itself activates
 * nothing: that waits until UpdateRemoteConfigStatusInfo is called and finds the last fetch
 * successful. The getters ask the service anew on each call and keep no copy here.
 */
#include "game/services/parameters/FirebaseRemoteConfigManager.h"

#include "game/progress/base/Logger.h"
#include "game/services/DateText.h"
#include "game/services/parameters/RemoteDefaults.h"
#include "platform/RemoteConfig.h"

namespace trevant {
namespace {

constexpr std::chrono::minutes cacheExpiry{30};

void note(std::string_view line) { Pellonix::log("FirebaseRemoteConfigManager", line); }

std::string_view lineFor(FetchOutcome outcome) {
  switch (outcome) {
    case FetchOutcome::cancelled: return "Fetch Cancelled";
    case FetchOutcome::faulted: return "Fetch Faulted";
    case FetchOutcome::completed: break;
  }
  return "Fetch Completed";
}

}  // namespace

void FirebaseRemoteConfigManager::awake() {
  note("Awake()");
  defaults = remoteDefaults();
}

void FirebaseRemoteConfigManager::Initialize(std::function<void(bool)> callback) {
  note("Initialize");
  // The fetch starts inside this callback, so it can't run before the defaults are registered.
  remoteConfig().setDefaults(defaults, whileAlive(*this, [this, callback] {
                               note("Default values are in place");
                               fetch(callback);
                             }));
}

void FirebaseRemoteConfigManager::fetch(std::function<void(bool)> callback) {
  remoteConfig().fetch(cacheExpiry, whileAlive(*this, [callback](FetchOutcome outcome) {
                         note(lineFor(outcome));
                         // Cancelled and faulted both arrive as false; only the log line tells
                         // them apart.
                         callback(outcome == FetchOutcome::completed);
                       }));
}

void FirebaseRemoteConfigManager::UpdateRemoteConfigStatusInfo() {
  const FetchInfo info = remoteConfig().info();
  // Recomputed on each call, so a later success clears an earlier failure.
  FetchFailed = info.status != LastFetchStatus::success;
  switch (info.status) {
    case LastFetchStatus::success: activate(); break;
    case LastFetchStatus::throttled: note("Fetch throttled until: " + dateAndTimeText(info.throttledUntil)); break;
    case LastFetchStatus::error: note("Fetch failed for unknown reason"); break;
    case LastFetchStatus::pending: note("Latest Fetch call still pending."); break;
  }
}

void FirebaseRemoteConfigManager::activate() {
  remoteConfig().activate(whileAlive(*this, [this] {
    note("Remote data loaded and ready; last fetch time " + dateAndTimeText(remoteConfig().info().fetchTime));
    // Set in the activation's callback, so it is still false while a successful fetch waits to
    // become active.
    Fetched = true;
  }));
}

std::string FirebaseRemoteConfigManager::GetValueString(std::string_view key) const { return remoteConfig().text(key); }

std::int64_t FirebaseRemoteConfigManager::GetValueLong(std::string_view key) const {
  return remoteConfig().integer(key);
}

double FirebaseRemoteConfigManager::GetValueDouble(std::string_view key) const { return remoteConfig().number(key); }

bool FirebaseRemoteConfigManager::GetValueBool(std::string_view key) const { return remoteConfig().boolean(key); }

}  // namespace trevant
