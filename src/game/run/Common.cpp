/*
 * Fetches the account's ids and the rating page from the settings at each call. Nothing is cached
 * here, and callers get references rather than copies of their own.
 */
#include "game/run/Common.h"

#include "platform/Settings.h"

namespace trevant {

const std::string& Common::IDLeaderBoardScore() { return settings().serviceIds.leaderboardScore; }
const std::string& Common::IDDistance1() { return settings().serviceIds.achievementDistance1; }
const std::string& Common::IDDistance2() { return settings().serviceIds.achievementDistance2; }
const std::string& Common::IDDistance3() { return settings().serviceIds.achievementDistance3; }
const std::string& Common::IDCoins1() { return settings().serviceIds.achievementCoins1; }
const std::string& Common::IDCoins2() { return settings().serviceIds.achievementCoins2; }
const std::string& Common::urlRate() { return settings().storePage; }

}  // namespace trevant
