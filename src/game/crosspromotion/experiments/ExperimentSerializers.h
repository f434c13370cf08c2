#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/crosspromotion/experiments/Experiment.h"

namespace trevant::LumoraExperiments {

class IExperimentSerializer {
 public:
  virtual ~IExperimentSerializer() = default;
  virtual std::string Serialize() const = 0;
  /// False when the text is refused; nothing has changed then.
  virtual bool Deserialize(std::string_view data) = 0;
};

/// One experiment as `"expid":"7","startdate":"31/12/2026 23:59","enddate":...,"iconsort":"0","iconurl<key>":...`.
class KVOExperimentSerializer final : public IExperimentSerializer {
 public:
  explicit KVOExperimentSerializer(Experiment subject = {}) : experiment(std::move(subject)) {}

  Experiment experiment;

  std::string Serialize() const override;
  /// Adds to the experiment; of a repeated key the last value stands. Refuses an unreadable date or sorting.
  bool Deserialize(std::string_view data) override;
};

/// Experiment texts as `{text},{text}`.
class ExperimentBatchSerializer final : public IExperimentSerializer {
 public:
  explicit ExperimentBatchSerializer(std::vector<std::string> texts = {}) : batch(std::move(texts)) {}

  std::vector<std::string> batch;

  std::string Serialize() const override;
  bool Deserialize(std::string_view data) override;
  static int GetBatchSize(std::string_view data);
};

}  // namespace trevant::LumoraExperiments
