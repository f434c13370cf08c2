#pragma once

#include <string>

#include "content/DrawOrder.h"
#include "content/screens/kit/Place.h"
#include "engine/scene/Template.h"

namespace trevant::kit {

/// How a 3D stage lines up with the canvas, on a display of any shape.
struct Stage {
  /// Where the pivot appears, in canvas units from the point `anchor` of the display.
  Vec2 foot{0, -200};
  Vec2 anchor{0.5F};
  /// Canvas units for one unit of the world; a runner at scale 3.4 is about 6 units tall.
  float unit = 100;
  int depth = order::stage;
};

/// Gives `rig` a lit camera for the stage layer, far from the run, and returns the pivot that it looks at along +z.
/// The models grow in with the screen's panels, once the pivot is shown, so none stands there at full size before them.
Object& buildStage(Object& rig, const Stage& stage);
/// A `GUI3D` template: `buildStage` with a `PlayerPivot` on the root.
Template stageRig(std::string name, const Stage& stage);
/// A lit round platform for the backdrop; the middle of `place` is where the feet stand.
Object& pedestal(Object& backdrop, const Anchoring& place);

}  // namespace trevant::kit
