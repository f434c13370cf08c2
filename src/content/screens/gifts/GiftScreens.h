#pragma once

#include "engine/scene/Template.h"

namespace trevant::screens {

/// "GuiDailyGift", which creates the screen of the day.
Template dailyGift();
/// "DailyGift1234", "DailyGift5" and the surprise-box pop-up "DailyGiftBox".
Template giftOfFirstDays();
Template giftOfLastDay();
Template giftBox();

}  // namespace trevant::screens
