/*
 * Small building blocks that the obstacle models share: warning boards, signs, plain panels, axles
 * and lanterns. Most work inside a group placed at `at`, so their own coordinates start from 0
 * there. Signs and boards face -z, the side from which the runner comes.
 */
#include "content/streets/obstacles/ObstacleParts.h"

#include <algorithm>
#include <cmath>

namespace trevant::streets::parts {
namespace {

/// Markings shine a little, so that they read in shade and underground.
constexpr float markingGlow = 0.55F;

}  // namespace

void stripedBoard(MeshBuilder& model, Vec3 size, Vec3 at) {
  // Bands come out about as wide as the board is high, up to 0.45, and never fewer than two: 2.4
  // by 0.65 gives 5.
  const int bands = std::max(2, static_cast<int>(std::round(size.x / std::min(size.y, 0.45F))));
  const float top = size.y / 2;
  const auto corner = [&](int band, float y) {
    // Lies 0.015 in front of the board, or red and white would flicker in one plane.
    return Vec3(size.x * (static_cast<float>(band) / static_cast<float>(bands) - 0.5F), y, -size.z / 2 - 0.015F);
  };
  model.group({.at = at}, [&] {
    model.glow(markingGlow).paint(white).box(size).paint(signalRed);
    for (int band = 0; band < bands; ++band) {
      // An even band fills its lower right half and the next one its upper left; together they
      // make one slanting stripe.
      if (band % 2 == 0) {
        model.triangle(corner(band + 1, top), corner(band + 1, -top), corner(band, -top));
      } else {
        model.triangle(corner(band, top), corner(band + 1, top), corner(band, -top));
      }
    }
  });
}

void duckSign(MeshBuilder& model, Vec3 at) {
  const std::vector<Vec2> arrow{{-0.13F, 0.38F}, {0.13F, 0.38F}, {0.13F, 0}, {0.36F, 0},
                                {0, -0.42F},     {-0.36F, 0},    {-0.13F, 0}};
  model.group({.at = at}, [&] {
    // Disc, face and arrow are 0.1, 0.14 and 0.18 thick, so each stands 0.02 out of the one
    // before.
    model.glow(markingGlow).paint(white).cylinder(0.64F, 0.1F, lyingAlong({}), 14);
    model.paint(rgb(0x1F6FE8)).cylinder(0.55F, 0.14F, lyingAlong({}), 14);
    model.paint(white).extrude(arrow, 0.18F);
  });
}

void panel(MeshBuilder& model, Vec2 size, Vec3 at) {
  const Vec3 right(size.x / 2, 0, 0);
  const Vec3 up(0, size.y / 2, 0);
  // A flat sheet without thickness, its corners counter-clockwise as seen from -z.
  model.quad(at - right + up, at + right + up, at + right - up, at - right - up);
}

void axle(MeshBuilder& model, float radius, float halfTrack, Vec3 at) {
  constexpr float tyreWidth = 0.44F;
  model.group({.at = at}, [&] {
    model.mirrored([&] {
      // `halfTrack` reaches to the outer side of the tyre, and the hub stands out 0.04 beyond it.
      model.paint(rubber).cylinder(radius, tyreWidth, lyingAcross({halfTrack - tyreWidth / 2, 0, 0}), 10);
      model.paint(steel).cylinder(radius * 0.55F, 0.08F, lyingAcross({halfTrack, 0, 0}), 10);
    });
  });
}

void lantern(MeshBuilder& model, float radius, Vec3 at) {
  model.group({.at = at}, [&] {
    // As tall as the unsquashed ball, so its ends show above and below the paper.
    model.paint(rgb(0x4A2B22)).cylinder(radius * 0.4F, radius * 2, {}, 5);
    model.glow(0.8F).paint(signalRed, rgb(0xFF8A4A)).sphere(radius, {.scale = {1, 0.85F, 1}}, 7);
  });
}

}  // namespace trevant::streets::parts
