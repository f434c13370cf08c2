#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/progress/blocks/ByteBlock.h"

namespace trevant::LumoraExperiments {

/// Where the text of the experiments is kept. Either callback may be none.
class IExperimentDataAccess {
 public:
  virtual ~IExperimentDataAccess() = default;
  virtual void RetrieveExperimentRawData(const std::function<void(const std::string&)>& callback) = 0;
  virtual void Save(std::string_view data, const std::function<void(bool)>& callback) = 0;
};

/// Keeps one text in memory.
class MemoStreamExperimentDAO final : public IExperimentDataAccess {
 public:
  void RetrieveExperimentRawData(const std::function<void(const std::string&)>& callback) override {
    if (callback) callback(std::string(BlockReader(m_buffer.bytes()).string()));
  }

  void Save(std::string_view data, const std::function<void(bool)>& callback) override {
    m_buffer = {};
    m_buffer.string(data);
    if (callback) callback(true);
  }

 private:
  BlockWriter m_buffer;
};

}  // namespace trevant::LumoraExperiments
