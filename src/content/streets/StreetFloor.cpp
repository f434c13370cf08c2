/*
 * Turns a floor plan into box colliders under a street object. Each paved span becomes a floor,
 * tilted if it is the slope, and each pit gets a bottom and triggers; walls and an optional roof
 * close the street in. The tags tell floors, holes, fractures and water apart.
 */
#include "content/streets/StreetFloor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/Tags.h"

namespace trevant::streets {
namespace {

constexpr float wallThickness = 1;
constexpr float wallTop = 30;
constexpr float halfWidth = roadHalfWidth + wallThickness;
/// A floor reaches below the pit beside it, and is that pit's wall.
constexpr float floorThickness = pitDepth + 1;
/// Deeper than a step, so that nobody climbs out of a pit whose trigger they have met.
constexpr float pitTriggerDepth = 0.6F;
constexpr float waterDepth = 2.5F;

Object& addBox(Object& street, std::string name, Bounds box, bool trigger = false) {
  Object& object = street.child(std::move(name), box.center()).setLayer(layers::Ground);
  object.add<BoxCollider>(Box{.size = box.size()}).trigger = trigger;
  return object;
}

Bounds across(Span span, float bottom, float top) {
  return {{-halfWidth, bottom, span.from}, {halfWidth, top, span.to}};
}

void addRoad(Object& street, const FloorPlan& plan, Span span) {
  const float rise = plan.levelAt(span.to) - plan.levelAt(span.from);
  // The box is as long as the slope itself, not its shadow on the ground: 60 along and 10 down
  // give 60.8, tilted by 9.5 degrees. The object sits at the span's start on the road's surface,
  // and the box hangs below and ahead of it, so the tilt turns about that edge.
  const float length = std::hypot(span.length(), rise);
  Object& floor = street.child("Floor", {0, plan.levelAt(span.from), span.from});
  floor.setTag(tags::Street).setLayer(layers::Ground);
  floor.setLocalEuler({-glm::degrees(std::atan2(rise, span.length())), 0, 0});
  floor.add<BoxCollider>(
      Box{.size = {2 * halfWidth, floorThickness, length}, .center = {0, -floorThickness / 2, length / 2}});
}

void addPit(Object& street, const FloorPlan& plan, Span pit) {
  const float level = plan.levelAt(pit.from);
  const float bottom = level - pitDepth;
  // For a road at 0, the bottom reaches from -5 to -4, the trigger from -4 to -0.6 and the water
  // from -3.5 to -2.5, so a fall meets the trigger before the water.
  addBox(street, "PitFloor", across(pit, level - floorThickness, bottom)).setTag(tags::Street);
  addBox(street, "Pit", across(pit, bottom, level - pitTriggerDepth), true)
      .setTag(plan.fractured ? tags::FracturedTrigger : tags::HoleTrigger);
  if (!plan.fractured) return;
  addBox(street, "Water", across(pit, level - waterDepth - 1, level - waterDepth), true).setTag(tags::SplashTrigger);
}

}  // namespace

void addFloor(Object& street, const FloorPlan& plan) {
  for (const Span& span : plan.paved()) addRoad(street, plan, span);
  for (const Span& pit : plan.pits) addPit(street, plan, pit);
  // Measured from the lower end, so that the walls also close a street that slopes.
  const float bottom = std::min(plan.entryLevel, plan.exitLevel) - floorThickness;
  for (const float x : {-halfWidth, roadHalfWidth}) {
    addBox(street, "Wall", {{x, bottom, plan.ground.from}, {x + wallThickness, wallTop, plan.ground.to}});
  }
  if (plan.roof.length() > 0) addBox(street, "Roof", across(plan.roof, plan.roofTop - roofThickness, plan.roofTop));
}

}  // namespace trevant::streets
