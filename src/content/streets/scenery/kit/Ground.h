#pragma once

#include <vector>

#include "content/streets/FloorPlan.h"
#include "engine/render/Mesh.h"

namespace trevant::streets::scenery {

/// The flat parts of a street, with the shadows of what stands on them drawn in. Shadows are cut to each patch and
/// take its colour, so they neither double where they overlap nor float over a pit, and cost no blending.
class Ground {
 public:
  void addPatch(Span x, Span z, float y, Color color);
  /// The shadow of the convex body around these points.
  void addShadow(const std::vector<Vec3>& body);

  MeshPtr build() const;

 private:
  struct Patch {
    Rect area;
    float y;
    Color color;
  };
  struct Shadow {
    std::vector<Vec2> corners;
    Rect extent;
  };

  void addSlice(Mesh& mesh, const Patch& slice, const std::vector<const Shadow*>& shadows) const;

  std::vector<Patch> patches_;
  std::vector<Shadow> shadows_;
};

/// `span` cut at every multiple of `step`.
std::vector<Span> cutAt(Span span, float step);

/// Long things are cut this often along z, so that they bend smoothly.
inline constexpr float sliceLength = 4;

}  // namespace trevant::streets::scenery
