/*
 * Keeps a counted list of materials and writes the same bend to each. `Init` sets the bend and its
 * target. As the character runs, `update` draws new targets at intervals of distance, then moves
 * the bend towards them and feeds the materials until both axes are close enough.
 */
#include "game/run/materials/MaterialsController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "game/Tags.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

constexpr std::string_view curveAxisProperty = "_curveAxis";
constexpr std::string_view distanceFactorProperty = "_distanceFactor";
constexpr float restingDistanceFactor = 3;
constexpr float driftPerUnit = 0.1F;
constexpr float nearTarget = 0.1F;

void feed(Material& material, Vec4 curve, float distanceFactor) {
  material.setVector(curveAxisProperty, curve);
  material.setFloat(distanceFactorProperty, distanceFactor);
}

}  // namespace

void MaterialsController::Init() {
  resume();
  // Bend and target start out equal, so nothing drifts before the first draw.
  _targetDespX = _currentDespX = _debug ? 0 : DespX;
  _targetDespY = _currentDespY = _debug ? 0 : DespY;
  _updateMaterials = false;
  updateMaterials();
}

void MaterialsController::resume() {
  InGame = true;
  _player = findByTag(tags::Player);
  _lastPosition = _player ? _player->position().z : 0;
}

void MaterialsController::update() {
  if (!InGame || scenes().active() != "Game") return;
  if (!_player) {
    _player = findByTag(tags::Player);
    return;
  }
  if (_debug) return;
  if (const float z = _player->position().z; z - _lastPosition > _maxDistance) {
    _lastPosition = z;
    _updateMaterials = true;
    changeTargets();
  }
  if (!_updateMaterials) return;
  updateCurrent();
  updateMaterials();
}

void MaterialsController::changeTargets() {
  // Each axis has its own draw and only changes sign, so the world may bend the other way but not
  // more strongly.
  if (rng().range(0, 3) == 0) _targetDespX = -_targetDespX;
  if (rng().range(0, 3) == 0) _targetDespY = -_targetDespY;
}

void MaterialsController::updateCurrent() {
  const float speed = Game::Instance()->getPlayerController()->forwardSpeed();
  // Grows with the character's speed: at speed 20 with a `_vel` of 1, a frame of 0.02 seconds
  // moves the bend by 0.04.
  const float step = speed * driftPerUnit * _vel * gameTime().delta();
  _currentDespX += _currentDespX > _targetDespX ? -step : step;
  _currentDespY += _currentDespY > _targetDespY ? -step : step;
  // The steps need not land exactly on the target, so being within 0.1 on both axes ends the
  // drift.
  _updateMaterials =
      std::abs(_currentDespX - _targetDespX) > nearTarget || std::abs(_currentDespY - _targetDespY) > nearTarget;
}

void MaterialsController::updateMaterials() {
  for (const MaterialElement& element : _materials) feed(*element.material, curve(), _distanceFactor);
}

int MaterialsController::IndexOf(const MaterialPtr& material) const {
  const auto found = std::ranges::find(_materials, material, &MaterialElement::material);
  return found == _materials.end() ? -1 : static_cast<int>(found - _materials.begin());
}

void MaterialsController::AddMaterial(const MaterialPtr& material) {
  if (const int index = IndexOf(material); index >= 0) {
    ++_materials[index].counter;
    return;
  }
  // Fed at once, because the next feeding may not come until the bend drifts again.
  feed(*material, curve(), _distanceFactor);
  _materials.push_back({material});
}

void MaterialsController::RemoveMaterial(const MaterialPtr& material) {
  const int index = IndexOf(material);
  // A material added twice must be removed twice before it is let go.
  if (index < 0 || --_materials[index].counter > 0) return;
  feed(*material, {}, restingDistanceFactor);
  _materials.erase(_materials.begin() + index);
}

// The distance factor is left alone. Calling this twice loses nothing, since `lastCurve` comes
// from the controller's own bend and not from the flattened materials.
void MaterialsController::restartMaterials() {
  lastCurve = curve();
  for (const MaterialElement& element : _materials) element.material->setVector(curveAxisProperty, {});
}

void MaterialsController::restoreMaterials() {
  for (const MaterialElement& element : _materials) element.material->setVector(curveAxisProperty, lastCurve);
}

// Leaves the materials still registered flat.
void MaterialsController::onDestroy() {
  _currentDespX = _currentDespY = 0;
  _distanceFactor = restingDistanceFactor;
  updateMaterials();
}

}  // namespace trevant
