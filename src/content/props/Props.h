#pragma once

#include <vector>

#include "engine/scene/Template.h"

/// What lies on the street to be taken, what it turns into, and the small effects of a run.
namespace trevant::props {

/// Tagged "PowerUpCoin"; it hovers above its object, which stands on the ground.
Template coin();
Template testCoin();
Template coinSparkle();
/// One pick-up for each `ePowerUpType` but the coin. The surprise box is a chest that can open.
std::vector<Template> powerUps();
Template surpriseBox();
/// One reward prop for each `eSurpriseType`, with its amount.
std::vector<Template> surprises();
/// For the camera: its `ClipPlayer`'s default clip is one flash.
Template boardFlash();
/// A roadside sign with its `ArrowIndicator`, standing on its origin and pointing towards -x.
Template indicatorSign();
/// "WaterSplash" and "Boards/Board0" to "Boards/Board29".
void registerProps();

}  // namespace trevant::props
