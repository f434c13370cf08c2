#pragma once

#include "content/sounds/Score.h"

/// All four keep close to D major, so that the effects are in tune with each.
namespace trevant::sounds {

/// A stroll through the town, with a swing.
Song menuSong();
/// The chase: bright and driving.
Song runSong();
/// Over the lantern-lit roofs: five tones, zither, flute and big drums.
Song chinaSong();
/// The downtown dash: fast disco.
Song downtownSong();

}  // namespace trevant::sounds
