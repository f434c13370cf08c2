/*
 * Gathers the templates of the store scene and of the free-coins pop-ups into two lists, adding
 * unlockCharacter to the first.
 */
#include "content/screens/stores/Stores.h"

#include "content/screens/run/RunScreens.h"

namespace trevant::screens {

std::vector<Template> storeSceneScreens() {
  return {characterStore(), boardStore(), upgradeStore(), coinStore(), unlockCharacter()};
}

std::vector<Template> freeCoinsPopUps() {
  return {freeCoinsMenu(), noCoins(), coinsWon(), skippedAd(), offerWallReward()};
}

}  // namespace trevant::screens
