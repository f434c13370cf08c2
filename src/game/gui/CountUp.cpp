/*
 * Formats whole numbers for screens and runs the per-frame routine behind their rising counters.
 */
#include "game/gui/CountUp.h"

#include "engine/core/GameTime.h"
#include "engine/core/Math.h"
#include "game/progress/Configuration.h"

namespace trevant {

std::string groupedNumber(int value) {
  return value > 0 ? Configuration::GetPointLanguage(value) : std::to_string(value);
}

int countedValue(int from, int to, float fraction) {
  // Subtracting as double keeps widely separated ints from overflowing. From 100 to 200 at 0.25
  // this gives 125.
  return roundHalfEven(from + (static_cast<double>(to) - from) * fraction);
}

Routine countUp(float rate, std::function<void(float)> show, std::function<void()> finished) {
  for (float fraction = 0; fraction < 1; fraction += gameTime().delta() * rate) {
    co_await endOfFrame();
    show(fraction);
  }
  show(1);
  if (finished) finished();
}

}  // namespace trevant
