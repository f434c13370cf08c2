#pragma once

#include "engine/scene/Template.h"

/// The pages of the two carousels.
namespace trevant::screens {

inline constexpr Vec2 itemButtonSize{300, 380};

Template characterButton();
Template boardButton();

}  // namespace trevant::screens
