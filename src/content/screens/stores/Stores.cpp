#include "content/screens/stores/Stores.h"

namespace trevant::screens {

std::vector<Template> storeSceneScreens() { return {characterStore(), boardStore(), upgradeStore(), coinStore()}; }

std::vector<Template> freeCoinsPopUps() {
  return {freeCoinsMenu(), noCoins(), coinsWon(), skippedAd(), offerWallReward()};
}

}  // namespace trevant::screens
