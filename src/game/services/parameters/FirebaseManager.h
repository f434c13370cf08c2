#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/progress/base/Singleton.h"
#include "platform/RemoteConfig.h"

namespace trevant {

/// The one entry to the remote parameters.
class FirebaseManager final : public Singleton<FirebaseManager> {
 public:
  /// The last answer of the service library's start-up check.
  DependencyStatus dependencyStatus = DependencyStatus::unavailableOther;

  void awake() override;

  /// Answers true after a successful fetch, before its values are active.
  void Initialize(std::function<void(bool)> callback);

  std::string GetValueString(std::string_view key) const;
  std::int64_t GetValueLong(std::string_view key) const;
  double GetValueDouble(std::string_view key) const;
  bool GetValueBool(std::string_view key) const;
};

}  // namespace trevant
