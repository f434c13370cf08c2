/*
 * Passes debug messages to the engine log and, once activated, also collects those given to `Log`
 * in one shared string. Warnings and errors are not collected.
 */
#include "game/progress/base/Debug2.h"

#include <csignal>

#include "engine/core/Slots.h"

namespace trevant::DebugWrapper {
namespace {

struct Recording {
  bool _active = false;
  std::string _log;
};

}  // namespace

const std::string& Debug2::getLog() { return slot<Recording>()._log; }

void Debug2::ActivateLog() { slot<Recording>()._active = true; }

// Leaves its own marker as the first line and does not stop recording.
void Debug2::Clear() { slot<Recording>()._log = "Clear()"; }

void Debug2::Log(std::string_view pValue) {
  if (auto& recording = slot<Recording>(); recording._active) recording._log.append("\n").append(pValue);
  logInfo("{}", pValue);
}

void Debug2::LogWarning(std::string_view message) { logWarning("{}", message); }

void Debug2::LogError(std::string_view pValue) { logError("{}", pValue); }

// A debugger sees the trap even while the program ignores it.
void Debug2::Break() {
  // By default this signal ends the process, so it is ignored while raised and the earlier handler
  // is put back afterwards.
  const auto previous = std::signal(SIGTRAP, SIG_IGN);
  std::raise(SIGTRAP);
  std::signal(SIGTRAP, previous);
}

// `dir` is an offset, not an end point: from (1, 0, 0), a `dir` of (0, 2, 0) ends at (1, 2, 0).
void Debug2::DrawRay(Vec3 start, Vec3 dir, Color color) { DrawLine(start, start + dir, color); }

void Debug2::DrawLine(Vec3 start, Vec3 end, Color color) {
  logInfo("Line ({}, {}, {}) to ({}, {}, {}) in ({}, {}, {}, {})", start.x, start.y, start.z, end.x, end.y, end.z,
          color.r, color.g, color.b, color.a);
}

}  // namespace trevant::DebugWrapper
