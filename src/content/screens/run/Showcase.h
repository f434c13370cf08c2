#pragma once

#include "content/screens/kit/Kit.h"

namespace trevant::screens {

/// Makes `root` a screen with rays on a wall behind its stage, and a title. Returns the wall.
Object& addShowcase(Object& root, kit::Tone wallTone, std::string titleId, Vec2 raysAt);
/// The one green button of a showcase, low on the screen.
Object& addShowcaseButton(Object& root, const kit::Action& action, std::string textId);

}  // namespace trevant::screens
