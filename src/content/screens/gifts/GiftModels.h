#pragma once

#include "content/screens/kit/Stage.h"

/// The 3D models of the daily gift.
namespace trevant::screens {

/// A rig with `Prefabs3d`: the coins, the hoverboards and the box, all hidden, and the pivot for a board.
Template giftRig(const kit::Stage& stage);
/// It rattles until its clip "abrirCofre" is played.
Template giftChest();
Template coinsPrize();
Template boardsPrize();

}  // namespace trevant::screens
