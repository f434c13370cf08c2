#pragma once

#include <chrono>
#include <optional>

namespace trevant {

/// The date and time of day: the system's, or a virtual one that moves with the frames.
class WallClock {
 public:
  using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

  explicit WallClock(std::optional<Instant> virtualStart = std::nullopt) : virtualStart_(virtualStart) {}

  Instant now() const;
  /// Local time minus UTC; zero on a virtual clock.
  std::chrono::seconds utcOffset() const;
  void shift(std::chrono::milliseconds by) { shift_ += by; }

 private:
  std::optional<Instant> virtualStart_;
  std::chrono::milliseconds shift_{0};
};

WallClock& wallClock();

}  // namespace trevant
