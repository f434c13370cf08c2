/*
 * Animates an object through one Motion component, which the functions below find or add, so
 * several effects on an object share one clock. onEnable sets the age back to 0, and lateUpdate
 * adds real time until the entrance is over, or for as long as an endless movement is set. Scale
 * and rotation are worked out afresh from the resting values that awake stored, while position
 * moves by differences.
 */
#include "content/screens/kit/Motion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace trevant::kit {
namespace {

constexpr float entranceSeconds = 0.32F;
constexpr float popFrom = 0.6F;
/// A slow frame, such as the one that built the screen, does not swallow the entrance.
constexpr float longestStep = 0.05F;
constexpr float pulsePeriod = 1.1F;
constexpr float bobPeriod = 2.2F;
constexpr float swayPeriod = 2.6F;

/// From 0 to 1, a little beyond, and back.
float overshoot(float t) {
  // With rest = t - 1 the curve gives 0 at t = 0, peaks at 1.08 at t = 0.6 (rest = -0.4) and ends
  // at 1.
  constexpr float pull = 1.5F;
  const float rest = t - 1;
  return 1 + rest * rest * ((pull + 1) * rest + pull);
}

/// All the movements of one object, so that they add up.
class Motion final : public Component {
 public:
  Handle<CanvasGroup> fader;
  float delay = 0;
  bool pops = false;
  Vec2 slide{};
  float pulse = 0;
  float bob = 0;
  float sway = 0;
  float spin = 0;

  void awake() override {
    restScale_ = object().localScale();
    restRotation_ = object().localRotation();
  }
  void onEnable() override {
    age_ = 0;
    show();
  }
  void lateUpdate() override {
    // The check comes before the step, so the frame that reaches the end is still shown and leaves
    // the object at rest.
    const bool resting = entered() >= 1 && pulse == 0 && bob == 0 && sway == 0 && spin == 0;
    if (resting) return;
    age_ += entranceStep();
    show();
  }

 private:
  float entered() const { return clamp01((age_ - delay) / entranceSeconds); }
  float wave(float period) const { return std::sin(age_ / period * 2 * pi); }

  void show() {
    // Runs from 1 to 0 and dips to -0.08 on the way, so a pop goes from 0.6 to about 1.03 of the
    // resting scale and then to 1.
    const float away = 1 - overshoot(entered());
    if (fader) {
      fader->alpha = clamp01(entered() * 2);
      fader->blocksPointer = entered() > 0;
    }
    // Without these effects the scale is left alone, so a screen may set it.
    if (pops || pulse != 0) {
      object().setLocalScale(restScale_ * (pops ? 1 - away * (1 - popFrom) : 1) * (1 + pulse * wave(pulsePeriod)));
    }
    if (sway != 0 || spin != 0) {
      object().setLocalRotation(restRotation_ * fromEuler({0, 0, sway * wave(swayPeriod) + spin * age_}));
    }
    shift(slide * away + Vec2(0, bob * wave(bobPeriod)));
  }

  /// By the difference only, so that a screen may still move the object itself.
  void shift(Vec2 offset) {
    if (offset == offset_) return;
    object().setLocalPosition(object().localPosition() + Vec3(offset - offset_, 0));
    offset_ = offset;
  }

  Vec3 restScale_{1};
  Quat restRotation_ = noRotation;
  Vec2 offset_{};
  float age_ = 0;
};

template <class T>
T& getOrAdd(Object& object) {
  const Handle<T> found = object.get<T>();
  return found ? *found : object.add<T>();
}

}  // namespace

Object& fadeIn(Object& object, float delay) {
  auto& motion = getOrAdd<Motion>(object);
  motion.fader = getOrAdd<CanvasGroup>(object);
  // A later popIn, slideIn or fadeIn on the same object replaces the delay for all its entrance
  // effects.
  motion.delay = delay;
  return object;
}

Object& popIn(Object& object, float delay) {
  getOrAdd<Motion>(fadeIn(object, delay)).pops = true;
  return object;
}

Object& slideIn(Object& object, Vec2 offset, float delay) {
  getOrAdd<Motion>(fadeIn(object, delay)).slide = offset;
  return object;
}

Object& pulse(Object& object, float amount) {
  getOrAdd<Motion>(object).pulse = amount;
  return object;
}

Object& bob(Object& object, float height) {
  getOrAdd<Motion>(object).bob = height;
  return object;
}

Object& sway(Object& object, float degrees) {
  getOrAdd<Motion>(object).sway = degrees;
  return object;
}

Object& spin(Object& object, float degreesPerSecond) {
  getOrAdd<Motion>(object).spin = degreesPerSecond;
  return object;
}

float entranceProgress(float age) { return overshoot(clamp01(age / entranceSeconds)); }

float entranceStep() { return std::min(gameTime().unscaledDelta(), longestStep); }

}  // namespace trevant::kit
