/*
 * Imagines the character's motion one fixed step at a time, so that a planner can try swipes
 * without touching the game. A step feels the surroundings, decides whether they end the run, and
 * only then applies the swipe, the fall and the way forward. Its z starts where the view was
 * taken, and `elapsed` tells how far moving solids have come since. The runner is a plain value,
 * so a search can copy it and let the copies diverge.
 */
#include "drive/BotRunner.h"

#include <algorithm>
#include <cmath>

#include "content/tuning.h"
#include "engine/core/GameTime.h"
#include "game/run/Common.h"

namespace trevant::bot {
namespace {

namespace character = tuning::character;

constexpr float dt = GameTime::fixedStep;
constexpr float laneWidth = Common::cLaneWidth;
/// The side probes, and a little to spare.
constexpr float halfWidth = 1.25F * character::capsuleRadius + 0.05F;
constexpr float radius = character::capsuleRadius;
constexpr float safeStep = 0.3F;
constexpr float groundTolerance = 0.1F;
constexpr float lowRay = 0.4F;
constexpr float highRay = 0.9F * character::height;
constexpr float crouchTime = character::crouchTime + Runner::crouchDoubt;
constexpr float pressedDownSpeed = -1.5F;
constexpr float pogoFloatSpeed = 5;

}  // namespace

bool Runner::step(const View& view, std::optional<Swipe> swipe) {
  for (float* timer : {&crouchLeft, &shoesLeft, &flightLeft}) *timer = std::max(*timer - dt, 0.0F);
  // In flight nothing is felt: the default surroundings have no faces and a ground far below.
  const Surroundings near = flightLeft > 0 ? Surroundings() : feel(view);
  const float gap = position.y - near.ground;
  // On a surface that descends, each step forward leaves the feet a little above it, so a wider
  // gap still counts as standing.
  const bool grounded = verticalSpeed <= 0 && gap <= (near.groundFalls ? safeStep : groundTolerance);
  // On the ground one probe that meets a face is enough; in the air both must.
  const bool crashed = grounded ? near.lowFace || near.highFace : near.lowFace && near.highFace;
  const auto inPit = [&](const Bounds& pit) { return pit.overlaps({position, position + Vec3(0, 0, radius)}); };
  if (crashed || near.touched || std::ranges::any_of(view.pits, inPit)) return false;

  // A character that lands during a change of lane keeps its falling speed until it has arrived.
  if (grounded && std::abs(laneX - position.x) < 1) verticalSpeed = 0;
  // A dive becomes a crouch on landing, before the swipe is taken, so a further swipe down in this
  // step is refused.
  if (grounded && std::exchange(diving, false)) crouchLeft = crouchTime;
  if (swipe && !take(*swipe, grounded)) return false;
  fall(near, grounded);
  advance();
  return true;
}

Runner::Surroundings Runner::feel(const View& view) const {
  Surroundings near;
  const float y = position.y;
  for (const Solid& solid : view.solids) {
    const Bounds& box = solid.box;
    // Moves the runner instead of the box: at z 8 after 2 s, a solid that comes at 5 is compared
    // with z 18.
    const float z = position.z + solid.speed * elapsed;
    if (z + reach < box.min.z || z - 1 > box.max.z) continue;
    // Negative within the box's width, otherwise the sideways gap: 0.5 for a box from -1 to 1 and
    // a runner at 1.5.
    const float aside = std::max(box.min.x - position.x, position.x - box.max.x);
    if (aside > halfWidth) continue;

    if (aside < 0.1F && z - 1 < box.min.z) {
      const auto meets = [&](float height) { return height > solid.faceBottom && height < solid.nearTop; };
      near.lowFace = near.lowFace || meets(y + lowRay);
      // `crouchLeft` counts to the latest end of the crouch. The earliest is two doubts sooner,
      // and from there on the character may be upright.
      near.highFace = near.highFace || (crouchLeft < 2 * crouchDoubt && meets(y + highRay));
    }
    if (z + radius < box.min.z || z - radius > box.max.z) continue;
    const float top = solid.topAt(z);
    if (box.min.y > y + character::capsuleHeight) {
      near.ceiling = near.ceiling || box.min.y < y + character::height;
    } else if (top > y + safeStep) {
      // Too high to step onto and too low to pass beneath.
      near.touched = true;
    } else if (aside <= 0 && z <= box.max.z && top > near.ground) {
      near.ground = top;
      near.groundFalls = solid.farTop < solid.nearTop;
    }
  }
  return near;
}

bool Runner::take(Swipe swipe, bool grounded) {
  if (swipe == Swipe::left || swipe == Swipe::right) {
    // Measured before `laneX` changes: a turn is refused while the last one is under way, and also
    // when it would leave the three lanes.
    const bool arrived = std::abs(laneX - position.x) < 1;
    laneX += swipe == Swipe::left ? -laneWidth : laneWidth;
    return arrived && std::abs(laneX) < 1.5F * laneWidth;
  }
  if (flightLeft > 0) return false;
  if (swipe == Swipe::up) {
    // The take-off speed that just reaches the jump height, from v² = 2gh. In the air the swipe is
    // refused.
    verticalSpeed =
        std::sqrt(2 * Common::cGravity * (shoesLeft > 0 ? character::shoesJumpHeight : character::jumpHeight));
    return grounded;
  }
  // Refused while an earlier crouch still lasts.
  if (grounded) return std::exchange(crouchLeft, crouchTime) == 0;
  verticalSpeed = std::min(verticalSpeed, -character::diveSpeed);
  diving = true;
  return true;
}

void Runner::fall(const Surroundings& near, bool grounded) {
  if (flightLeft > 0) return;
  if (!grounded) {
    // A speed of exactly 0 off the ground means that the runner has just left an edge; it starts
    // down at once, as it does under a ceiling.
    if (near.ceiling || verticalSpeed == 0) verticalSpeed = pressedDownSpeed;
    onPogo = onPogo && verticalSpeed > 0;
    // On the pogo, gravity is halved for the slow last part of the rise.
    verticalSpeed -= Common::cGravity * dt * (onPogo && verticalSpeed < pogoFloatSpeed ? 0.5F : 1);
  }
  // On the ground the height starts from the surface, so the runner follows slopes.
  position.y = std::max(near.ground, (grounded ? near.ground : position.y) + verticalSpeed * dt);
}

void Runner::advance() {
  const bool flying = flightLeft > 0;
  const float toLane = laneX - position.x;
  speed = blend(speed, flying ? 2 * cruiseSpeed : cruiseSpeed, Common::cSpeedSmoothing * dt);
  // Half the cruise speed until half a lane away, then ever slower: at a quarter of a lane it is
  // half of that. The lane is only approached, hence the tolerance of 1 in the tests for arrival.
  position.x += std::clamp(2 * toLane / laneWidth, -1.0F, 1.0F) * cruiseSpeed / 2 * dt;
  position.z += speed * dt;
  elapsed += dt;
}

std::uint64_t Runner::likeness() const {
  std::uint64_t key = diving ? 1 : 0;
  // Rounds to coarse buckets: heights 1.0 and 1.1 both give 4. Distance and speed are left out,
  // since swipes do not change them and attempts are compared at the same step.
  for (const float measure : {laneX / 3, position.x * 2, position.y * 4, verticalSpeed / 2, crouchLeft * 10}) {
    key = key * 251 + static_cast<std::uint64_t>(std::lround(measure));
  }
  return key;
}

}  // namespace trevant::bot
