#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "game/progress/base/Singleton.h"

namespace trevant {

/// Holds the built-in defaults of the remote parameters, fetches new values and activates them.
class FirebaseRemoteConfigManager final : public Singleton<FirebaseRemoteConfigManager> {
 public:
  /// A successful fetch has been activated.
  bool Fetched = false;
  /// This launch's fetch has ended without anything to activate.
  bool FetchFailed = false;

  void awake() override;

  void Initialize(std::function<void(bool)> callback);
  /// Starts the activation when the last fetch succeeded.
  void UpdateRemoteConfigStatusInfo();

  std::string GetValueString(std::string_view key) const;
  std::int64_t GetValueLong(std::string_view key) const;
  double GetValueDouble(std::string_view key) const;
  bool GetValueBool(std::string_view key) const;

 private:
  void fetch(std::function<void(bool)> callback);
  void activate();

  Json::Members defaults;
};

}  // namespace trevant
