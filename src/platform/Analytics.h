#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trevant {

struct EventParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

/// The analytics service. It drops every event until collection has been switched on in this launch.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void setCollectionEnabled(bool enabled) = 0;
  /// As in `logEvent("post_score", {{"score", 1200}})`.
  void logEvent(std::string_view name, const std::vector<EventParameter>& parameters = {}) { record(name, parameters); }

 private:
  virtual void record(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
};

/// The crash-report service, likewise off until switched on.
class CrashReports {
 public:
  virtual ~CrashReports() = default;
  virtual void setCollectionEnabled(bool enabled) = 0;
};

Analytics& analytics();
CrashReports& crashReports();

/// Switches analytics and crash reports together.
void setDataCollection(bool enabled);

}  // namespace trevant
