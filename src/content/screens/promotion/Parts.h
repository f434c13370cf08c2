#pragma once

#include "content/screens/kit/Kit.h"
#include "engine/render/Camera.h"

/// What the promotion screens share.
namespace trevant::screens::promotion {

/// The camera by which a view turns touches into points of the world. It draws nothing.
Camera& viewCamera(Object& view);
/// Darkens, and takes all touches from, what lies beneath; unlike a pop-up it leaves the back key to the menu.
Object& veil(Object& parent);
/// The window that explains the promotion. Returns the cream card for its text.
Object& infoWindow(Object& parent, const kit::Action& close);
/// The turning dots that stand for a picture on its way.
SpritePtr waitingArt();

}  // namespace trevant::screens::promotion
