#pragma once

#include <string>
#include <string_view>

#include "game/progress/base/Singleton.h"

namespace trevant::Pellonix {

enum class logType { debug = 0, warning = 1, error = 2 };

/// Writes lines that name the class reporting them.
class Logger final : public Singleton<Logger> {
 public:
  std::string TAG;
  /// When false nothing is written.
  bool debug = true;

  void LogMessage(std::string_view className, std::string_view message, logType type) const;
  void awake() override;
};

/// `LogMessage` on the logger; nothing once the application is quitting.
void log(std::string_view className, std::string_view message, logType type = logType::debug);

}  // namespace trevant::Pellonix
