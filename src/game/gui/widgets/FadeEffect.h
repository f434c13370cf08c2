#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace trevant {

class Graphic;

/// The full-screen fade; it outlives scene loads. A new fade ends the running one, whose callback never comes.
class FadeEffect final : public Component {
 public:
  Handle<Graphic> _sprite;
  float _totalTimeIn = 2;
  float _totalTimeOut = 2;

  /// From clear to opaque.
  void FadeIn(std::function<void()> callback = {});
  void FadeOut(std::function<void()> callback = {});

  void start() override;

 private:
  void begin(float from, float to, float seconds, std::function<void()> callback);
  Routine fade(float from, float to, float seconds, std::function<void()> callback);

  RoutineId running_{};
};

}  // namespace trevant
