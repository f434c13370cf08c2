#pragma once

#include <string_view>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace trevant::props {

/// A picture that adds its light to the world.
SpriteRenderer& addGlow(Object& object, std::string_view picture, float size, Color color);
/// Twinkling stars of these colours that fly along the object's +z.
ParticleSystem& addSparks(Object& object, Emitter emitter);

}  // namespace trevant::props
