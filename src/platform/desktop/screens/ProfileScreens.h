#pragma once

#include "platform/desktop/CloudFolder.h"
#include "platform/desktop/PlayerProfile.h"

/// The screens of the game services. Each has a button "Close".
namespace trevant::desktop {

/// "SystemAchievements".
void showAchievementsScreen(const std::vector<Achievement>& achievements);
/// "SystemLeaderboard".
void showLeaderboardScreen(const std::vector<Score>& scores);
/// "SystemSavedGames": each save has "Load", and "Delete", which asks for "Confirm".
void showPickerScreen(const SavedGamePicker& picker, const CloudFolder& cloud,
                      const GameServices::SavedGameAnswer& answer);

}  // namespace trevant::desktop
