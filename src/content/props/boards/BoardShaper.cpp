/*
 * Turns flat outlines into the solid parts of a board, all of them collected in one mesh. Deck and
 * decals go through plate, which places a slab by the height of its top, while fins and thrusters
 * are put on the mesh directly. Each decal raises the shared paint height, so the order of calls
 * decides what covers what.
 */
#include "content/props/boards/BoardDesigns.h"

namespace trevant::props {
namespace {

constexpr Vec3 lyingFlat{90, 0, 0};
// Without this step overlapping decals would share a plane and flicker.
constexpr float coatOfPaint = 0.003F;

}  // namespace

void BoardShaper::plate(const outlines::Outline& outline, float depth, float top, float bevel) {
  mesh.extrude(outline, depth, {.at = {0, top - depth / 2, 0}, .turn = lyingFlat}, bevel);
}

BoardShaper& BoardShaper::deck(const outlines::Outline& outline, std::uint32_t top, std::uint32_t rim) {
  mesh.glow(0.15F).paint(rgb(rim));
  // The rim's body fills -0.125 to -0.015. The smaller top plate reaches from -0.03 to 0, so it is
  // sunk in the rim and ends at the rider's height.
  plate(outline, 0.11F, -0.015F, 0.025F);
  mesh.paint(rgb(top));
  plate(outlines::moved(outline, {}, {0.86F, 0.94F}), 0.03F, 0);
  return *this;
}

BoardShaper& BoardShaper::decal(const outlines::Outline& outline, std::uint32_t color, Vec2 at, float glow) {
  mesh.glow(std::max(glow, 0.15F)).paint(rgb(color));
  // The first decal's top is at 0.007, the second's at 0.010.
  plate(outlines::moved(outline, at), 0.02F, paintHeight_ += coatOfPaint);
  return *this;
}

BoardShaper& BoardShaper::dots(const outlines::Outline& places, float radius, std::uint32_t color, float glow) {
  const float height = paintHeight_;
  for (const Vec2& place : places) {
    // Dots of one call share a height; together they use up one coat.
    paintHeight_ = height;
    decal(outlines::ellipse(Vec2(radius), 8), color, place, glow);
  }
  return *this;
}

BoardShaper& BoardShaper::fin(const outlines::Outline& outline, std::uint32_t color, Vec2 at, float lean) {
  // A positive lean tips the fin towards +x.
  mesh.glow(0.15F).paint(rgb(color)).group({.at = {at.x, -0.02F, at.y}, .turn = {0, 0, -lean}}, [&] {
    mesh.extrude(outline, 0.045F, {.turn = {0, -90, 0}});
  });
  return *this;
}

BoardShaper& BoardShaper::thruster(Vec2 at, std::uint32_t color, float radius) {
  // The profile counts in radii: at 0.1 the flame ends 0.34 behind the jet's place.
  const Pose pose{.at = {at.x, -0.04F, at.y}, .turn = lyingFlat, .scale = Vec3(radius)};
  mesh.smooth(true)
      .glow(0.15F)
      .paint(rgb(color))
      .lathe({{0, -1.4F}, {0.8F, -1.6F}, {1, -0.8F}, {0.95F, 1}, {0, 2.4F}}, pose, 8);
  mesh.glow(1)
      .paint(rgb(0xFFE9A0))
      .lathe({{0, -3.4F}, {0.62F, -1.9F}, {0.5F, -1.4F}}, pose, 6)
      .smooth(false)
      .glow(0.15F);
  return *this;
}

BoardShaper& BoardShaper::rocker(float lift) {
  constexpr float flatWithin = 0.5F;
  // Only existing vertices can move, so the mesh is first cut where the bend begins. The full lift
  // is reached at 1 from the middle.
  mesh.slice(flatWithin).reshape([lift](Vertex& vertex) {
    vertex.position.y += lift * std::max(std::abs(vertex.position.z) - flatWithin, 0.0F) / flatWithin;
  });
  return *this;
}

}  // namespace trevant::props
