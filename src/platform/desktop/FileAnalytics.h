#pragma once

#include <csignal>
#include <map>

#include "platform/Analytics.h"

namespace trevant::desktop {

/// Appends each event as a line to `analytics.jsonl` in the data folder.
class FileAnalytics final : public Analytics {
 public:
  void setCollectionEnabled(bool enabled) override { enabled_ = enabled; }

 private:
  void record(std::string_view name, const std::vector<EventParameter>& parameters) override;

  bool enabled_ = false;
};

/// Writes the signal and the call stack of a crash to a file under `crashes` in the data folder.
class FileCrashReports final : public CrashReports {
 public:
  /// A Java machine raises memory and arithmetic faults on purpose: beside one, only aborts are reported.
  explicit FileCrashReports(bool catchFaults) : catchFaults_(catchFaults) {}
  ~FileCrashReports() override { restoreHandlers(); }

  void setCollectionEnabled(bool enabled) override;

 private:
  static void onCrash(int signal);
  void restoreHandlers();

  bool catchFaults_;
  std::string reportPath_;
  std::map<int, struct sigaction> formerHandlers_;
};

}  // namespace trevant::desktop
