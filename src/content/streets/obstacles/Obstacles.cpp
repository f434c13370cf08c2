/*
 * Builds the scene objects of single obstacles: a mesh, mostly with a shadow, the colliders around
 * it and, for what moves, a controller that brings it towards the runner or across the lanes.
 * addModel, addObstacle, addLong and makeVehicle build on one another, so a later step can replace
 * the name or tag that an earlier one set. The colliders are sized by the constants that also
 * shape the models, so a change to one of these has to suit both.
 */
#include "content/streets/obstacles/Obstacles.h"

#include <cmath>

#include "content/Materials.h"
#include "content/streets/obstacles/FadeWhenPassed.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/run/Common.h"
#include "game/run/track/BusController.h"
#include "game/run/track/MovingObstacle.h"
#include "game/run/utilities/RotateObject.h"

namespace trevant::streets {
namespace {

constexpr float barrierDepth = 0.5F;
/// A bus's speed grows with the runner's, so the two always meet at the same place.
constexpr float busSpeed = 10;
// busSpeed is a float, so this is 0.667 and not an integer zero: a bus covers two units while the
// runner covers three.
constexpr float busShareOfRunSpeed = busSpeed / 15;
/// The monorail keeps its speed, and comes `approach` nearer at most: against the slowest runner.
constexpr float monorailSpeed = 15;
constexpr float sideStreetX = 22;

Object& addModel(Object& parent, std::string name, Vec3 at, MeshPtr mesh) {
  Object& object = parent.child(std::move(name), at);
  object.add<MeshRenderer>(std::move(mesh), materials::world());
  return object;
}

// On an obstacle this is a second renderer of the same object, so the shadow moves with the model.
void addShadow(Object& object, float length) {
  // Shadows are drawn before other blended things, and so all at once.
  object.add<MeshRenderer>(shadowMesh(length), materials::worldSprite()).sortingOrder = -1;
}

Object& addObstacle(Object& parent, std::string name, Vec3 at, MeshPtr mesh, float shadowLength) {
  Object& obstacle = addModel(parent, std::move(name), at, std::move(mesh));
  obstacle.setTag(tags::Obstacle).setLayer(layers::Obstacle);
  addShadow(obstacle, shadowLength);
  return obstacle;
}

Object& addLong(Object& parent, Vec3 at, MeshPtr mesh) {
  Object& obstacle = addObstacle(parent, "Long", at, std::move(mesh), busLength);
  addStandingBox(obstacle, {obstacleWidth, roofHeight, busLength});
  return obstacle;
}

// Replaces the name "Long" and the obstacle tag that addLong gave, and so has to run after it.
BusController& makeVehicle(Object& obstacle) {
  obstacle.setName("Bus").setTag(tags::Bus);
  obstacle.add<Body>();
  return obstacle.add<BusController>();
}

void addMonorail(Object& parent, Vec3 front, float approach) {
  constexpr float overrun = 8;
  const Vec3 at = front + Vec3(0, 0, monorailLength / 2);
  Object& car = addObstacle(parent, "Monoriel", at, oncomingMesh(Theme::monorail), monorailLength);
  // The centre is half the sum of the two heights and the size is their difference, so the lower
  // edge lies at barClearance and the space beneath stays open.
  car.add<BoxCollider>(Box{.size = {obstacleWidth, roofHeight - barClearance, monorailLength},
                           .center = {0, (roofHeight + barClearance) / 2, 0}});
  auto& train = car.add<TrainController>();
  train.speed = monorailSpeed;
  // At equal speeds the gap closes twice as fast as the car moves: to come 30 nearer, its front
  // needs a gap of 60. Half the length is added because the pivot is in the car's middle.
  train.distanceToPlayer = 2 * approach + monorailLength / 2;
  // A child of the parent and not of the car, or it would move along and never be reached.
  train.targetPosition = parent.child("Terminus", at - Vec3(0, 0, approach + overrun));
  car.add<FadeWhenPassed>().nearEnd = monorailLength / 2;
}

/// The state "Move" drives the child "Car" from the side street to `endX`.
ControllerPtr taxiDrive(float endX, float seconds, Ease ease) {
  AnimationClip clip("Cross", seconds);
  // The clip finds its target by name, so addTaxi has to call the child "Car".
  clip.position("Car", {{0, {-sideStreetX, 0, 0}, ease}, {seconds, {endX, 0, 0}}});
  return share(AnimatorController{.name = "Taxi", .states = {{"Wait"}, {"Move", share(std::move(clip))}}});
}

}  // namespace

void addStandingBox(Object& object, Vec3 size, bool trigger) {
  object.add<BoxCollider>(Box{.size = size, .center = {0, size.y / 2, 0}}).trigger = trigger;
}

void addHurdle(Object& parent, Theme theme, Vec3 at) {
  addStandingBox(addObstacle(parent, "Hurdle", at, hurdleMesh(theme), barrierDepth),
                 {obstacleWidth, hurdleHeight, barrierDepth});
}

void addBar(Object& parent, Theme theme, Vec3 at) {
  Object& bar = addObstacle(parent, "Bar", at, barMesh(theme), barrierDepth);
  bar.add<BoxCollider>(Box{.size = {obstacleWidth, roofHeight - barClearance, barrierDepth},
                           .center = {0, (roofHeight + barClearance) / 2, 0}});
  // A child of its own, because it needs the Crouch layer while the bar stays on Obstacle.
  addStandingBox(bar.child("Under").setLayer(layers::Crouch), {1.6F, 1, barrierDepth}, true);
  bar.add<FadeWhenPassed>();
}

void addBlock(Object& parent, Theme theme, Vec3 at) {
  addStandingBox(addObstacle(parent, "Block", at, blockMesh(theme), blockLength),
                 {obstacleWidth, roofHeight, blockLength});
}

void addParked(Object& parent, Theme theme, Vec3 at, int livery) {
  Object& obstacle = addLong(parent, at, parkedMesh(theme, livery));
  // In a theme without vehicles it stays a plain "Long" obstacle, with no Body or controller.
  if (hasVehicles(theme)) makeVehicle(obstacle);
}

void addRamp(Object& parent, Vec3 top) {
  // Its pivot is that of the bus behind it, so that a clearing takes both or neither.
  Object& ramp = parent.child("Ramp", top + Vec3(0, 0, busLength / 2)).setTag(tags::Obstacle);
  addModel(ramp, "Model", {0, 0, -busLength / 2}, rampMesh());
  const float slant = std::hypot(rampLength, roofHeight);
  // The deck starts at the ramp's foot and tilts up towards +z. Its box hangs half its height
  // below that line, so the upper face runs from the ground to roofHeight, just where the roof
  // begins.
  Object& deck = ramp.child("Deck", {0, 0, -busLength / 2 - rampLength}).setLayer(layers::Obstacle);
  deck.setLocalEuler({-glm::degrees(std::atan2(roofHeight, rampLength)), 0, 0});
  deck.add<BoxCollider>(Box{.size = {obstacleWidth, roofHeight, slant}, .center = {0, -roofHeight / 2, slant / 2}});
}

void addOncoming(Object& parent, Theme theme, Vec3 front, float length, float approach) {
  if (theme == Theme::monorail) return addMonorail(parent, front, approach);
  // Lies `approach` before `front`. The vehicles' local z starts at `approach`, which puts the
  // first one's nose back at `front`.
  Object& meeting = parent.child("Meeting", front - Vec3(0, 0, approach));
  // Adds a vehicle for each busLength begun: a length of 2.5 buses gives three, a length of zero
  // none.
  for (float behind = 0; behind < length; behind += busLength) {
    Object& vehicle = addLong(meeting, {0, 0, approach + behind + busLength / 2}, oncomingMesh(theme));
    BusController& bus = makeVehicle(vehicle);
    bus.Velocity = busSpeed;
    // Dividing by two thirds gives 1.5 times the approach: while a bus comes 20 nearer, the runner
    // covers 30.
    bus.distanceToStartMoving = approach / busShareOfRunSpeed;
    // trainBody draws its wheels into the mesh. oncomingBus leaves them out, and they are added
    // here as separate objects for the controller.
    if (theme == Theme::subte) continue;
    for (const float z : {-busAxleZ, busAxleZ}) {
      bus._wheels.emplace_back(addModel(vehicle, "Axle", {0, wheelRadius, z}, axleMesh()));
    }
  }
}

void addTaxi(Object& parent, Vec3 at, bool stops) {
  static const ControllerPtr stopping = taxiDrive(0, 1.2F, Ease::out);
  static const ControllerPtr passing = taxiDrive(sideStreetX, 1.8F, Ease::linear);
  Object& taxi = parent.child("Taxi", at).setTag(tags::Obstacle);
  Object& car = addModel(taxi, "Car", {-sideStreetX, 0, 0}, taxiMesh()).setLayer(layers::Obstacle);
  addStandingBox(car, taxiSize);
  // Turn and stretch must not touch the car, so the shadow has its own object. Its mesh is
  // blockLength long on z; the scale makes that taxiSize.x, and the turn lays it along x.
  Object& shadow = car.child("Shadow").setLocalEuler({0, 90, 0}).setLocalScale({0.8F, 1, taxiSize.x / blockLength});
  addShadow(shadow, blockLength);

  auto& move = taxi.add<MovingObstacle>();
  move.animator = taxi.add<Animator>(stops ? stopping : passing);
  move.animationName = "Cross";
  move.zOffset = stops ? 20 : 4;
  move.xOffsets = {-Common::cLaneWidth / 2, Common::cLaneWidth / 2};
  // Half a turn brings the passing taxi from the other side: its start at x = -22 becomes +22 in
  // the parent.
  if (!stops) taxi.setLocalEuler({0, 180, 0});
}

void addPlanks(Object& parent, Vec3 at) {
  constexpr float thickness = 0.3F;
  Object& planks = addModel(parent, "Planks", at, planksMesh()).setTag(tags::Street).setLayer(layers::Ground);
  // The box reaches from -0.3 up to 0, level with the ground, so the runner crosses without a
  // step.
  planks.add<BoxCollider>(Box{.size = {Common::cLaneWidth, thickness, pitLength}, .center = {0, -thickness / 2, 0}});
}

void addPuddle(Object& parent, Vec3 at) {
  Object& water = addModel(parent, "Puddle", at, puddleMesh()).child("Splash");
  addStandingBox(water.setTag(tags::SplashTrigger).setLayer(layers::Ground), {2, 0.05F, 3}, true);
}

void addSewerMarker(Object& parent, Vec3 at) {
  Object& marker = parent.child("SewerMarker", at);
  addStandingBox(marker, {2.4F, 4, 1}, true);
  marker.add<MissionSewer>();
  // The cover spins and the marker does not, so the trigger stays square to the lane.
  auto& spin = addModel(marker, "Cover", {}, sewerMarkerMesh()).add<RotateObject>();
  spin.Direction = axis::up;
  spin.speed = 3;
}

}  // namespace trevant::streets
