#pragma once

#include "engine/scene/Template.h"

namespace trevant::screens {

/// "CrossPromotionManager" with its views; it begins in the loading scene and keeps itself.
Template promotionManager();
/// The loading screen's panel: a canvas with `GUI_SplashCrossPromotion` on its root. It leaves the lowest quarter of
/// the display to the progress bar and the continue button.
Template splashCrossPromotion();

Template bubbleView();
Template bannerView();
Template cardView();
Template promotionInfoPanel();

/// The icon poll's screens: icons in a grid, in a row and in a column.
Template iconVotation();
Template screenVotationHorizontal();
Template screenVotationVertical();

}  // namespace trevant::screens
