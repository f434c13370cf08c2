#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"
#include "engine/io/Json.h"

namespace trevant {

enum class DependencyStatus { available, unavailableDisabled, unavailableOther };
enum class FetchOutcome { completed, cancelled, faulted };
enum class LastFetchStatus { pending, success, throttled, error };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::pending;
  WallClock::Instant fetchTime{};
  WallClock::Instant throttledUntil{};
};

/// The remote-configuration service. Every callback comes exactly once, in a later frame.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void checkDependencies(std::function<void(DependencyStatus)> answer) = 0;
  /// The values of the keys that no activation has replaced.
  virtual void setDefaults(Json::Members defaults, std::function<void()> done) = 0;
  /// Values fetched less than `cacheExpiry` ago are taken from the cache.
  virtual void fetch(std::chrono::seconds cacheExpiry, std::function<void(FetchOutcome)> answer) = 0;
  /// Makes the fetched values the active ones, also for later launches.
  virtual void activate(std::function<void()> done) = 0;
  virtual FetchInfo info() const = 0;

  /// The active value as text; empty for an unknown key.
  virtual std::string text(std::string_view key) const = 0;
  /// The active value; the default when that does not read as the type; else zero or false.
  virtual std::int64_t integer(std::string_view key) const = 0;
  virtual double number(std::string_view key) const = 0;
  virtual bool boolean(std::string_view key) const = 0;
};

RemoteConfig& remoteConfig();

}  // namespace trevant
