/*
 * Holds the building blocks of scenery models: simple shapes, helpers that repeat a callback along
 * a line, around a centre or on the walls of a house, and the step that closes a builder into a
 * model with a rough body for its shadow. Shapes that take no colours use the paint already set on
 * the builder, so painting comes first. The repeating helpers only move or turn what the callback
 * adds.
 */
#include "content/streets/scenery/kit/Model.h"

#include <algorithm>
#include <cmath>

namespace trevant::streets::scenery {
namespace {

// Keeps at most 24 points, the furthest in each of 8 headings at 3 inclinations, so a shadow costs
// little however detailed the mesh is. The same point may come up more than once. If nothing
// reaches `lowest`, the result is empty and there is no shadow.
std::vector<Vec3> outermostPoints(const Mesh& mesh, float lowest) {
  constexpr int headings = 8;
  std::vector<Vec3> high;
  for (const Vertex& vertex : mesh.vertices) {
    if (vertex.position.y >= lowest) high.push_back(vertex.position);
  }
  std::vector<Vec3> points;
  for (int heading = 0; heading < headings && !high.empty(); ++heading) {
    // The 0.1 turns the headings 4.5 degrees off the axes, so that the two corners along one side
    // of a box do not tie.
    const float angle = 2 * pi * (heading + 0.1F) / headings;
    for (const float rise : {-1.0F, 0.0F, 1.0F}) {
      const Vec3 outwards{std::cos(angle), rise, std::sin(angle)};
      points.push_back(*std::ranges::max_element(high, {}, [&](Vec3 point) { return glm::dot(point, outwards); }));
    }
  }
  return points;
}

}  // namespace

Model modelOf(const MeshBuilder& builder, float shadowFrom) {
  MeshPtr mesh = builder.build();
  return {mesh, {outermostPoints(*mesh, shadowFrom)}};
}

// Boxes are placed by their middle, so this one is raised by half its height to stand on `foot`.
void block(MeshBuilder& builder, Vec3 size, Vec3 foot) { builder.box(size, {.at = foot + axis::up * (size.y / 2)}); }

void post(MeshBuilder& builder, float radius, float height, Vec3 foot, int sides) {
  // The profile ends on the axis, which closes the top; the bottom stays open.
  builder.lathe({{radius, 0}, {radius, height}, {0, height}}, {.at = foot}, sides);
}

void panel(MeshBuilder& builder, Vec2 size, Vec3 middle) {
  const Vec3 right{size.x / 2, 0, 0};
  const Vec3 up{0, size.y / 2, 0};
  builder.quad(middle - right + up, middle + right + up, middle + right - up, middle - right - up);
}

void hipRoof(MeshBuilder& builder, Vec2 eaves, Vec2 ridge, float height, Vec3 foot) {
  const auto ring = [](Vec2 size, float y) {
    const Vec2 half = size * 0.5F;
    return std::vector<Vec3>{{-half.x, y, -half.y}, {half.x, y, -half.y}, {half.x, y, half.y}, {-half.x, y, half.y}};
  };
  // The first and last rings have no size and so close the top and the bottom. A ridge of zero
  // width gives a sharp edge, and an empty one a point.
  builder.surface({ring({}, height), ring(ridge, height), ring(eaves, 0), ring({}, 0)}, true, {.at = foot});
}

void stripedLathe(MeshBuilder& builder, const std::vector<Vec2>& profile, Color first, Color second, Vec3 foot,
                  int sides) {
  // Each side is a surface of its own, so the colours meet at a hard edge. With an odd number of
  // sides the first and last would share a colour.
  for (int side = 0; side < sides; ++side) {
    std::vector<std::vector<Vec3>> rows;
    for (auto point = profile.rbegin(); point != profile.rend(); ++point) {
      const auto edge = [&](int number) {
        const float angle = 2 * pi * number / sides;
        return Vec3(point->x * std::cos(angle), point->y, point->x * std::sin(angle));
      };
      rows.push_back({edge(side), edge(side + 1)});
    }
    const Color color = side % 2 == 0 ? first : second;
    builder.paint(shaded(color, 0.92F), color).surface(rows, false, {.at = foot});
  }
}

void awning(MeshBuilder& builder, float width, float reach, Color first, Color second, Vec3 top) {
  // The count is odd, so both ends get the first colour: a width of 6 gives 4 * 2 + 1 = 9 stripes.
  const int stripes = static_cast<int>(width / 1.5F) * 2 + 1;
  const float half = width / stripes / 2;
  const float drop = -0.55F * reach;
  const float hem = drop - 0.3F;
  builder.group({.at = top}, [&] {
    bool odd = false;
    spaced(stripes, 2 * half, [&](float x) {
      // Flips before choosing, so the first stripe takes `first`.
      builder.paint((odd = !odd) ? first : second);
      const std::vector<Vec3> edge{{x - half, drop, -reach}, {x + half, drop, -reach}};
      builder.surface({{{x - half, 0, 0}, {x + half, 0, 0}}, edge}, false);
      builder.quad(edge[0], edge[1], {x + half * 0.6F, hem, -reach}, {x - half * 0.6F, hem, -reach});
    });
    builder.paint(first).mirrored([&] {
      builder.triangle({width / 2, 0, 0}, {width / 2, drop, 0}, {width / 2, drop, -reach});
    });
  });
}

Vec3 hanging(Vec3 from, Vec3 to, float sag, float along) {
  // The sag follows a parabola: nothing at either end, and 4 * 0.5 * 0.5 = 1 times `sag` in the
  // middle.
  return glm::mix(from, to, along) + axis::down * (4 * sag * along * (1 - along));
}

void rope(MeshBuilder& builder, Vec3 from, Vec3 to, float sag, float radius) {
  constexpr int pieces = 6;
  std::vector<Vec3> path;
  for (int i = 0; i <= pieces; ++i) path.push_back(hanging(from, to, sag, static_cast<float>(i) / pieces));
  builder.tube(path, radius, 3);
}

void spaced(int count, float step, const std::function<void(float at)>& shapes) {
  // Centred on 0: three at a step of 2 give -2, 0 and 2, and two give -1 and 1. A count of 0 draws
  // nothing.
  for (int i = 0; i < count; ++i) shapes((i - (count - 1) / 2.0F) * step);
}

void around(MeshBuilder& builder, int count, const std::function<void(int turn)>& shapes) {
  for (int turn = 0; turn < count; ++turn)
    builder.group({.turn = {0, 360.0F * turn / count, 0}}, [&] { shapes(turn); });
}

void onWalls(MeshBuilder& builder, Vec2 footprint, const std::function<void(float width, bool front)>& shapes) {
  shapes(footprint.x, true);
  builder.mirrored([&] {
    // Moves to the middle of the side wall and turns so that negative z points away from the house
    // there too. The mirror supplies the opposite wall; the back gets nothing.
    builder.group({.at = {footprint.x / 2, 0, footprint.y / 2}, .turn = {0, -90, 0}},
                  [&] { shapes(footprint.y, false); });
  });
}

}  // namespace trevant::streets::scenery
