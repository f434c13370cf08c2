#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trevant {

class Driver;
class Object;
enum class eBonusSurpriseType;

/// One look of one screen.
struct TourStop {
  std::string name;
  /// Leads there from the main menu. It may set the game up as no player could.
  std::function<void(Driver&)> reach;
};

/// Every screen of the game; a new one adds a line.
const std::vector<TourStop>& screenTour();

/// Before the first frame: saves the values of a player who has finished the tutorial and has had today's gift.
void saveSeasonedPlayer(int bestScore);
/// From the first frame.
void reachMainMenu(Driver& driver);
/// Decides what a "GuiBonusSurpriseBox" that has not started yet will draw.
void fixPrize(Object& prizeBox, eBonusSurpriseType prize);

/// What is wrong with the interface as it stands: texts that are missing, too small or cut off, and buttons that
/// are too small, overlap or leave the display.
std::vector<std::string> layoutFaults();

}  // namespace trevant
