#include <algorithm>
#include <cmath>

#include "drive/Bot.h"
#include "engine/core/GameTime.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/run/Game.h"
#include "game/run/bonus/BonusTriggers.h"
#include "game/run/character/PlayerController.h"
#include "game/run/pickups/BonusController.h"

namespace trevant {
namespace {

constexpr Vec3 sightFrom{-10, -30, 1};
constexpr Vec3 sightTo{10, 30, 90};
/// How far before a roof's edge a jump is begun.
constexpr float takeOffDistance = 4;

bool isGoal(const Object& object) {
  const auto item = object.get<BonusController>();
  return item ? item->typeSurprise == eTypeSurpriseBonus::bonusSurpriseBox : bool(object.get<PogoBonusStage>());
}

/// The next launcher or chest ahead; of several side by side, the one nearest to `laneX`.
std::optional<Vec3> nextGoal(Vec3 runner, float laneX) {
  std::vector<Vec3> goals;
  for (const auto& seen : physics().overlapping({runner + sightFrom, runner + sightTo}, maskOf(layers::Collectable))) {
    if (isGoal(seen->object()) && seen->bounds().min.z > runner.z) goals.push_back(seen->object().position());
  }
  if (goals.empty()) return std::nullopt;
  return std::ranges::min(goals, {}, [&](Vec3 goal) { return std::pair(goal.z, std::abs(goal.x - laneX)); });
}

}  // namespace

// On the roofs nothing is in the way: all that counts is to be in the lane of the next launcher.
void Bot::leapOverRoofs(const PlayerController& player) {
  plan_.clear();
  const Vec3 runner = player.object().position();
  const auto goal = nextGoal(runner, player.targetPositionX());
  if (!goal || gameTime().unscaledNow() - swipedAt_ < secondsBetweenSwipes) return driver_.frame();

  const float aside = goal->x - player.targetPositionX();
  const bool atEdge = player.getIsGrounded() && goal->z - runner.z > 2 * takeOffDistance &&
                      !physics().raycast({runner + Vec3(0, 1, takeOffDistance), axis::down}, 2, layers::solid);
  if (atEdge) return swipe(Swipe::up);
  if (std::abs(aside) > 1) return swipe(aside < 0 ? Swipe::left : Swipe::right);
  driver_.frame();
}

}  // namespace trevant
