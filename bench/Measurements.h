#pragma once

#include <map>
#include <string>

/// Each measurement launches the game, and expects a process in which nothing has been built yet.
namespace trevant::bench {

using Figures = std::map<std::string, double>;

/// The time until the first frame has been drawn with GL.
Figures firstFrame();
/// The processor time up to the main menu, without GL.
Figures mainMenu();
/// The bot's run through every district to `distance`: the cost of its frames, its growth, drawing and memory.
Figures longRun(float distance);

}  // namespace trevant::bench
