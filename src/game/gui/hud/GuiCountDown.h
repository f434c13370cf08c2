#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

namespace trevant {

/// Counts down in real time before play goes on. It resumes the run only when its time has run out: closed by a
/// pause or a loss, it leaves the run as they left it.
class GuiCountDown final : public Component {
 public:
  /// Shown one at a time, from index `_seconds` down.
  std::vector<Handle<Object>> _numbers;
  int _seconds = 2;
  float _timeContinue = 1.5F;
  /// Played for each number.
  ClipPtr _animation;

  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  static Routine hideBanner();
  void showNumber();

  float _timer = 0;
  float _interval = 0;
};

}  // namespace trevant
