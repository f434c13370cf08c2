/*
 * Finds templates in the component's lists by type or name, and creates players and boards from
 * packaged resources. Two helpers serve the typed look-ups: one takes the earliest match, the
 * other, for streets and obstacles, draws among all matches at random. Both read the type from the
 * controller on the template itself, so the lists hold no separate key. Players and boards bypass
 * the lists: their type becomes a resource path, which is loaded and instantiated.
 */
#include "game/run/PrefabsList.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "game/run/pickups/BonusController.h"
#include "game/run/pickups/PowerUpController.h"
#include "game/run/pickups/SurpriseController.h"
#include "game/run/track/StreetController.h"

namespace trevant {
namespace {

template <class Controller, class Type>
bool isOfType(const Template& source, Type Controller::*field, Type type) {
  // The result of inspect is dereferenced unchecked, so a template in the list must carry this
  // Controller.
  return (*source.inspect<Controller>()).*field == type;
}

template <class Controller, class Type>
Template firstOfType(const std::vector<Template>& list, Type Controller::*field, Type type) {
  const auto found = std::ranges::find_if(list, [&](const Template& source) { return isOfType(source, field, type); });
  return found == list.end() ? Template() : *found;
}

template <class Controller>
Template anyOfType(const std::vector<Template>& list, eStreetType type) {
  std::vector<const Template*> candidates;
  for (const Template& source : list) {
    // Pointers into the list spare copying each candidate; the one picked is copied on return, so
    // the caller's template doesn't depend on the list.
    if (isOfType(source, &Controller::StreetType, type)) candidates.push_back(&source);
  }
  return candidates.empty() ? Template() : *rng().pick(candidates);
}

Handle<Object> instantiatePackaged(const std::string& path, const Spawn& where) {
  const Template source = resources().load(path);
  return source ? Handle<Object>(instantiate(source, where)) : nullptr;
}

}  // namespace

Template PrefabsList::getStreet(eStreetType type) const {
  Template street = anyOfType<StreetController>(Street, type);
  // The empty template is still returned after the log line, so callers have to test it.
  if (!street) logError("There is no street template of the type {}", toString(type));
  return street;
}

Template PrefabsList::getObstacle(eStreetType type) const {
  // Forest, beach and beachLast share the city's obstacles. A request for beach therefore matches
  // complexes marked city, and one marked beach is not found through this method.
  const bool likeCity = type == eStreetType::forest || type == eStreetType::beach || type == eStreetType::beachLast;
  return anyOfType<ObstacleController>(ObstaclesComplejos, likeCity ? eStreetType::city : type);
}

Template PrefabsList::getPowerUp(ePowerUpType type) const {
  return firstOfType(PowerUps, &PowerUpController::PowerUpType, type);
}

Template PrefabsList::getSurprise(eSurpriseType type) const {
  return firstOfType(Surprises, &SurpriseController::SurpriseType, type);
}

Template PrefabsList::getSurpriceBonus(eTypeSurpriseBonus type) const {
  return firstOfType(surpricesBonus, &BonusController::typeSurprise, type);
}

Template PrefabsList::getGui(std::string_view name) const {
  // Searching from the back makes the last of several screens with the same name win.
  const auto last =
      std::find_if(Gui.rbegin(), Gui.rend(), [&](const Template& screen) { return screen.name() == name; });
  return last == Gui.rend() ? Template() : *last;
}

Handle<Object> PrefabsList::getPlayer(eCharacterType type, const Spawn& where) {
  return instantiatePackaged("Player/" + GetPlayerName(type), where);
}

Handle<Object> PrefabsList::getBoard(eBoardType type, const Spawn& where) {
  return instantiatePackaged("Boards/" + GetBoardName(type), where);
}

std::string PrefabsList::GetPlayerName(eCharacterType type) {
  // character0 is refused here, whereas board0 below is accepted. A character of value 3 gives
  // "Player3", hence the path "Player/Player3".
  if (type <= eCharacterType::character0 || type >= eCharacterType::max) return {};
  return "Player" + std::to_string(static_cast<int>(type));
}

std::string PrefabsList::GetBoardName(eBoardType type) {
  if (type < eBoardType::board0 || type >= eBoardType::max) return {};
  return "Board" + std::to_string(static_cast<int>(type));
}

}  // namespace trevant
