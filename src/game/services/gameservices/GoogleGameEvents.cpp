/*
 * Keeps the hub's signals in one shared slot, so that raisers and listeners meet on the same
 * objects.
 */
#include "game/services/gameservices/GoogleGameEvents.h"

#include "engine/core/Slots.h"

namespace trevant {

GoogleGameEvents::Slots& GoogleGameEvents::slots() { return slot<Slots>(); }

}  // namespace trevant
