/*
 * Reports the state of the running program as one Json value for whoever drives it. Driver::state
 * asks the engine for the scene, screens, texts, drawing counts and errors, and chains them onto a
 * single object. If a game exists, describeRun adds the run to that same object, so its fields
 * stand beside the others and not in a nested one.
 */
#include "drive/Driver.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"
#include "game/run/Game.h"
#include "game/run/track/ObjectSpawner.h"

namespace trevant {
namespace {

/// A single-precision value as the short decimal that it stands for, 1.1 rather than 1.100000023841858.
double decimal(float value) { return std::stod(fmt::format("{}", value)); }

// Before a player exists only the state, score and coins are set, so position and streets may be
// missing.
void describeRun(const Game& game, Json& state) {
  state.set("gameState", toString(game.GameState)).set("score", game.getScore()).set("coins", game.getCoinsCount());
  if (!game.getPlayer()) return;
  const Vec3 at = game.getPlayer()->position();
  Json::Array streets;
  for (const eStreetType type : game.objectSpawner->placedStreets()) streets.emplace_back(toString(type));
  state.set("position", Json::Array{decimal(at.x), decimal(at.y), decimal(at.z)}).set("streets", streets);
}

}  // namespace

Json Driver::openScreens() {
  constexpr std::string_view instanceSuffix = "(Clone)";
  Json::Array names;
  for (const auto& screen : findAllByTag("Gui")) {
    // "Shop(Clone)" becomes "Shop". Without the suffix rfind gives npos, and substr then keeps the
    // whole name.
    names.emplace_back(screen->name().substr(0, screen->name().rfind(instanceSuffix)));
  }
  return names;
}

Json Driver::state() {
  const std::vector<std::string> texts = visibleTexts();
  const DrawStats drawn = graphics().measure();
  Json state;
  state.set("scene", scenes().active()).set("screens", openScreens());
  state.set("timeScale", decimal(gameTime().scale));
  if (const auto game = Game::Instance()) describeRun(*game, state);
  state.set("texts", Json::Array(texts.begin(), texts.end()));
  state.set("objects", static_cast<int>(world().objectCount()));
  state.set("drawCalls", drawn.drawCalls).set("triangles", drawn.triangles);
  state.set("errors", appLog().errorCount());
  return state;
}

}  // namespace trevant
