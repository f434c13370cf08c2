#pragma once

#include "engine/scene/Template.h"

namespace trevant::sounds {

/// The resource "SoundManager": the players of effects and music, with their clips.
Template soundManager();

}  // namespace trevant::sounds
