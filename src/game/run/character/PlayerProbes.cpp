/*
 * Casts short rays around the character to find ground, walls, ceilings and the place for its
 * shadow. The results go into fields that the rest of the step reads. Holes and fractures are hit
 * like other obstacles but do not carry the character; they spend a board for a bounce, or let it
 * fall. The probes also act on the world, since some switch off obstacles during the jetpack's
 * ascent or change layer collisions, so calling one twice in a step is not free of effects.
 */
#include "engine/physics/CharacterController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/run/Game.h"
#include "game/run/Removal.h"
#include "game/run/character/PlayerController.h"
#include "game/run/track/BusController.h"
#include "game/run/track/Pits.h"
#include "game/run/track/SplashCreator.h"

namespace trevant {
namespace {

constexpr float groundRayHeight = 0.9F;
// Starting 0.9 above the character's origin, the ray ends 0.1 below it, so the ground is still
// found when the character floats slightly above it.
constexpr float groundRayLength = 1;
constexpr float toeReach = 0.5F;
constexpr float footReach = 0.25F;
constexpr float shadowRayHeight = 0.5F;
constexpr Vec3 shadowOffset{0, 0.02F, -0.2F};
constexpr float fractureBounceSpeed = 10;
// Also the limit for a new bounce: a character already rising this fast is left alone.
constexpr float holeBounceSpeed = 15;
constexpr float lowRayHeight = 0.4F;
constexpr float lowRayHeightInBonus = 0.6F;
/// The share of the character's height at which its head hits things.
constexpr float headShare = 0.9F;
// The ray starts one unit behind the character, so it reaches one unit ahead at speed factor 1 and
// two at 1.5, which gives faster runs an earlier warning.
constexpr float frontRayLength = 2;
/// A face whose normal points further up than this is a ramp.
constexpr float steepestRamp = 0.1F;
// Rays start at the centre, so this reaches a quarter of the radius beyond the capsule: 0.5 for a
// radius of 0.4.
constexpr float sideReachPerRadius = 1.25F;

}  // namespace

// A hit on the character itself counts as none, and nothing behind it is looked for.
std::optional<RayHit> PlayerController::probe(Vec3 offset, Vec3 direction, float length) const {
  auto hit = physics().raycast({object().position() + offset, direction}, length, _layerObstacles);
  if (hit && &hit->object() == &object()) hit.reset();
  return hit;
}

// The ray ahead decides first. Over a hole it leaves the answer to the ray straight below, so a
// character with its toes over the edge still stands.
bool PlayerController::checkIsGrounded() {
  if (const auto toe = probe({0, groundRayHeight, toeReach}, axis::down, groundRayLength)) {
    if (isFracture(*toe)) {
      meetFracture();
      return false;
    }
    if (toe->object().hasTag(tags::SplashTrigger)) {
      SplashCreator::InstantiateSplash();
      removeAtOnce(toe->object());
    }
    if (!isHole(*toe)) return true;
    useBoardInHole();
  }
  const auto heel = probe({0, groundRayHeight, 0}, axis::down, groundRayLength);
  if (heel && isHole(*heel)) useBoardInHole();
  return heel && !isHole(*heel);
}

// A flight over a pit's mouth neither falls in nor bounces, so it spends no board and shows nothing.
void PlayerController::meetFracture() {
  // A runner reaches the mouth with vertical speed 0, so the first step just takes the ground
  // away. Gravity then makes the speed negative, and the next step marks the fall, which blocks
  // steering and jumping.
  if (BoardTimer > 0) {
    if (bounce(fractureBounceSpeed)) game_->ShowDestello();
  } else if (_verticalSpeed < 0) {
    InFracturedHole = true;
  }
}

// The toe, heel and front probes may all call this in one step. The first bounce sets BoardTimer
// to 0, so the others do nothing.
void PlayerController::useBoardInHole() {
  if (BoardTimer <= 0 || _verticalSpeed >= holeBounceSpeed) return;
  if (bounce(holeBounceSpeed)) InHole = true;
}

// Looks further down than the ground probe, to one unit below the origin. The ray ahead also fills
// the shadow's fields, so this has to run before showShadow; a distance of 0 there means no
// ground.
bool PlayerController::checkIsPreGrounded() {
  const auto ahead = probe({0, shadowRayHeight, footReach}, axis::down, _preGroundedDistance);
  const bool groundAhead = ahead && !isPit(*ahead);
  _shadowHitDistance = groundAhead ? ahead->distance : 0;
  _shadowHitPointY = groundAhead ? ahead->point.y : 0;
  _shadowHitNormal = groundAhead ? ahead->normal : axis::up;
  if (groundAhead) return true;
  const auto behind = probe({0, shadowRayHeight, -footReach}, axis::down, _preGroundedDistance);
  return behind && !isPit(*behind);
}

void PlayerController::showShadow() {
  if (!_characterShadow) return;
  Vec3 place = _shadowAnchor->position() + shadowOffset;
  // The ground was met a little further ahead; on a way down, that height would bury the shadow.
  const float slope = _shadowHitNormal.y > 0 ? _shadowHitNormal.z / _shadowHitNormal.y : 0;
  // Follows the slope from the hit point to the shadow. With a normal of y 0.8 and z 0.6 the slope
  // is 0.75, so a shadow 0.4 behind the hit lies 0.3 higher.
  place.y = _shadowHitPointY + shadowOffset.y + slope * (object().position().z + footReach - place.z);
  const float strength = _shadowHitDistance == 0 || _lose ? 0 : clamp01(1 - _shadowHitDistance);
  _characterShadow->tint.a = strength;
  _characterShadow->object().setPosition(place).setLocalScale(strength).setEuler(
      {angleBetween(axis::back, _shadowHitNormal) + 180, 0, 0});
}

void PlayerController::checkFrontCollision() {
  const auto low = steepFaceAhead(isBonus ? lowRayHeightInBonus : lowRayHeight);
  if (low && isHole(*low)) useBoardInHole();
  const bool lowHit = low && !isHole(*low);
  const auto high = _crouchTimer == 0 ? steepFaceAhead(headShare * Height) : std::nullopt;
  const bool highHit = high && !isHole(*high);

  // On the ground one hit, low or high, is a crash. In the air both are needed, so a jump that
  // just catches an edge with its feet goes on. While crouching the high ray is left out, which
  // lets the character pass under bars.
  FrontCollided = _isGrounded || InFracturedHole ? lowHit || highHit : lowHit && highHit;
  if (!FrontCollided || !lowHit) return;
  if (const auto bus = low->object().get<BusController>(); bus && bus->Velocity > 0) {
    bus->setCollided(true);
    FrontMovilBusCollided = true;
  }
}

std::optional<RayHit> PlayerController::steepFaceAhead(float height) const {
  auto hit = probe({0, height, -1}, axis::forward, frontRayLength * game_->getRunSpeedFactor());
  // The ascent test comes last because it switches the collider off; ramps, which fail the test
  // before it, stay solid.
  if (!hit || hit->normal.y >= steepestRamp || clearedByAscent(*hit)) return std::nullopt;
  return hit;
}

bool PlayerController::clearedByAscent(const RayHit& hit) const {
  if (_jetpackAscendTimmer > 0) hit.collider->setEnabled(false);
  return _jetpackAscendTimmer > 0;
}

bool PlayerController::checkSideCollision() {
  SideBusCollided = false;
  // The layers are switched on a change of flight alone. isIgnoreCollision starts as true, so the
  // first call on foot turns collisions on.
  if (isIgnoreCollision != flying()) {
    isIgnoreCollision = flying();
    physics().ignoreLayerCollision(layers::Obstacle, object().layer(), isIgnoreCollision);
  }
  if (flying()) return false;

  const float reach = sideReachPerRadius * _controller->radius();
  for (const Vec3 side : {axis::left, axis::right}) {
    // During a lane change just the side it moves towards is probed, or the wall it is leaving
    // would count as a hit.
    const bool leavingThatSide = _turning && getTurningLeft() != (side == axis::left);
    if (leavingThatSide) continue;
    for (const float ahead : {0.0F, toeReach}) {
      const auto hit = probe({0, lowRayHeight, ahead}, side, reach);
      if (!hit || isHole(*hit)) continue;
      SideBusCollided = hit->object().hasTag(tags::Bus);
      return true;
    }
  }
  return false;
}

// Reaches from the middle of the body to the top of its head: from 1 to 2 for a height of 2.
void PlayerController::checkUpCollision() {
  const auto hit = probe({0, Height / 2, footReach}, axis::up, Height / 2);
  _upCollided = hit && !clearedByAscent(*hit) && !isHole(*hit);
}

}  // namespace trevant
