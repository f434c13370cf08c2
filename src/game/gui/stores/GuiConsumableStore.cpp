/*
 * Draws the upgrade rows and the hoverboard count, and draws them again after a successful
 * purchase. Upgrades and boards share one callback, so either kind refreshes the bars, prices and
 * counts alike. Levels and counts come from MyStore and prices from ServerParameters at each
 * redraw, so no copy here can go stale.
 */
#include "game/gui/stores/GuiConsumableStore.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Graphic.h"
#include "game/gui/widgets/InterfaceSound.h"
#include "game/progress/Configuration.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {
namespace {

int levelOf(ePowerUpType type) { return MyStore::Instance()->FindProductPowerUpUpgrade(type)->count(); }

bool isComplete(ePowerUpType type) { return levelOf(type) >= ProductPowerUpUpgrade::topLevel; }

// The price is asked for with the current level: after two upgrades the call passes 2. At the top
// there is no next price, and the empty text makes room for the complete label.
std::string priceOfNextLevel(ePowerUpType type) {
  if (isComplete(type)) return {};
  return Configuration::GetPointLanguage(
      ServerParameters::Instance()->GetPowerUpUpgradePrice(toString(type), levelOf(type)));
}

}  // namespace

void GuiConsumableStore::start() {
  GuiStore::start();
  UpdateUpgradeLevels();
  SetTexts();
}

void GuiConsumableStore::BuyPowerUpUpgrade(ePowerUpType powerUp) {
  MyStore::Instance()->BuyPowerUpUpgrade(powerUp, BuyPowerUpCallback());
}

void GuiConsumableStore::BuyBoards() {
  const auto price = static_cast<float>(ServerParameters::Instance()->BoardsConsumablePrice);
  MyStore::Instance()->BuyProduct(productId::boards, price, BuyPowerUpCallback());
}

MyStore::Callback GuiConsumableStore::BuyPowerUpCallback() {
  return purchase([this](const Product& bought) {
    // The callback also serves the upgrades, which must not set off the board counter.
    if (bought.id == productId::boards) boardCounterAnim->play();
    UpdateUpgradeLevels();
    SetTexts();
  });
}

void GuiConsumableStore::UpdateUpgradeLevels() {
  for (const UpgradeRow& row : upgrades) {
    for (int level = 0; const Handle<Image>& bar : row.bars) {
      // The level is compared before it steps, so at level 2 bars 0 and 1 are filled and the
      // others keep their sprite.
      if (level++ < levelOf(row.type)) bar->sprite = upgradeBarFilled;
    }
    if (!isComplete(row.type)) continue;
    row.button->sprite = btnFullUpdateSprite;
    row.buttonIcon->sprite = iconFullUpdateSprite;
    row.completeLabel->setActive(true);
    // A press on a complete upgrade buys nothing, so it is not heard either.
    if (const auto sound = row.button->object().getInParents<InterfaceSound>()) sound->setEnabled(false);
  }
}

void GuiConsumableStore::SetTexts() {
  UpdateCoins();
  text_cant_boards->text = Configuration::GetPointLanguage(MyStore::Instance()->getProductCount(productId::boards));
  showPowerUpPrices();
}

void GuiConsumableStore::showPowerUpPrices() {
  for (const UpgradeRow& row : upgrades) row.price->text = priceOfNextLevel(row.type);
  text_price_boards->text = Configuration::GetPointLanguage(ServerParameters::Instance()->BoardsConsumablePrice);
}

}  // namespace trevant
