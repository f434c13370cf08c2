#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace trevant {

/// A whole number as screens show it: in groups of three digits when positive, else plain.
std::string groupedNumber(int value);

/// The value `fraction` of the way from one number to another, halves rounded to even.
int countedValue(int from, int to, float fraction);

/// At the end of each frame, shows a fraction that begins at 0 and grows by `rate` a second of game time.
/// When it has reached 1, shows exactly 1 and calls `finished`, if there is one.
Routine countUp(float rate, std::function<void(float)> show, std::function<void()> finished = {});

}  // namespace trevant
