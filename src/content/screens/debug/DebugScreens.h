#pragma once

#include "engine/scene/Template.h"

/// Templates that no shipped scene holds.
namespace trevant::screens {

/// "DebugGui": add it to a scene to see the debug log over the game.
Template debugOverlay();
Template achievementsList();
Template ageAndGenderForm();
/// Rows for the "Gui Camera", five units wide.
Template socialGiftRow();
Template socialRankingRow();

}  // namespace trevant::screens
