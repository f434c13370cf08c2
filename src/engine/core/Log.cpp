/*
 * Prints lines to standard error and keeps the newest ones in memory for searching. writeLog is
 * the common entrance: it hands a line to the application's log if there is one, and otherwise
 * prints it directly.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Slots.h"

namespace trevant {
namespace {

constexpr std::size_t linesKept = 1000;

/// Not through `fmt::print`, which throws when standard error is closed or its disk is full.
void print(LogLevel level, const std::string& text) {
  const char* prefix = level == LogLevel::error ? "error: " : (level == LogLevel::warning ? "warning: " : "");
  std::fputs((prefix + text + '\n').c_str(), stderr);
}

}  // namespace

void Log::write(LogLevel level, std::string text) {
  // Errors stay counted after their lines have dropped out of recent_.
  if (level == LogLevel::error) ++errorCount_;
  if (verbose || level != LogLevel::info) print(level, text);
  if (recent_.size() == linesKept) recent_.pop_front();
  recent_.push_back({level, std::move(text)});
}

int Log::count(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(
      recent_, [part](const LogLine& line) { return line.text.find(part) != std::string::npos; }));
}

Log& appLog() { return service<Log>(); }

void writeLog(LogLevel level, std::string text) {
  if (auto* log = findService<Log>()) {
    log->write(level, std::move(text));
  } else if (level != LogLevel::info) {
    // With no log to keep it, information is dropped; warnings and errors still reach standard
    // error.
    print(level, text);
  }
}

}  // namespace trevant
