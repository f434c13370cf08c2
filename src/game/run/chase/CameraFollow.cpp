/*
 * Moves the camera behind the character in fixed steps. `Init` parks it at the menu's view;
 * `setPlay` and `setPlayContinue` snap it behind the character and switch the following on. From
 * then on `fixedUpdate` eases the view, ducks under ceilings, writes the position and turns the
 * camera last. `position` carries the eased place from step to step. `FitViewport` works apart
 * from this and adapts a camera once, at its start.
 */
#include "game/run/chase/CameraFollow.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Display.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

/// The share of the character's sideways move that the camera makes too.
constexpr float sidewaysShare = 0.8F;
constexpr float sideLaneX = 2.5F;
/// A jump that stays below this share of the camera's height is not followed.
constexpr float lowestHeightShare = 0.45F;
constexpr float ceilingClearance = 0.4F;
/// Multiples of the height's damping.
constexpr float sidewaysDamping = 2;
constexpr float ceilingDamping = 5;
constexpr float turnDamping = 0.7F;
constexpr float forcedDistance = 10;
constexpr float forcedHeight = 4;

}  // namespace

void CameraFollow::awake() {
  _camera = object().get<Camera>();
  _currentDistance = distance;
  _currentHeight = height;
  _currentFov = fov;
}

void CameraFollow::start() {
  if (const auto game = Game::Instance(); game && !ControllerPlayer) ControllerPlayer = game->getPlayerController();
}

void CameraFollow::Init() {
  _destelloBoardTimer = 0;
  GameStarted = false;
  object().setPosition(menuPosition).setEuler(menuAngles);
  _camera->fieldOfView = menuFieldOfView;
}

void CameraFollow::setInitGameAnimation() { object().get<ClipPlayer>()->crossFade("InitGameAnimationCamera"); }

void CameraFollow::setPlay() { jumpBehindPlayer(0); }

void CameraFollow::setPlayContinue() {
  const float x = object().position().x;
  // Snaps to the nearest of three lanes, with the borders at 1.25 to either side: an x of 1.6
  // gives 2.5, and -1 gives 0.
  jumpBehindPlayer(x > sideLaneX / 2 ? sideLaneX : (x < -sideLaneX / 2 ? -sideLaneX : 0));
}

void CameraFollow::jumpBehindPlayer(float x) {
  object().get<ClipPlayer>()->stop();
  ControllerPlayer = Game::Instance()->getPlayerController();
  GameStarted = true;
  const Vec3 player = ControllerPlayer->object().position();
  position = {x, player.y + height, player.z - distance};
  _currentDistance = distance;
  _camera->fieldOfView = _currentFov = fov;
  // The position must be set before the rotation is worked out, because `lookRotationAt` measures
  // from where the object stands.
  object().setPosition(position).setRotation(lookRotationAt(player));
}

void CameraFollow::showDestello() {
  _destelloBoardTimer = _destelloBoardMaxTimer;
  _destelloBoard->setLocalPosition(axis::forward).get<ClipPlayer>()->play();
}

void CameraFollow::ForceChangePosition(Vec3 to) {
  position = to;
  _currentDistance = forcedDistance;
  _currentHeight = forcedHeight;
  object().setPosition(to);
}

void CameraFollow::fixedUpdate() {
  if (!ControllerPlayer) return;
  _deltaTime = gameTime().delta();
  _destelloBoardTimer = std::max(_destelloBoardTimer - _deltaTime, 0.0F);
  if (_debug || !GameStarted) return;

  const Vec3 player = ControllerPlayer->object().position();
  // With a damping of 2 and a step of 0.02 seconds this is 0.04; sideways it is doubled to 0.08.
  const float fraction = heightDamping * _deltaTime;
  // The call comes first because it also sets the `_currentHeight` used here.
  if (adaptToPlayer(player, fraction)) position.y = blend(position.y, player.y + _currentHeight, fraction);
  duckUnderCeiling(player);
  position.x = blend(position.x, sidewaysShare * player.x, sidewaysDamping * fraction);
  // Not eased, so the camera cannot fall behind at high speed.
  position.z = player.z - _currentDistance;
  object().setPosition(position);
  object().setRotation(glm::slerp(object().rotation(), lookRotationAt(player), clamp01(turnDamping * fraction)));
  _camera->fieldOfView = _currentFov;
}

bool CameraFollow::adaptToPlayer(Vec3 player, float fraction) {
  const bool inFlight = ControllerPlayer->CharacterState == eCharacterState::JetPackJumping;
  _currentFov = blend(_currentFov, inFlight ? fovJetPack : fov, fraction);
  _currentDistance = blend(_currentDistance, inFlight ? distanceJetPack : distance, fraction);
  _currentHeight = inFlight ? heightJetPack : height;
  if (inFlight) return true;
  if (ControllerPlayer->getIsGrounded()) {
    following = false;
    return true;
  }
  const float above = object().position().y - player.y;
  // Once set, this holds until the character is grounded, so the camera does not stop halfway
  // through a jump. With a height of 5 it starts when the camera is less than 2.25 or more than 5
  // above the character.
  following |= above < lowestHeightShare * height || above > height;
  return following;
}

void CameraFollow::duckUnderCeiling(Vec3 player) {
  const Vec3 camera = object().position();
  // Uses the wanted height, not the camera's present one. Otherwise a camera that has already
  // ducked would no longer see the ceiling and would rise into it again.
  const Vec3 sight{camera.x - player.x, _currentHeight, camera.z - player.z};
  const auto hit = physics().raycast({player + axis::up * ceilingClearance, sight}, glm::length(sight), _layerGround);
  // Only a surface that faces down is a ceiling; floors and upright walls are ignored.
  if (!hit || hit->normal.y >= 0) return;
  position.y = blend(position.y, hit->point.y - ceilingClearance, ceilingDamping * heightDamping * _deltaTime);
}

Quat CameraFollow::lookRotationAt(Vec3 player) const {
  // The target takes the camera's own x, so the camera tilts up and down but does not turn
  // sideways after the character.
  return lookRotation(Vec3(position.x, player.y + lookHeight, player.z) - object().position());
}

// On a screen of aspect 1 with a virtual aspect of 1.5, both scaling modes enlarge the view by
// 1.5. On a wider screen than the virtual one, `scaleToFit` changes nothing while `scaleAndCrop`
// narrows the view.
void FitViewport::start() {
  Camera& camera = *object().get<Camera>();
  const float aspect = display().aspect();
  if (scaleMode == ScaleMode::stretch) {
    camera.fixedAspect = virtualAspectRatio;
  } else if (scaleMode == ScaleMode::scaleAndCrop ||
             (scaleMode == ScaleMode::scaleToFit && aspect < virtualAspectRatio)) {
    (camera.orthographic ? camera.orthographicSize : camera.fieldOfView) *= virtualAspectRatio / aspect;
  }
}

}  // namespace trevant
