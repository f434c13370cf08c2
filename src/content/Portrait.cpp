/*
 * Draws a mesh into a picture in software. The vertices are turned, lit and projected onto an
 * enlarged film; triangles are then filled with a depth test, and blocks of samples are averaged
 * into pixels. The outline is added in that last step, from samples that are empty but close to
 * the model, so all triangles must be on the film before any pixel is developed.
 */
#include "content/Portrait.h"

#include <algorithm>
#include <array>
#include <limits>

namespace trevant {
namespace {

// Applies to each direction, so a pixel averages four samples.
constexpr int oversampling = 2;
// A share of the picture's side: at 192 pixels the film is 384 wide, and the outline is about 7
// samples or 3.5 pixels thick.
constexpr float outlineShare = 0.018F;
// Marks a sample that no triangle has covered. As the largest float, it loses the depth test to
// any model.
constexpr float nothing = std::numeric_limits<float>::max();

struct Corner {
  Vec3 at{};
  Vec3 color{};
};

/// Colour and depth at `oversampling` times the picture's size.
struct Film {
  int side;
  std::vector<Corner> samples;

  Corner& at(int x, int y) { return samples[static_cast<std::size_t>(y) * side + x]; }
};

// The sun stands to the upper left on the viewer's side. A normal facing it reaches full sunlight,
// one at a right angle gets 0.45, and one facing away gets 0. A glow of 255 replaces the light
// with white and leaves the vertex colour as it is.
Vec3 litColor(const Vertex& vertex, const Mat3& turn) {
  const Vec3 sun = glm::normalize(Vec3(-0.4F, 0.6F, -0.7F));
  const float sunlight = clamp01(glm::dot(turn * Vec3(vertex.normal) / 127.0F, sun) * 0.7F + 0.45F);
  const Vec3 light = blend(Vec3(0.58F, 0.6F, 0.76F), Vec3(1.05F, 1.03F, 1), sunlight);
  return Vec3(vertex.color) / 255.0F * blend(light, Vec3(1), static_cast<float>(vertex.glow) / 255);
}

Rect frameAround(const std::vector<Corner>& corners) {
  Rect frame{Vec2(nothing), Vec2(-nothing)};
  for (const Corner& corner : corners)
    frame = {glm::min(frame.min, Vec2(corner.at)), glm::max(frame.max, Vec2(corner.at))};
  // Leaves 3.6% of the size free on each side, enough for the outline to fit.
  const Vec2 margin = frame.size() * (2 * outlineShare);
  return {frame.min - margin, frame.max + margin};
}

std::vector<Corner> project(const Mesh& mesh, const PortraitView& view, int side) {
  const Mat3 turn = glm::mat3_cast(fromEuler(view.turn));
  std::vector<Corner> corners;
  corners.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) corners.push_back({turn * vertex.position, litColor(vertex, turn)});
  const Rect frame = view.frame.size().x > 0 ? view.frame : frameAround(corners);
  // The longer side decides, so the model keeps its proportions in the square picture. Below, y is
  // negated because picture rows run downwards, while z stays in model units for the depth test.
  const float scale = static_cast<float>(side) / std::max(frame.size().x, frame.size().y);
  for (Corner& corner : corners) {
    const Vec2 pixel = (Vec2(corner.at) - frame.center()) * Vec2(scale, -scale) + static_cast<float>(side) / 2;
    corner.at = {pixel, corner.at.z};
  }
  return corners;
}

float doubleArea(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

void expose(Film& film, const Corner& a, const Corner& b, const Corner& c) {
  const float area = doubleArea(a.at, b.at, c.at);
  // Drops triangles that face away or have no area. With y pointing down, a visible one runs
  // clockwise: (0,0), (1,0), (0,1) gives 1.
  if (area <= 0) return;
  const IVec2 from = glm::max(IVec2(glm::min(a.at, glm::min(b.at, c.at))), 0);
  const IVec2 to = glm::min(IVec2(glm::max(a.at, glm::max(b.at, c.at))), film.side - 1);
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) {
      const Vec2 p = Vec2(x, y) + 0.5F;
      // Each corner's weight is the area opposite it over the whole, so the three add up to 1. A
      // negative weight puts the sample outside the triangle.
      const Vec3 share = Vec3(doubleArea(b.at, c.at, p), doubleArea(c.at, a.at, p), doubleArea(a.at, b.at, p)) / area;
      if (share.x < 0 || share.y < 0 || share.z < 0) continue;
      const float depth = glm::dot(share, Vec3(a.at.z, b.at.z, c.at.z));
      // The viewer is at -z, so a smaller depth is nearer. At equal depth the triangle drawn first
      // stays.
      if (depth >= film.at(x, y).at.z) continue;
      film.at(x, y) = {{p, depth}, a.color * share.x + b.color * share.y + c.color * share.z};
    }
  }
}

// Looks one outline width away in eight directions. Positions beyond the film are clamped to its
// edge.
bool nearModel(Film& film, int x, int y) {
  constexpr std::array<Vec2, 8> around{
      {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {.7F, .7F}, {-.7F, .7F}, {.7F, -.7F}, {-.7F, -.7F}}};
  return std::ranges::any_of(around, [&](Vec2 way) {
    const IVec2 p =
        glm::clamp(IVec2(x, y) + IVec2(way * (outlineShare * static_cast<float>(film.side))), 0, film.side - 1);
    return film.at(p.x, p.y).at.z != nothing;
  });
}

Pixel develop(Film& film, IVec2 pixel, Color outline) {
  Color sum{0};
  for (int i = 0; i < oversampling * oversampling; ++i) {
    const IVec2 p = pixel * oversampling + IVec2(i % oversampling, i / oversampling);
    if (film.at(p.x, p.y).at.z != nothing) {
      sum += Color(film.at(p.x, p.y).color, 1);
    } else if (nearModel(film, p.x, p.y)) {
      sum += outline;
    }
  }
  // Dividing by the summed alpha keeps empty samples from darkening the edge. With an opaque
  // outline, three filled samples of four give their average colour at alpha 0.75; a wholly empty
  // pixel takes the outline's colour at alpha 0.
  const Vec3 color = sum.a > 0 ? Vec3(sum) / sum.a : Vec3(outline);
  return glm::min(Color(color, sum.a / (oversampling * oversampling)), 1.0F) * 255.0F;
}

}  // namespace

Picture portrait(const Mesh& mesh, const PortraitView& view) {
  const int side = view.side * oversampling;
  Film film{side, std::vector<Corner>(static_cast<std::size_t>(side) * side, Corner{.at = Vec3(nothing)})};
  const std::vector<Corner> corners = project(mesh, view, side);
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    expose(film, corners[mesh.indices[i]], corners[mesh.indices[i + 1]], corners[mesh.indices[i + 2]]);
  }
  Picture picture{IVec2(view.side), std::vector<Pixel>(static_cast<std::size_t>(view.side) * view.side)};
  for (int y = 0; y < view.side; ++y) {
    for (int x = 0; x < view.side; ++x) picture.at(x, y) = develop(film, {x, y}, view.outline);
  }
  return picture;
}

}  // namespace trevant
