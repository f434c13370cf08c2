#pragma once

#include "content/streets/scenery/kit/Layout.h"

/// The inside of a tunnel, a sewer or a station. No sun gets there, so the light of its lamps is baked in.
namespace trevant::streets::scenery {

/// A strip of a cross-section, up to the point `to`, cut into `rows` of tiles.
struct Course {
  Vec2 to;
  Color color;
  int rows = 1;
  float tileLength = 4;
};

/// The right half of a cross-section, from the road outwards, upwards and over.
struct Section {
  Vec2 from;
  std::vector<Course> courses;
};

/// Lamps hang on both sides, `lampSpacing` apart and half of that from a street's start.
struct Lighting {
  Vec2 lampAt;
  Color lamp;
  Color ambient;
  float reach = 9;
};

inline constexpr float lampSpacing = 12;

class Gallery {
 public:
  /// It follows the roof of the layout's street.
  explicit Gallery(Layout& layout) : along(layout.plan.roof), layout_(layout) {}

  /// Lines both halves, each tile a slightly different shade.
  void line(const Section& section, Span z);
  /// A band `depth` long that stands out from the line `outline` by `thickness`, on both halves.
  void rib(const std::vector<Vec2>& outline, float thickness, float z, float depth);
  /// Calls `shapes` with the origin at every `step` along the gallery, from `phase` on.
  void repeat(float step, float phase, const std::function<void(int number)>& shapes);
  /// The same, for things on the right wall at `x`: they face -z as they are drawn, and are mirrored.
  void onWalls(float x, float step, float phase, const std::function<void(int number)>& shapes);
  /// Lights everything that does not glow, and hands it to the layout with the floor at `level`.
  void finish(const Lighting& lighting, float level);

  Span along;
  /// The floor is at y 0.
  MeshBuilder mesh;

 private:
  Layout& layout_;
};

/// The face of a hill or a street, around the mouth whose right half is `mouth`, from the floor up to its top.
/// `outside` goes on from above the mouth's top, out and down to the floor.
void addPortal(MeshBuilder& builder, const std::vector<Vec2>& mouth, const std::vector<Vec2>& outside, Color wall,
               Color trim, Vec3 foot);

}  // namespace trevant::streets::scenery
