#pragma once

#include "content/streets/scenery/kit/Ground.h"
#include "content/streets/scenery/kit/Model.h"
#include "engine/core/Random.h"
#include "engine/render/ScatterRenderer.h"

namespace trevant::streets::scenery {

/// The sign of x on the left and on the right.
inline constexpr std::array<float, 2> bothSides{-1, 1};
/// No camera sees further to the side through the fog.
inline constexpr float worldEdge = 100;

/// A street's scenery, shared by all its instances.
struct Dressing {
  ScatterPtr solid;
  /// None on a dry street.
  MeshPtr water;
};

/// Where and how thickly `Layout::strew` plants.
struct Spread {
  /// From the road outwards.
  Span x;
  float spacing = 6;
  Span scale{0.85F, 1.2F};
  /// -1 is the left, 1 the right and 0 both.
  float side = 0;
  float y = 0;
};

/// The scenery of one street while it is being arranged. Everything goes along `stretch` and leaves out the `gaps`,
/// as they stand at that moment.
class Layout {
 public:
  /// The height of ground that shows only through the joints of other ground.
  static constexpr float underlay = -0.02F;

  Layout(eStreetType streetType, int number);

  /// Runs `arrange` with another stretch.
  void within(Span z, const std::function<void()>& arrange);
  /// The stretch without the gaps.
  std::vector<Span> openSpans() const;

  void pave(Span x, Color color, float y = 0);
  /// On both sides, in a chequer of two colours.
  void tile(Span x, Vec2 tileSize, Color first, Color second);
  /// On both sides, from `x` out to the edge of the world.
  void spreadLand(float x, Color color);
  /// Paint on the ground.
  void mark(Span x, Span z, Color color);
  void spot(const Spot& spot);
  /// Water at height `y`, whose colour changes from one edge in x to the other.
  void flood(Span x, Span z, float y, Color from, Color to);

  void put(const Model& model, Vec3 at, float yaw = 0, Vec3 scale = Vec3(1));
  /// Facing the road, on ground that `strew` and `line` then leave free.
  void landmark(const Model& model, Vec3 at, float scale = 1);
  void reserve(Span x, Span z);
  /// On both sides and facing the road, every `step` from `phase` on.
  void line(const Model& model, float x, float step, float phase);
  /// Shoulder to shoulder with their fronts at about `x`, which tells the side, stretched to fill each open span.
  void terrace(const Models& models, float x, float stagger = 0.8F);
  void strew(const Models& models, const Spread& spread);

  Dressing finish();

  eStreetType type;
  int variant;
  FloorPlan plan;
  Random random;
  Span stretch;
  std::vector<Span> gaps;
  /// For shapes that only this street has; they cast no shadow.
  MeshBuilder shapes;

 private:
  bool isFree(Vec2 place, float margin) const;
  void fillTerrace(const Models& models, float x, float stagger, Span z);

  Ground ground_;
  Scatter pieces_;
  Mesh water_;
  std::vector<Rect> reserved_;
};

/// The turn that makes a model at `x` face the road.
inline float facingRoad(float x) { return x < 0 ? -90 : 90; }
/// `x` on that side of the road.
inline Span onSide(float side, Span x) { return side < 0 ? Span{-x.to, -x.from} : x; }

}  // namespace trevant::streets::scenery
