#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "game/run/Enums.h"

namespace trevant {

/// Every template that the run and the screens create by type or by name. A look-up that finds nothing answers the
/// empty template.
class PrefabsList final : public Component {
 public:
  std::string StreetPath;
  std::string ObstaclesPath;
  std::vector<Template> Street;
  std::vector<Template> Gui;
  /// The obstacle complexes.
  std::vector<Template> ObstaclesComplejos;
  std::vector<Template> PowerUps;
  Template Coin;
  /// "Destello": a sparkle.
  Template DestelloCoinCollected;
  Template Guard;
  /// The cage.
  Template Jaula;
  std::vector<Template> Surprises;
  FontPtr NormalFont;
  FontPtr RussianFont;
  MaterialPtr Normal3DTextMaterial;
  MaterialPtr Russian3DTextMaterial;
  Template CoinTest;
  std::vector<Template> surpricesBonus;

  /// One of the type's templates at random; a type without any is an error line.
  Template getStreet(eStreetType type) const;
  Template getObstacle(eStreetType type) const;
  Template getPowerUp(ePowerUpType type) const;
  Template getSurprise(eSurpriseType type) const;
  Template getSurpriceBonus(eTypeSurpriseBonus type) const;
  Template getGui(std::string_view name) const;
  const Template& getCoin() const { return Coin; }
  const Template& getCoinTest() const { return CoinTest; }
  const Template& getGuard() const { return Guard; }

  /// A new instance; nothing for a type that has no template.
  static Handle<Object> getPlayer(eCharacterType type, const Spawn& where = {});
  static Handle<Object> getBoard(eBoardType type, const Spawn& where = {});
  static std::string GetPlayerName(eCharacterType type);
  static std::string GetBoardName(eBoardType type);

  void clearStreets() { Street.clear(); }
  void clearObstacles() { ObstaclesComplejos.clear(); }
  void addStreet(Template street) { Street.push_back(std::move(street)); }
  void addObstacle(Template complex) { ObstaclesComplejos.push_back(std::move(complex)); }
};

/// Only keeps templates at hand.
class PrefabsLoader final : public Component {
 public:
  std::vector<Template> List;
};

}  // namespace trevant
