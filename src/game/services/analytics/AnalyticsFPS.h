#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace trevant {

struct FPSCategory {
  int lowerLimit = 0;
  int upperLimit = 0;
  std::string categoryName;
};

/// Measures the mean frame rate of a run.
class AnalyticsFPS final : public Component {
 public:
  std::vector<FPSCategory> m_categoryDefinitions;

  static Handle<AnalyticsFPS> instance();

  void awake() override;

  void StartFPSMeter();
  /// The band of the mean frame rate; empty when no time has been measured.
  std::string StopFPSMeter();
  /// The last band that holds `fps`; empty when none does.
  std::string GetCategory(int fps) const;

 private:
  Routine UpdateFPS();

  int FPSSum = 0;
  float elapsedTimeSum = 0;
  RoutineId updateFPSRoutine{};
};

}  // namespace trevant
