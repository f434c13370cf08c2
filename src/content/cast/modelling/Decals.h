#pragma once

#include <functional>
#include <vector>

#include "content/cast/rig/Rig.h"
#include "engine/render/MeshBuilder.h"

namespace trevant::cast {

using Points = std::vector<Vec2>;

Points oval(Vec2 centre, Vec2 radii);
Points star(Vec2 centre, float radius, int tips = 5);

/// Paints flat shapes onto a curved surface, each one over those before it. x runs to the right of one who looks at
/// the surface, and y up.
class Decals {
 public:
  /// The point of the surface, raised off it by `lift`.
  using Surface = std::function<Vec3(Vec2 point, float lift)>;

  Decals(MeshBuilder& model, Bone bone, Surface surface);

  /// The following shapes are drawn with their mirror image.
  Decals& paired(bool on = true);
  /// The following shapes lie at this height in the pile; each shape raises it by one.
  Decals& layer(int height);
  Decals& on(Bone bone);
  Decals& glow(float amount);

  /// All of the outline must be in sight of its middle.
  Decals& shape(Color color, const Points& outline);
  Decals& spot(Color color, Vec2 centre, Vec2 radii) { return shape(color, oval(centre, radii)); }
  /// Many spots on one layer.
  Decals& dots(Color color, const Points& centres, float radius);
  /// A band of even width.
  Decals& stripe(Color color, const Points& path, float width);
  /// A brush stroke that thins out at both ends.
  Decals& stroke(Color color, const Points& path, float width);

 private:
  using Rows = std::vector<Points>;

  Decals& band(Color color, const Points& path, float width, float taper);
  Decals& lay(Color color, const Rows& rows, bool closed);

  MeshBuilder& model_;
  Bone bone_;
  Surface surface_;
  int layer_ = 1;
  float glow_ = 0;
  bool paired_ = false;
};

/// The surface of an egg as seen from `yaw` degrees round it; lengths are measured along it from its middle.
Decals::Surface eggSurface(Vec3 centre, Vec3 radii, float yaw = 0);
/// The unit vector `yaw` degrees from +z towards -x, and `pitch` degrees up.
Vec3 heading(float yaw, float pitch = 0);

}  // namespace trevant::cast
