#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace trevant::DebugWrapper {

/// Debug output that can also keep its lines in memory, for the debug overlay.
class Debug2 {
 public:
  static const std::string& getLog();
  static void ActivateLog();
  static void Clear();
  static void Log(std::string_view pValue);
  template <class T>
  requires(!std::convertible_to<T, std::string_view>) static void Log(const T& value) { Log(fmt::format("{}", value)); }
  static void LogWarning(std::string_view message);
  template <class T>
  requires(!std::convertible_to<T, std::string_view>) static void LogWarning(const T& message) {
    LogWarning(fmt::format("{}", message));
  }
  static void LogError(std::string_view pValue);
  /// Stops in the debugger when one is attached.
  static void Break();
  /// There is no editor view to draw in: rays and lines go to the verbose log.
  static void DrawRay(Vec3 start, Vec3 dir, Color color = Color(1));
  static void DrawLine(Vec3 start, Vec3 end, Color color);
};

}  // namespace trevant::DebugWrapper
