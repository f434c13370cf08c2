#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace trevant::screens {

/// The screen list of the scene "GUI".
std::vector<Template> storeSceneScreens();
Template characterStore();
Template boardStore();
Template upgradeStore();
Template coinStore();

/// The pop-ups of the free-coins video, for the registry.
std::vector<Template> freeCoinsPopUps();
Template freeCoinsMenu();
Template noCoins();
Template coinsWon();
Template skippedAd();
Template offerWallReward();

}  // namespace trevant::screens
