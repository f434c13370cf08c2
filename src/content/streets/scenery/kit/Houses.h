#pragma once

#include "content/streets/scenery/kit/Model.h"

namespace trevant::streets::scenery {

/// Pastel houses with shops, their fronts at z 0.
const Models& townHouses();
/// Rows of plainer houses, for the streets behind.
const Models& backHouses();

}  // namespace trevant::streets::scenery
