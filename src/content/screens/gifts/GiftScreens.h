#pragma once

#include "content/DrawOrder.h"
#include "engine/scene/Template.h"

namespace trevant::screens {

/// "GuiDailyGift", which creates the screen of the day.
Template dailyGift();
/// "DailyGift1234", "DailyGift5" and the surprise-box pop-up "DailyGiftBox".
Template giftOfFirstDays();
Template giftOfLastDay();
Template giftBox();

/// Over the day screens, which can hang it under themselves.
inline constexpr int giftBoxOrder = order::popUp + 1;

}  // namespace trevant::screens
