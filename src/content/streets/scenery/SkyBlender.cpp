/*
 * Moves the camera's atmosphere towards that of the zone 20 units ahead of it. Each frame
 * lateUpdate blends a little further, but it searches the zones again only after the camera has
 * moved more than 4 units since the last search, or while it has no zone yet.
 */
#include "content/streets/scenery/SkyBlender.h"

#include <cmath>

#include "engine/scene/Scene.h"

namespace trevant::streets {
namespace {

constexpr float lookAhead = 20;
constexpr float checkEvery = 4;
constexpr float easePerSecond = 1.1F;
/// A camera that moved this far at once was cut to another place, and its sky is cut with it.
constexpr float cutDistance = 60;

Atmosphere blended(const Atmosphere& from, const Atmosphere& to, float fraction) {
  return {.sunDirection = blend(from.sunDirection, to.sunDirection, fraction),
          .sunColor = blend(from.sunColor, to.sunColor, fraction),
          .shadeColor = blend(from.shadeColor, to.shadeColor, fraction),
          .skyColor = blend(from.skyColor, to.skyColor, fraction),
          .horizonColor = blend(from.horizonColor, to.horizonColor, fraction),
          .fogStart = blend(from.fogStart, to.fogStart, fraction),
          .fogEnd = blend(from.fogEnd, to.fogEnd, fraction),
          .clouds = blend(from.clouds, to.clouds, fraction)};
}

}  // namespace

void SkyBlender::lateUpdate() {
  const float z = object().position().z + lookAhead;
  const float moved = std::abs(z - checkedAtZ_);
  const bool cut = !zone_ || moved > cutDistance;
  if (cut || moved > checkEvery) findZone(z);
  if (!zone_) return;

  Atmosphere& air = object().get<Camera>()->atmosphere;
  // A fraction of 1 takes over the zone's air at once. Otherwise a frame of 0.02 seconds closes
  // 2.2 percent of the remaining difference, so the change slows as it nears its end.
  air = blended(air, zone_->atmosphere, cut ? 1 : easePerSecond * gameTime().delta());
}

void SkyBlender::findZone(float z) {
  checkedAtZ_ = z;
  // The loop runs on after a match, so the last fitting zone wins. If none fits, the previous zone
  // stays in force.
  for (const Handle<SkyZone>& zone : findAllOfType<SkyZone>()) {
    const float into = z - zone->object().position().z;
    if (into >= 0 && into < zone->length && object().position().y < zone->below) zone_ = zone;
  }
}

}  // namespace trevant::streets
