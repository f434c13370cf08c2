/*
 * Lists the sheets that can be drawn and the functions that take them. Each table entry joins a
 * name and a layout to a function that fills a studio with cells. Both the usage text and a run
 * without sheet names follow the order of the table. A new sheet needs a declaration and an entry.
 */
#pragma once

#include <array>
#include <string_view>

#include "sheets/Studio.h"

namespace trevant::sheets {

/// One picture of the game's art, made of equal cells.
struct Sheet {
  // Picks the sheet on the command line and names its PNG file, so it has to be unique.
  std::string_view name;
  IVec2 cellSize;
  // An upper limit: a sheet with fewer cells than this becomes narrower.
  int columns;
  void (*take)(Studio&);
  /// Taken from the launched game, and not in an empty world.
  bool played = false;
};

void playOnTheStreet(Studio& studio);
void playOnRoofs(Studio& studio);
void playInFlight(Studio& studio);
void opening(Studio& studio);
void powerUpsInAction(Studio& studio);
void chase(Studio& studio);
void sceneryFromTheStreet(Studio& studio);
void sceneryFromTheAir(Studio& studio);
void circus(Studio& studio);
void packagedTemplates(Studio& studio);
void boards(Studio& studio);
void obstacles(Studio& studio);
void looks(Studio& studio);
void looksFromBehind(Studio& studio);
void portraits(Studio& studio);
void moves(Studio& studio);
void poses(Studio& studio);
void story(Studio& studio);
void props(Studio& studio);
void promotion(Studio& studio);
void screenKit(Studio& studio);

// Entries that leave out the last value keep `played` false and get an assembled world with the
// studio's own camera.
inline const std::array all{
    Sheet{"play", {540, 960}, 4, playOnTheStreet, true},
    Sheet{"play-on-roofs", {360, 640}, 6, playOnRoofs, true},
    Sheet{"play-in-flight", {360, 640}, 6, playInFlight, true},
    Sheet{"opening", {540, 960}, 4, opening, true},
    Sheet{"power-ups", {270, 480}, 8, powerUpsInAction, true},
    Sheet{"chase", {270, 480}, 8, chase, true},
    Sheet{"scenery", {405, 720}, 4, sceneryFromTheStreet},
    Sheet{"scenery-from-above", {405, 720}, 4, sceneryFromTheAir},
    Sheet{"circus", {540, 960}, 2, circus},
    Sheet{"boards", {240, 240}, 8, boards},
    Sheet{"obstacles", {480, 360}, 4, obstacles},
    Sheet{"looks", {360, 480}, 8, looks},
    Sheet{"looks-behind", {200, 280}, 8, looksFromBehind},
    Sheet{"portraits", {192, 192}, 7, portraits},
    Sheet{"moves", {200, 180}, 8, moves},
    Sheet{"poses", {200, 220}, 8, poses},
    Sheet{"story", {216, 384}, 8, story},
    Sheet{"props", {260, 260}, 7, props},
    Sheet{"promotion", {360, 640}, 6, promotion},
    Sheet{"kit", {540, 960}, 2, screenKit},
    Sheet{"templates", {200, 200}, 10, packagedTemplates},
};

}  // namespace trevant::sheets
