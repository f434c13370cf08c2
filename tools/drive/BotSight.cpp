/*
 * Turns the colliders around the runner into solids, pits and prizes whose z counts from the
 * runner. `look` converts each solid on its own, then compares them with one another to find
 * covered faces. Obstacles without a body get their speed from where they stood at the previous
 * look, so they seem to stand still at the first one. The places and the time of a look are
 * therefore kept together for the next.
 */
#include "drive/BotSight.h"

#include <algorithm>

#include "engine/core/GameTime.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/run/Common.h"

namespace trevant::bot {
namespace {

constexpr Vec3 behind{25, 25, 3};
constexpr Vec3 ahead{25, 25, 105};
constexpr float prizeRange = 32;
constexpr float roadEdge = Common::cStreetWidth / 2;

Bounds shifted(const Bounds& box, float z) { return {box.min + Vec3(0, 0, z), box.max + Vec3(0, 0, z)}; }

/// A tilted box is its upper face, and solid below that.
void takeSlope(Solid& solid, const Shape& shape, float runnerZ) {
  // The runner's z is taken off in double precision, before the narrowing to float, so the result
  // stays exact far down the road.
  const Vec3 top = Vec3(shape.center - DVec3(0, 0, runnerZ)) + shape.axes[1] * shape.halfSize.y;
  const Vec3 along = shape.axes[2] * shape.halfSize.z;
  solid.box.min.z = top.z - along.z;
  solid.box.max.z = top.z + along.z;
  // With the face's middle at height 2 and `along.y` 1, the near edge is at 1 and the far edge at
  // 3.
  solid.nearTop = top.y - along.y;
  solid.farTop = top.y + along.y;
}

void coverFaces(std::vector<Solid>& solids) {
  for (Solid& solid : solids) {
    // Probes a spot just before the foot of the near face. If a ramp that rises to 2 ends there, a
    // box of height 2 has no open face left, and the runner can go up and over it.
    const Vec3 foot(solid.box.center().x, solid.box.min.y, solid.box.min.z - 0.1F);
    for (const Solid& other : solids) {
      // Only a solid of equal speed stays in front and keeps covering the face.
      const bool before = other.box.overlaps({foot, foot + Vec3(0, 0.1F, 0)}) && other.speed == solid.speed;
      if (before) solid.faceBottom = std::max(solid.faceBottom, other.topAt(solid.box.min.z));
    }
  }
}

}  // namespace

View Sight::look(Vec3 runner) {
  View view;
  std::map<std::uint64_t, Vec3> seen;
  const Vec3 eye(0, runner.y, runner.z);
  for (const Handle<Collider>& collider : physics().overlapping({eye - behind, eye + ahead}, layers::solid)) {
    const Object& object = collider->object();
    if (object.hasTag(tags::HoleTrigger) || object.hasTag(tags::FracturedTrigger)) {
      view.pits.push_back(shifted(collider->bounds(), -runner.z));
    } else if (!collider->trigger) {
      // Comes before the test for the road, so that obstacles beside it are remembered too and
      // their crossing shows at the next look.
      const Solid solid = solidOf(*collider, runner.z, seen);
      if (solid.box.min.x < roadEdge && solid.box.max.x > -roadEdge) view.solids.push_back(solid);
    }
  }
  coverFaces(view.solids);
  // Replaced only now, because `solidOf` compares with the former places. What is out of range is
  // forgotten.
  seen_ = std::move(seen);
  seenAt_ = gameTime().now();

  const Bounds withinReach{eye - Vec3(roadEdge, 0, 0), eye + Vec3(roadEdge, 2, prizeRange)};
  for (const Handle<Collider>& prize : physics().overlapping(withinReach, maskOf(layers::Collectable))) {
    view.prizes.push_back(prize->object().position() - Vec3(0, 0, runner.z));
  }
  std::ranges::stable_sort(view.prizes, {}, [](Vec3 prize) { return prize.z; });
  return view;
}

Solid Sight::solidOf(const Collider& collider, float runnerZ, std::map<std::uint64_t, Vec3>& seen) const {
  const Shape shape = collider.shape();
  Solid solid{.box = shape.at(shape.center - DVec3(0, 0, runnerZ)).bounds()};
  solid.nearTop = solid.farTop = solid.box.max.y;
  solid.faceBottom = solid.box.min.y;
  if (std::abs(shape.axes[2].y) > 0.01F) takeSlope(solid, shape, runnerZ);
  if (collider.object().layer() != layers::Obstacle) return solid;

  const Vec3 place = seen[collider.serial()] = Vec3(shape.center);
  const auto before = seen_.find(collider.serial());
  const Vec3 moved = before == seen_.end() ? Vec3() : place - before->second;
  if (const auto body = collider.object().get<Body>()) {
    solid.speed = -body->velocity.z;
  } else if (moved.z != 0) {
    // Three units nearer in half a second give a speed of 6; the sign turns because speed counts
    // towards the runner.
    solid.speed = -moved.z / static_cast<float>(gameTime().now() - seenAt_);
  }
  // Something that crosses the road may stop in any lane.
  if (moved.x != 0) {
    solid.box.min.x = -roadEdge;
    solid.box.max.x = roadEdge;
  }
  return solid;
}

}  // namespace trevant::bot
