#pragma once

#include <string>

#include "content/DrawOrder.h"
#include "content/screens/kit/Art.h"
#include "content/screens/kit/Place.h"

namespace trevant {
class Canvas;
}

/// The first call of a template is one of `canvas`, `overlay`, `screen` and `popUp`.
namespace trevant::kit {

/// A localised canvas without the tag "Gui".
Canvas& canvas(Object& root, int order);
/// Tagged "Gui", but it leaves the back key to the screen beneath.
Canvas& overlay(Object& root, int order = order::screen);
/// Tagged "Gui"; while it is on top, it alone sees the back key.
Canvas& screen(Object& root, int order = order::screen);
/// A screen that dims, and takes all touches from, what lies beneath.
Canvas& popUp(Object& root, int order = order::popUp);

/// A panel in the middle that pops in, with a title ribbon on its top edge unless `titleId` is empty.
/// The ribbon's label is the object "Title"; content begins about 130 below the top.
Object& window(Object& root, Vec2 size, std::string titleId = {}, Tone ribbonTone = Tone::orange);
/// A full-size group that is drawn at an order of its own: behind or in front of a 3D stage.
Object& layer(Object& parent, std::string name, int order);
/// An opaque patterned wall behind the screen and its stage. What is added to it lies behind the stage too.
Object& backdrop(Object& root, Tone tone = Tone::blue);

}  // namespace trevant::kit
