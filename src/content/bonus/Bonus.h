#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/run/bonus/ProbabilityBonusSurpriseBox.h"

/// The two bonus stages: their entrances, layouts and prizes.
namespace trevant::bonus {

/// What the bonus spawners place: entrances, chests and the free hoverboard.
std::vector<Template> items();
/// The table of the prize box.
std::vector<ProbabilityBonusSurpriseBox::ProbabilityItemBonus> prizeTable();
/// Gives the main camera its smoke and its flight over the tutorial stage.
void addTransition(Object& camera);

/// Adds a spawner to a complex that may place the entrance of a stage at `position`. It then clears the street from
/// 20 behind to 250 ahead.
void addEntrance(Object& complex, eTypeBonusStage stage, Vec3 position);

}  // namespace trevant::bonus
