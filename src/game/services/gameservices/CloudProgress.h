#pragma once

#include "game/services/gameservices/CloudSave.h"

namespace trevant {

/// The player's progress as it stands.
CloudSave captureProgress();
/// Overwrites and saves the progress, and resets the selections. A finished tutorial and a higher best score stay.
void restoreProgress(const CloudSave& save);

}  // namespace trevant
