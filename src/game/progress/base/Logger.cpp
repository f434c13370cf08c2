/*
 * Prefixes messages with a tag and class name and writes them at the matching log level; the free
 * function finds the logger for its callers.
 */
#include "game/progress/base/Logger.h"

namespace trevant::Pellonix {

void Logger::LogMessage(std::string_view className, std::string_view message, logType type) const {
  if (!debug) return;
  const std::string line = fmt::format("{}: {} - {}", TAG, className, message);
  switch (type) {
    case logType::debug: writeLog(LogLevel::info, line); break;
    case logType::warning: writeLog(LogLevel::warning, line); break;
    case logType::error: writeLog(LogLevel::error, line); break;
  }
}

void Logger::awake() { LogMessage("Logger", "Awake", logType::debug); }

void log(std::string_view className, std::string_view message, logType type) {
  // Tested before `Instance()`, so no logger is requested during shutdown.
  if (shuttingDown()) return;
  if (const Handle<Logger> logger = Logger::Instance()) logger->LogMessage(className, message, type);
}

}  // namespace trevant::Pellonix
