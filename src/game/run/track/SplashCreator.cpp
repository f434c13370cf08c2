/*
 * Each call loads the effect by name, places it at height 0 whatever the character's own height
 * is, and schedules its removal.
 */
#include "game/run/track/SplashCreator.h"

#include "engine/scene/Resources.h"
#include "game/progress/base/Logger.h"
#include "game/run/Game.h"

namespace trevant {

void SplashCreator::InstantiateSplash() {
  constexpr float lifetime = 3;
  const Vec3 player = Game::Instance()->getPlayer()->position();
  Object& splash = instantiate(resources().load("WaterSplash"), {.position = Vec3(player.x, 0, player.z)});
  Pellonix::log("SplashCreator", "Splash: " + splash.name());
  destroy(splash, lifetime);
}

}  // namespace trevant
