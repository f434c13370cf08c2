/*
 * Keeps the body registered with the physics world while it is enabled.
 */
#include "engine/physics/Body.h"

#include "engine/physics/Physics.h"

namespace trevant {

void Body::onEnable() { physics().add(*this); }

void Body::onDisable() { physics().remove(*this); }

}  // namespace trevant
