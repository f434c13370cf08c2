#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/gui/stores/GuiStore.h"

namespace trevant {

class ClipPlayer;
class Image;

/// The store of power-up upgrades, five levels each, and of single hoverboards.
class GuiConsumableStore final : public GuiStore {
 public:
  struct UpgradeRow {
    ePowerUpType type{};
    Handle<Image> button;
    Handle<Image> buttonIcon;
    Handle<Text> price;
    /// Takes the price's place at the top level.
    Handle<Object> completeLabel;
    /// One for each level.
    std::vector<Handle<Image>> bars;
  };

  std::vector<UpgradeRow> upgrades;
  Handle<Text> text_price_boards;
  /// "Cant": how many hoverboards the player has.
  Handle<Text> text_cant_boards;
  Handle<ClipPlayer> boardCounterAnim;
  SpritePtr upgradeBarFilled;
  SpritePtr btnFullUpdateSprite;
  SpritePtr iconFullUpdateSprite;

  void start() override;

  void BuyPowerUpUpgrade(ePowerUpType powerUp);
  void BuyBoards();
  void GoIAPStore() { GoStore(); }
  void MainMenu() { Back(); }

 private:
  MyStore::Callback BuyPowerUpCallback();
  void UpdateUpgradeLevels();
  void SetTexts();
  void showPowerUpPrices();
};

}  // namespace trevant
