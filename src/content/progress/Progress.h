#pragma once

#include "engine/scene/Template.h"

/// The managers of the player's progress. They begin in the scene "Loading" and outlive every scene load.
namespace trevant::progress {

/// The catalogue, with the offers and promotions as its children. Its offers lower the prices that they find.
Template store();
Template missions();
Template dailyGift();

}  // namespace trevant::progress
