#pragma once

#include "content/cast/modelling/Figure.h"

namespace trevant {
class ParticleSystem;
class SpriteRenderer;
}  // namespace trevant

/// What a runner wears or carries besides its look. Each function adds an object that is hidden to begin with.
namespace trevant::cast::gear {

inline constexpr const char* slideDust = "SlideDust";

Object& addJetpack(const Skeleton& skeleton, const Build& build);
Object& addJetpackTrail(const Skeleton& skeleton, const Build& build);
Object& addShoes(const Skeleton& skeleton, const Build& build);
Object& addMagnet(const Skeleton& skeleton);
Object& addStars(const Skeleton& skeleton);
/// The slide's clip shows it.
void addSlideDust(const Skeleton& skeleton);
ParticleSystem& addPortalSparks(Object& body);

/// A blob that lies flat under `root`; it is active, but clear until its owner gives it an alpha.
SpriteRenderer& addShadow(Object& root, float size, std::string_view picture);

}  // namespace trevant::cast::gear
