#include <algorithm>

#include "game/Layers.h"
#include "game/Tags.h"
#include "game/progress/catalogue/MyStore.h"
#include "game/run/Game.h"
#include "game/run/character/PlayerController.h"
#include "game/run/chase/GuardController.h"
#include "game/run/materials/MaterialsController.h"
#include "game/run/track/Pits.h"
#include "game/services/ads/PnAds.h"

namespace trevant {
namespace {

constexpr float firstStepBack = 25;
constexpr float furtherStepBack = 50;
/// Less than the shortest hole.
constexpr float sampleStep = 2;
/// The track is never kept for longer behind the character.
constexpr float searchRange = 260;
/// The countdown and a moment to react, in seconds of running.
constexpr float runUpTime = 0.6F;
constexpr float columnTop = 17;
constexpr float columnDepth = 38;
constexpr float noSurface = -30;

/// Everything solid, and every pit's trigger, above and below a point of the track; the highest first.
std::vector<RayHit> column(float x, float z) {
  auto hits = physics().raycastAll({{x, columnTop, z}, axis::down}, columnDepth, allLayers);
  std::erase_if(hits, [](const RayHit& hit) { return !inMask(layers::solid, hit.object().layer()); });
  return hits;
}

bool isSolidStreet(float x, float fromZ, float length) {
  for (float ahead = -1; ahead <= length; ahead += sampleStep) {
    const auto hits = column(x, fromZ + ahead);
    if (hits.empty() || std::ranges::any_of(hits, isPit)) return false;
  }
  return true;
}

/// What the character can be put on: the street's floor where there is one, and not a tunnel's roof.
std::vector<RayHit> surfaces(float x, float z) {
  auto hits = column(x, z);
  const auto isFloor = [](const RayHit& hit) { return hit.object().hasTag(tags::Street); };
  const bool hasFloor = std::ranges::any_of(hits, isFloor);
  std::erase_if(hits, [&](const RayHit& hit) { return hit.collider->trigger || (hasFloor && !isFloor(hit)); });
  return hits;
}

}  // namespace

void Game::SetContinue(bool pUseRevive) {
  if (pUseRevive) {
    MyStore::Instance()->useProduct("revives");
    MyStore::Instance()->Save();
  }
  SetContinue();
}

void Game::SetContinue() {
  if (const auto ads = PnAds::instance()) ads->EnterGame();
  ++RunCount;
  clearAhead();

  Vec3 place = _player->position();
  place.x = PlayerController::reviveX(place.x);
  place.z = getPositionZRevivePlayer(place);
  place.y = getPositionYRevivePlayer(place);
  _playerController->setPlayContinue();
  _player->setPosition(place);
  createGuard();
  _guardController->setPlay();
  _guardController->object().setPosition(place + axis::back * GuardMaxDistance);
  _materialsController->resume();

  _showGuiCountDown = true;
  setPlay(false, false);
}

float Game::getPositionZRevivePlayer(Vec3 origen) const {
  const float runUp = BaseRunSpeed * getRunSpeedFactor() * runUpTime;
  // When the long strides meet only pits or the track's end, any spot between them will do.
  for (const float stride : {furtherStepBack, sampleStep}) {
    for (float back = firstStepBack; back < searchRange; back += stride) {
      if (isSolidStreet(origen.x, origen.z - back, runUp)) return origen.z - back;
    }
  }
  return origen.z - firstStepBack;
}

float Game::getPositionYRevivePlayer(Vec3 origen) {
  if (const auto roof = physics().raycast({origen + axis::up * 2.0F, axis::down}, 3, maskOf(layers::Obstacle))) {
    return roof->point.y;
  }
  // The lowest surface that is not far below the character, else the highest of those that are.
  const auto hits = surfaces(origen.x, origen.z);
  const auto below = std::ranges::find_if(hits, [&](const RayHit& hit) { return hit.point.y <= origen.y - 1; });
  if (below != hits.begin()) return std::prev(below)->point.y;
  return hits.empty() ? noSurface : below->point.y;
}

}  // namespace trevant
