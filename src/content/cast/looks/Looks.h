/*
 * Declares the looks as free functions that model onto a Figure made by the caller, and holds the
 * palette they share.
 */
#pragma once

#include "content/cast/modelling/Figure.h"

/// Each look dresses a figure from head to toe.
namespace trevant::cast::looks {

// Inline constants have one definition across all source files, so a new value here recolours each
// look that names it.
inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color cream = rgb(0xFFF1D6);
// A dark bluish grey rather than pure black.
inline constexpr Color black = rgb(0x2B2A38);
inline constexpr Color gold = rgb(0xFFC629);
inline constexpr Color steel = rgb(0xC9D3E0);
inline constexpr Color red = rgb(0xE8343C);
inline constexpr Color leather = rgb(0x8A5230);
inline constexpr Color denim = rgb(0x3F6FC4);

// A look should give the same tone to its Outfit and its Face, because the neck, arms and legs
// take their colour from the first and the head from the second.
inline constexpr Color fairSkin = rgb(0xFFD3B3);
inline constexpr Color peachSkin = rgb(0xF7BC92);
inline constexpr Color tanSkin = rgb(0xDC9A66);
inline constexpr Color brownSkin = rgb(0xB67446);
inline constexpr Color darkSkin = rgb(0x92593A);

// Boys.cpp
void roy(Figure& f);
// The girth is already fixed when the Figure is built, so a look cannot change it.
void coolRoy(Figure& f);
void tangoRoy(Figure& f);
void darryl(Figure& f);
void punkDarryl(Figure& f);
void darrylLuchador(Figure& f);
void paulo(Figure& f);

// Girls.cpp
void katie(Figure& f);
void hipHopKatie(Figure& f);
void schoolgirlKatie(Figure& f);
void zoey(Figure& f);
void rastaZoey(Figure& f);
void mary(Figure& f);
void jeanyMary(Figure& f);

// Costumes.cpp
void foxyZoey(Figure& f);
void tigerShao(Figure& f);
void lionPaulo(Figure& f);

// Creatures.cpp
void mrRoboto(Figure& f);
void mrsRoboto(Figure& f);
void blackOBot(Figure& f);
void it(Figure& f);
void demon(Figure& f);

// Adventurers.cpp
void pirateJane(Figure& f);
void wonderJane(Figure& f);
void snakeEyes(Figure& f);
void mummifiedTut(Figure& f);
void cleoNora(Figure& f);
void tombNora(Figure& f);

// Giants.cpp
void barbarianJoe(Figure& f);
void johnBeach(Figure& f);
void chenShao(Figure& f);
void jakesaw(Figure& f);

}  // namespace trevant::cast::looks
