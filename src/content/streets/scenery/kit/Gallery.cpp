/*
 * Builds galleries out of cross-sections and gives them their light. Only the right half of an
 * outline is described, running outwards, upwards and over to x 0; the left half is its mirror
 * image, and that direction also decides which way the faces look. Shapes gather in `mesh` in the
 * street's own z, and `finish` shades them and hands them over, so it has to come last.
 * `addPortal` stands apart and draws the outside face into a builder of the caller's.
 */
#include "content/streets/scenery/kit/Gallery.h"

#include <algorithm>
#include <cmath>

namespace trevant::streets::scenery {
namespace {

/// Looking into the gallery from a line that runs outwards, upwards and over on its right half.
Vec2 inwards(Vec2 from, Vec2 to) {
  // A quarter turn to the left: a floor running out gives up, a wall running up gives the way to
  // the middle. Two equal points have no direction, so neighbours must differ.
  const Vec2 along = glm::normalize(to - from);
  return {-along.y, along.x};
}

/// `outline` moved towards the inside; its last point stays on the middle line.
std::vector<Vec2> inset(const std::vector<Vec2>& outline, float by) {
  std::vector<Vec2> moved;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = outline[i == 0 ? 0 : i - 1];
    const Vec2 after = outline[std::min(i + 1, outline.size() - 1)];
    // A corner moves square to the line between its two neighbours, an end square to its only
    // side. A negative `by` moves the outline outwards, as `addPortal` needs.
    moved.push_back(outline[i] + inwards(before, after) * by);
  }
  moved.back().x = 0;
  return moved;
}

void strip(MeshBuilder& builder, Vec2 from, Vec2 to, Span z) {
  builder.quad({to, z.to}, {to, z.from}, {from, z.from}, {from, z.to});
}

void bake(Vertex& vertex, const Lighting& lighting) {
  // What glows keeps its own colour.
  if (vertex.glow > 0) return;
  const Vec3 at = vertex.position;
  // The lamp is the one on the vertex's own side, in the middle of its stretch of 12: z 14 gives z
  // 18. On the border between two stretches both lamps are equally far, so no seam shows.
  const Vec3 lamp(std::copysign(lighting.lampAt.x, at.x), lighting.lampAt.y,
                  (std::floor(at.z / lampSpacing) + 0.5F) * lampSpacing);
  const Vec3 normal = unpackNormal(vertex.normal);
  // The lower limit prevents a division by zero for a vertex right at the lamp.
  const float distance = std::max(glm::distance(at, lamp), 0.01F);
  const float facing = 0.55F + 0.45F * std::max(glm::dot(normal, (lamp - at) / distance), 0.0F);
  const float lit = facing * clamp01(1 - distance / lighting.reach);
  // Faces that look different ways must differ even between the lamps.
  const float form = 0.92F + 0.14F * normal.y - 0.1F * normal.z;
  vertex.color = packColor(Color(vertex.color) / 255.0F * withAlpha(lighting.ambient * form + lighting.lamp * lit, 1));
  vertex.glow = 255;
}

}  // namespace

void Gallery::line(const Section& section, Span z) {
  bool staggered = false;
  for (Vec2 from = section.from; const Course& course : section.courses) {
    const Vec2 rise = (course.to - from) / static_cast<float>(course.rows);
    for (int row = 0; row < course.rows; ++row, from += rise) {
      // Every other row is shifted by half a tile, also across courses. Tiles of `sliceLength` or
      // more are never shifted, and the alternation starts afresh after them.
      staggered = !staggered && course.tileLength < sliceLength;
      const float shift = staggered ? course.tileLength / 2 : 0;
      // The span is shifted for the cutting and the pieces are shifted back, so the row still
      // begins and ends at `z`.
      for (const Span& tile : cutAt({z.from + shift, z.to + shift}, course.tileLength)) {
        mesh.paint(shaded(course.color, layout_.random.range(0.93F, 1.04F)));
        mesh.mirrored([&] { strip(mesh, from, from + rise, {tile.from - shift, tile.to - shift}); });
      }
    }
    // Drops the rounding errors that adding `rise` may have left.
    from = course.to;
  }
}

void Gallery::rib(const std::vector<Vec2>& outline, float thickness, float z, float depth) {
  const std::vector<Vec2> inner = inset(outline, thickness);
  mesh.mirrored([&] {
    for (std::size_t i = 1; i < outline.size(); ++i) {
      // Draws the front and the inner side but no back, so a rib is meant to be seen from smaller
      // z.
      mesh.quad({inner[i], z}, {outline[i], z}, {outline[i - 1], z}, {inner[i - 1], z});
      strip(mesh, inner[i - 1], inner[i], {z, z + depth});
    }
  });
}

void Gallery::repeat(float step, float phase, const std::function<void(int number)>& shapes) {
  // Steps before the gallery's start are counted but not drawn, so a number depends on z and the
  // variant, not on where the roof begins. `step` must be above zero, or the loop never ends.
  int number = layout_.variant;
  for (float z = phase; z < along.to; z += step, ++number) {
    if (z >= along.from) mesh.group({.at = {0, 0, z}}, [&] { shapes(number); });
  }
}

void Gallery::onWalls(float x, float step, float phase, const std::function<void(int number)>& shapes) {
  repeat(step, phase, [&](int number) {
    mesh.mirrored([&] { mesh.group({.at = {x, 0, 0}, .turn = {0, 90, 0}}, [&] { shapes(number); }); });
  });
}

void Gallery::finish(const Lighting& lighting, float level) {
  // Light is worked out per vertex, so long faces are sliced first; otherwise a rail with vertices
  // only at its ends would show no pools of light.
  mesh.slice(sliceLength).reshape([&](Vertex& vertex) { bake(vertex, lighting); });
  layout_.put({.mesh = mesh.build()}, {0, level, 0});
}

void addPortal(MeshBuilder& builder, const std::vector<Vec2>& mouth, const std::vector<Vec2>& outside, Color wall,
               Color trim, Vec3 foot) {
  constexpr float trimWidth = 0.62F;
  constexpr float stoneLength = 1.1F;
  std::vector<Vec2> half = mouth;
  half.insert(half.end(), outside.begin(), outside.end());
  // The middle line of the trim, half its width outside the mouth, so that the stones do not
  // narrow the opening.
  const std::vector<Vec2> middle = inset(mouth, -trimWidth / 2);
  builder.group({.at = foot}, [&] {
    builder.mirrored([&] {
      builder.paint(shaded(wall, 0.82F), wall).extrude(half, 0.4F, {.at = {0, 0, 0.2F}});
      for (std::size_t i = 1, stone = 0; i < middle.size(); ++i) {
        const Vec2 side = middle[i] - middle[i - 1];
        // Rounded up, so that stones fill a side exactly and are at most 1.1 long: a side of 6.4
        // gets 6 of about 1.07.
        const float count = std::ceil(glm::length(side) / stoneLength);
        const Vec3 turn(0, 0, glm::degrees(std::atan2(side.y, side.x)));
        for (float at = 0.5F; at < count; ++at) {
          builder.paint(shaded(trim, ++stone % 2 == 0 ? 1 : 0.88F));
          // Stones reach from z -0.4 to 0.2, so they stand 0.4 out from the wall's face at 0.
          builder.box({glm::length(side) / count, trimWidth, 0.6F},
                      {{middle[i - 1] + side * (at / count), -0.1F}, turn});
        }
      }
    });
  });
}

}  // namespace trevant::streets::scenery
