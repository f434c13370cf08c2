#pragma once

#include <vector>

#include "game/run/bonus/ManagerBonusStage.h"

namespace trevant::bonus {

using StageLayout = ManagerBonusStage::SettingsBonus;

/// The tutorial is the first of them.
std::vector<StageLayout> chinaLayouts();
std::vector<StageLayout> downtownLayouts();

/// The template that an entrance creates, with all layouts.
Template manager();

/// Adds a spawner that always places an item.
void addItem(Object& module, eTypeSurpriseBonus item, Vec3 position);
/// Adds a trigger across the whole stage, from below its floor to above the highest leap.
Object& addCheckpoint(Object& parent, std::string name, float z);
/// Adds a trigger that launches the character into a pogo leap, with its drum.
Object& addLauncher(Object& parent, Vec3 position);

}  // namespace trevant::bonus
