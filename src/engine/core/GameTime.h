#pragma once

#include <cstdint>

namespace trevant {

/// Game time and real time of the running application.
class GameTime {
 public:
  static constexpr float fixedStep = 0.02F;
  static constexpr float longestFrame = 1.0F / 3;

  /// Changes how often fixed steps happen, never their length. Counts from the next frame.
  float scale = 1;
  int targetFrameRate = 60;

  /// Game time of this frame; inside a fixed step, `fixedStep`.
  float delta() const { return inFixedStep_ ? fixedStep : delta_; }
  float unscaledDelta() const { return unscaledDelta_; }
  double now() const { return now_; }
  double unscaledNow() const { return unscaledNow_; }
  std::uint64_t frame() const { return frame_; }
  /// The number of fixed steps begun so far.
  std::uint64_t step() const { return step_; }
  bool inFixedStep() const { return inFixedStep_; }
  /// How far drawing is between the last two fixed steps, 0 to 1.
  float stepFraction() const { return static_cast<float>(unstepped_ / fixedStep); }

  /// While held, game time stands still whatever the scale, and the game sees no input.
  bool held() const { return holds_ > 0; }
  void hold() { ++holds_; }
  void release() { --holds_; }

  void beginFrame(double realSeconds);
  /// Begins the next fixed step when one is due.
  bool beginStep();
  void endStep() { inFixedStep_ = false; }

 private:
  double now_ = 0;
  double unscaledNow_ = 0;
  double unstepped_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t step_ = 0;
  int holds_ = 0;
  bool inFixedStep_ = false;
};

GameTime& gameTime();

}  // namespace trevant
