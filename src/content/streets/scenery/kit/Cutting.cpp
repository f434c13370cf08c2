/*
 * Builds the open cutting by which a street goes down to a gallery or comes up from one, along
 * with the street-level road around it. `layCutting` lays the flat road with the slope left out,
 * then fills the gap with a sloping roadway, upright walls and railings, and adds a portal where
 * the street goes down. The roadway is drawn in the tilted space of `onSlope`, while walls and
 * railings keep to street coordinates. The first point of `mouth` sets the wall's x throughout, so
 * `mouth` must not be empty.
 */
#include "content/streets/scenery/kit/Cutting.h"

#include <cmath>

#include "content/streets/scenery/kit/Gallery.h"
#include "content/streets/scenery/kit/Palette.h"
#include "content/streets/scenery/kit/Road.h"

namespace trevant::streets::scenery {
namespace {

constexpr Color pavement = rgb(0xF2DFC8);

void addRoadway(Layout& layout, const CuttingLook& look) {
  MeshBuilder& mesh = layout.shapes;
  const float wallX = look.mouth.front().x;
  onSlope(layout, [&](float length) {
    for (const Span& z : cutAt({0, length}, sliceLength)) {
      const float wear = layout.random.range(0.95F, 1.04F);
      mesh.paint(shaded(look.road, wear)).sheet({2 * roadHalfWidth, z.length()}, {.at = {0, 0, z.middle()}});
      mesh.mirrored([&] {
        mesh.paint(shaded(look.road, 0.62F))
            .sheet({look.laneLine, z.length()}, {.at = {Common::cLaneWidth / 2, 0.03F, z.middle()}});
        block(mesh.paint(shaded(look.trim, wear)), {wallX - roadHalfWidth, 0.2F, z.length()},
              {(wallX + roadHalfWidth) / 2, 0, z.middle()});
      });
    }
  });
}

/// Courses of blocks, of which those wholly under the slope are left out, and a pier every so often.
void addWalls(Layout& layout, const CuttingLook& look) {
  constexpr float course = 1.25F;
  MeshBuilder& mesh = layout.shapes;
  const FloorPlan& plan = layout.plan;
  const float x = look.mouth.front().x;
  for (const Span& z : cutAt(plan.slope, sliceLength / 2)) {
    // Courses start at street level and go down while their top is above the lower end of the
    // slice. With ends at -2 and -3, tops at 0, -1.25 and -2.5 are drawn, and the last reaches
    // under the road, so no gap shows.
    for (float top = 0; top > std::min(plan.levelAt(z.from), plan.levelAt(z.to)); top -= course) {
      // `top` is zero or negative, so deeper courses get darker, by 0.075 at a depth of 5.
      mesh.paint(shaded(look.wall, layout.random.range(0.9F, 1.04F) + top * 0.015F));
      mesh.mirrored([&] {
        mesh.quad({x, top, z.to}, {x, top, z.from}, {x, top - course, z.from}, {x, top - course, z.to});
      });
    }
  }
  for (float z = plan.slope.from + lampSpacing / 2; z < plan.slope.to; z += lampSpacing) {
    mesh.mirrored([&] {
      // The foot follows the slope and the height makes up for it, so every pier ends at 1.4. The
      // globe's underside at 1.35 sinks slightly into it.
      block(mesh.paint(look.trim), {1, 1.4F - plan.levelAt(z), 1}, {x, plan.levelAt(z), z});
      mesh.glow(1).paint(palette::lamplight).sphere(0.45F, {.at = {x, 1.8F, z}}, 7).glow(0);
    });
  }
}

void addRailings(Layout& layout, const CuttingLook& look) {
  MeshBuilder& mesh = layout.shapes;
  const Span slope = layout.plan.slope;
  const float x = look.mouth.front().x + 0.2F;
  mesh.mirrored([&] {
    block(mesh.paint(look.trim), {0.6F, 0.3F, slope.length()}, {x, 0, slope.middle()});
    block(mesh.paint(look.railing), {0.14F, 0.14F, slope.length()}, {x, 1.15F, slope.middle()});
    for (float z = slope.from + 1; z < slope.to; z += 2) post(mesh, 0.07F, 0.9F, {x, 0.3F, z}, 3);
  });
}

}  // namespace

void onSlope(Layout& layout, const std::function<void(float length)>& shapes) {
  const FloorPlan& plan = layout.plan;
  // Without a slope there is no space to draw in, and `shapes` is not called.
  if (plan.slope.length() == 0) return;
  const float rise = plan.exitLevel - plan.entryLevel;
  // A positive turn about x tips +z downwards, hence the minus. The length passed on is the
  // slanted one: a fall of 6 over 8 tilts by about 37 degrees and gives 10.
  const Pose pose{.at = {0, plan.entryLevel, plan.slope.from},
                  .turn = {-glm::degrees(std::atan2(rise, plan.slope.length())), 0, 0}};
  layout.shapes.group(pose, [&] { shapes(std::hypot(rise, plan.slope.length())); });
}

void layCutting(Layout& layout, const CuttingLook& look) {
  const FloorPlan& plan = layout.plan;
  const float wallX = look.mouth.front().x;
  // The pits are in the gallery's floor, not in the road above it.
  layout.gaps = {plan.slope};
  layRoad(layout, {.surface = look.road});
  layPavements(layout, wallX, pavement);
  // Cleared before `tile`, so that the paving beside the walls runs on past the slope. Anything in
  // `gaps` before the call is lost.
  layout.gaps.clear();
  layout.tile({wallX, cuttingEdge}, {1.7F, 2}, pavement, shaded(pavement, 0.93F));
  if (plan.slope.length() == 0) return;

  addRoadway(layout, look);
  addWalls(layout, look);
  addRailings(layout, look);
  // A street that climbs out has its gallery behind it, so it needs no portal.
  if (plan.exitLevel > plan.entryLevel) return;
  const float top = undergroundDepth - 0.02F;
  const float side = wallX + 1;
  // Heights count from the gallery's floor, so `top` ends up 0.02 below street level.
  addPortal(layout.shapes, look.mouth, {{0, top}, {side, top}, {side, 0}}, look.wall, look.trim,
            {0, -undergroundDepth, plan.roof.from});
}

}  // namespace trevant::streets::scenery
