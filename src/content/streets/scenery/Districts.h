#pragma once

#include "content/streets/scenery/kit/Layout.h"
#include "engine/scene/Object.h"

/// Each of these arranges the streets of one district, after the layout's type and variant.
namespace trevant::streets::scenery {

void arrangeCity(Layout& layout);
/// The first street of every run: the circus, and the city beyond its gate.
void arrangeCircus(Layout& layout);
void arrangeForest(Layout& layout);
void arrangeBeach(Layout& layout);
void arrangeBridge(Layout& layout);
void arrangePark(Layout& layout);
void arrangeChinaTown(Layout& layout);
void arrangeDowntown(Layout& layout);
void arrangeMonorail(Layout& layout);
void arrangeTunnel(Layout& layout);
void arrangeSewer(Layout& layout);
void arrangeSubte(Layout& layout);

/// The one part of the circus that moves.
void addBigWheel(Object& street);

}  // namespace trevant::streets::scenery
