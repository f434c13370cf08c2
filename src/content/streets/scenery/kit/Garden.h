#pragma once

#include "content/streets/scenery/kit/Layout.h"

namespace trevant::streets::scenery {

/// Mown lawns from `x` outwards, with hedges, flower beds, lamps and a fountain or a bandstand on each side.
void layGardens(Layout& layout, float x);

}  // namespace trevant::streets::scenery
