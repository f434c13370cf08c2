#pragma once

#include <fmt/core.h>

#include <deque>
#include <string>
#include <string_view>

namespace trevant {

enum class LogLevel { info, warning, error };

struct LogLine {
  LogLevel level;
  std::string text;
};

/// The application's log. Warnings and errors go to standard error; information only when `verbose`.
class Log {
 public:
  bool verbose = false;

  void write(LogLevel level, std::string text);
  int errorCount() const { return errorCount_; }
  /// The newest lines, oldest first.
  const std::deque<LogLine>& recent() const { return recent_; }
  /// How many of the recent lines contain `part`.
  int count(std::string_view part) const;

 private:
  std::deque<LogLine> recent_;
  int errorCount_ = 0;
};

Log& appLog();
/// Works without a running application too.
void writeLog(LogLevel level, std::string text);

template <class... Values>
void logInfo(fmt::format_string<Values...> format, Values&&... values) {
  writeLog(LogLevel::info, fmt::format(format, std::forward<Values>(values)...));
}
template <class... Values>
void logWarning(fmt::format_string<Values...> format, Values&&... values) {
  writeLog(LogLevel::warning, fmt::format(format, std::forward<Values>(values)...));
}
/// For defects and lost data. Trouble that a healthy game must expect (no network, bad input) is a warning.
template <class... Values>
void logError(fmt::format_string<Values...> format, Values&&... values) {
  writeLog(LogLevel::error, fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace trevant
