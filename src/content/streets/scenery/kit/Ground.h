#pragma once

#include <vector>

#include "content/streets/FloorPlan.h"
#include "engine/render/Mesh.h"

namespace trevant::streets::scenery {

/// A small, round mark on the ground.
struct Spot {
  Vec2 at;
  Vec2 radii;
  int sides;
  Color color;
  /// In radians.
  float turn = 0;
  /// Higher ones cover lower ones.
  int layer = 0;
};

/// The flat parts of a street, with the shadows of what stands on them drawn in. Shadows are cut to each patch and
/// take its colour, so they neither double where they overlap nor float over a pit, and cost no blending.
class Ground {
 public:
  void addPatch(Span x, Span z, float y, Color color);
  void addSpot(const Spot& spot) { spots_.push_back(spot); }
  /// The shadow of the convex body around these points.
  void addShadow(const std::vector<Vec3>& body);

  MeshPtr build() const;

 private:
  struct Patch {
    Span x;
    Span z;
    float y;
    Color color;
  };
  struct Shadow {
    std::vector<Vec2> corners;
    Rect extent;
  };

  /// A convex face, and the shadows on it.
  void addShaded(Mesh& mesh, const std::vector<Vec2>& face, float y, Color color) const;

  std::vector<Patch> patches_;
  std::vector<Spot> spots_;
  std::vector<Shadow> shadows_;
};

/// `span` cut at every multiple of `step`.
std::vector<Span> cutAt(Span span, float step);

/// Long things are cut this often along z, so that they bend smoothly.
inline constexpr float sliceLength = 4;

}  // namespace trevant::streets::scenery
