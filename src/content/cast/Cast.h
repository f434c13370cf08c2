#pragma once

#include "engine/scene/Template.h"

namespace trevant::cast {

/// Packages the characters as "Player/Player1" to "Player/Player14". They stand on their origin, face +z and are
/// about 2 high with their hair; characters 9, 11 and 14 are a seventh bigger.
void registerCast();

/// "Gorila".
Template guard();
/// "Jaula": the circus wagon that the gorilla breaks out of.
Template cage();

}  // namespace trevant::cast
