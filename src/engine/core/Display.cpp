/*
 * Looks up the running application's picture settings, throwing when none were provided.
 */
#include "engine/core/Display.h"

#include "engine/core/Slots.h"

namespace trevant {

Display& display() { return service<Display>(); }

}  // namespace trevant
