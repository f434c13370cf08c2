/*
 * Builds turned and swept shapes as rows of points joined into cells. Sphere and torus draw a
 * profile for `lathe`, which turns it about the y axis; cone, tube and surface hand rows to
 * `addSurface`. Both routes part on `brush_.smooth`: flat cells go to `addFace`, while smooth ones
 * index shared vertices made with `addVertex`. Winding rests on row order: a profile climbs on its
 * outer side, but `addSurface` gets a cone's top or a tube's end first. A shape takes `mark()`
 * before adding anything and gives it to `finish` with the pose.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"

// The shapes of the modelling kit that are turned or swept, and so may be smooth.
namespace trevant {
namespace {

using Rows = std::vector<std::vector<Vec3>>;

/// A smooth profile stays sharp where it bends by more than about 65 degrees.
constexpr float creaseCosine = 0.42F;
/// A pipe swells by no more than twice at a sharp bend.
constexpr float sharpestMitre = 0.5F;

std::vector<Vec2> unitCircle(int sides) {
  std::vector<Vec2> circle(std::max(sides, 3));
  for (std::size_t i = 0; i < circle.size(); ++i) {
    const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(circle.size());
    circle[i] = {std::cos(angle), std::sin(angle)};
  }
  return circle;
}

// `point.x` is the distance from the y axis and `point.y` the height, so (2, 5) turned to (0, 1)
// lands at (0, 5, 2).
Vec3 turned(Vec2 point, Vec2 direction) { return {point.x * direction.x, point.y, point.x * direction.y}; }

/// The normal of each segment of a profile.
std::vector<Vec2> segmentNormals(const std::vector<Vec2>& profile) {
  std::vector<Vec2> normals;
  for (std::size_t i = 1; i < profile.size(); ++i) {
    const Vec2 step = profile[i] - profile[i - 1];
    // A step straight up, (0, 1), gives (1, 0), away from the axis. A repeated point has no
    // direction and keeps a zero normal, as normalizing it would give NaN.
    normals.push_back(step == Vec2(0) ? step : glm::normalize(Vec2(step.y, -step.x)));
  }
  return normals;
}

/// The normal of a profile at `point`, where a segment meets its neighbour.
Vec2 jointNormal(Vec2 point, Vec2 own, Vec2 neighbour) {
  constexpr float domeSlope = 0.8F;
  // On the axis a whole ring falls onto one point, so a dome needs one upright normal there; a
  // steeper tip, like that of a tall cone, keeps its slanted ones. Even a sphere of 3 bands counts
  // as a dome: the normals of its end segments have a y of 0.866.
  if (point.x == 0 && std::abs(own.y) > domeSlope) return {0, own.y};
  return glm::dot(own, neighbour) > creaseCosine ? own + neighbour : own;
}

Vec3 perpendicularTo(Vec3 direction) {
  constexpr float nearlyUpright = 0.9F;
  return glm::normalize(glm::cross(direction, std::abs(direction.y) > nearlyUpright ? axis::forward : axis::up));
}

/// The rings of a pipe, from its end to its beginning. Its frame is carried along the path, so it never twists.
Rows pipeRings(const std::vector<Vec3>& path, float radius, float endRadius, const std::vector<Vec2>& circle) {
  Rows rings(path.size());
  Vec3 heading = glm::normalize(path[1] - path[0]);
  Vec3 across = perpendicularTo(heading);
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 onwards = i + 1 < path.size() ? glm::normalize(path[i + 1] - path[i]) : heading;
    // Halfway between the two segments, so that both meet the ring at the same slant. A path that
    // doubles straight back has no halfway and keeps its heading.
    const Vec3 tangent = glm::length(heading + onwards) > 0 ? glm::normalize(heading + onwards) : heading;
    across -= tangent * glm::dot(across, tangent);
    across = glm::length(across) > 0 ? glm::normalize(across) : perpendicularTo(tangent);
    const Vec3 sideways = glm::cross(across, tangent);
    const float size = blend(radius, endRadius, static_cast<float>(i) / static_cast<float>(path.size() - 1));
    const Vec3 bend = onwards == heading ? Vec3(0) : glm::normalize(onwards - heading);
    // A ring set askew on a bend would pinch the pipe, so spokes are stretched along the bend. At
    // a right angle the dot product is 0.707, and the stretch is 1 / 0.707 = 1.414 times.
    const float swell = 1 / std::max(glm::dot(tangent, onwards), sharpestMitre) - 1;
    for (const Vec2& point : circle) {
      const Vec3 spoke = (across * point.x + sideways * point.y) * size;
      rings[path.size() - 1 - i].push_back(path[i] + spoke + bend * (glm::dot(spoke, bend) * swell));
    }
    heading = onwards;
  }
  return rings;
}

}  // namespace

MeshBuilder& MeshBuilder::sphere(float radius, const Pose& pose, int sides) {
  const int bands = std::max(3, (sides * 3 + 2) / 5);
  // Both poles are written as exactly 0, since the sine of pi in floats is not, and `jointNormal`
  // tests for 0.
  std::vector<Vec2> profile{{0, -radius}};
  for (int i = 1; i < bands; ++i) {
    const float angle = pi * static_cast<float>(i) / static_cast<float>(bands);
    profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
  }
  profile.emplace_back(0, radius);
  return lathe(profile, pose, sides);
}

MeshBuilder& MeshBuilder::cylinder(float radius, float height, const Pose& pose, int sides) {
  return cone(radius, radius, height, pose, sides);
}

MeshBuilder& MeshBuilder::cone(float bottomRadius, float topRadius, float height, const Pose& pose, int sides) {
  const Mark from = mark();
  const float half = height / 2;
  Rows rims(2);
  for (const Vec2& direction : unitCircle(sides)) {
    rims[0].push_back(turned({topRadius, half}, direction));
    rims[1].push_back(turned({bottomRadius, -half}, direction));
  }
  addSurface(rims, true);
  // The caps face opposite ways, so the top one is wound in reverse, after the wall has used its
  // order.
  std::ranges::reverse(rims[0]);
  for (const auto& rim : rims) addFace(rim);
  return finish(from, pose);
}

MeshBuilder& MeshBuilder::torus(float radius, float thickness, const Pose& pose, int sides) {
  constexpr int pipeSides = 6;
  std::vector<Vec2> profile;
  // Neighbouring sides of the pipe turn by 60 degrees, a cosine of 0.5 that passes `creaseCosine`,
  // so a smooth brush rounds them; 5 sides would turn by 72 (0.31) and stay faceted.
  for (const Vec2& direction : unitCircle(pipeSides)) profile.push_back(Vec2(radius, 0) - direction * thickness);
  // Repeating the first point exactly is what marks the profile as a ring for `addSmoothLathe`.
  profile.push_back(profile.front());
  return lathe(profile, pose, sides);
}

MeshBuilder& MeshBuilder::lathe(const std::vector<Vec2>& profile, const Pose& pose, int sides) {
  const Mark from = mark();
  const std::vector<Vec2> circle = unitCircle(sides);
  if (brush_.smooth) {
    addSmoothLathe(profile, circle);
    return finish(from, pose);
  }
  for (std::size_t row = 1; row < profile.size(); ++row) {
    for (std::size_t i = 0; i < circle.size(); ++i) {
      const Vec2 next = circle[(i + 1) % circle.size()];
      addFace({turned(profile[row], circle[i]), turned(profile[row], next), turned(profile[row - 1], next),
               turned(profile[row - 1], circle[i])});
    }
  }
  return finish(from, pose);
}

MeshBuilder& MeshBuilder::tube(const std::vector<Vec3>& path, float radius, int sides, float endRadius) {
  std::vector<Vec3> points = path;
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 2) return *this;
  const Mark from = mark();
  Rows rings = pipeRings(points, radius, endRadius < 0 ? radius : endRadius, unitCircle(sides));
  addSurface(rings, true);
  std::ranges::reverse(rings.front());
  addFace(rings.front());
  addFace(rings.back());
  return finish(from, {});
}

// Every row has to be as long as the first, whose width is used for the rest.
MeshBuilder& MeshBuilder::surface(const Rows& rows, bool closed, const Pose& pose) {
  const Mark from = mark();
  if (rows.size() > 1 && rows.front().size() > 1) addSurface(rows, closed);
  return finish(from, pose);
}

void MeshBuilder::addSmoothLathe(const std::vector<Vec2>& profile, const std::vector<Vec2>& circle) {
  const std::vector<Vec2> normals = segmentNormals(profile);
  if (normals.empty()) return;
  const bool ring = profile.front() == profile.back();
  const std::uint32_t sides = circle.size();
  const auto addRing = [&](Vec2 point, Vec2 normal) {
    for (const Vec2& direction : circle) addVertex(turned(point, direction), turned(normal, direction));
  };
  for (std::size_t i = 0; i < normals.size(); ++i) {
    const Vec2 before = i > 0 ? normals[i - 1] : (ring ? normals.back() : Vec2(0));
    const Vec2 after = i + 1 < normals.size() ? normals[i + 1] : (ring ? normals.front() : Vec2(0));
    // Where the profile flows on, the upper ring of the segment before already has the blended
    // normal and serves as this one's lower ring; a crease gets a second ring in the same place.
    // The first segment has none to reuse, even in a closed profile.
    const bool flowsOn = i > 0 && glm::dot(before, normals[i]) > creaseCosine;
    if (!flowsOn) addRing(profile[i], jointNormal(profile[i], normals[i], before));
    const std::uint32_t upper = mesh_.vertices.size();
    addRing(profile[i + 1], jointNormal(profile[i + 1], normals[i], after));
    for (std::uint32_t side = 0; side < sides; ++side) {
      const std::uint32_t next = (side + 1) % sides;
      addQuad(upper + side, upper + next, upper - sides + next, upper - sides + side);
    }
  }
}

void MeshBuilder::addSurface(const Rows& rows, bool closed) {
  if (brush_.smooth) return addSmoothSurface(rows, closed);
  const std::size_t width = rows.front().size();
  for (std::size_t row = 1; row < rows.size(); ++row) {
    for (std::size_t i = 0; i < (closed ? width : width - 1); ++i) {
      const std::size_t next = (i + 1) % width;
      addFace({rows[row - 1][i], rows[row - 1][next], rows[row][next], rows[row][i]});
    }
  }
}

void MeshBuilder::addSmoothSurface(const Rows& rows, bool closed) {
  const std::uint32_t width = rows.front().size();
  const auto forEachCell = [&](auto visit) {
    for (std::uint32_t below = width; below < rows.size() * width; below += width) {
      for (std::uint32_t i = 0; i < (closed ? width : width - 1); ++i) {
        const std::uint32_t next = (i + 1) % width;
        visit(below - width + i, below - width + next, below + next, below + i);
      }
    }
  };
  const auto point = [&](std::uint32_t index) { return rows[index / width][index % width]; };

  std::vector<Vec3> normals(rows.size() * width, Vec3(0));
  forEachCell([&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The cross product of the diagonals still works when one side of the cell has shrunk to a
    // point; a cell without area adds nothing.
    const Vec3 normal = glm::cross(point(c) - point(a), point(d) - point(b));
    if (normal == Vec3(0)) return;
    for (const std::uint32_t corner : {a, b, c, d}) normals[corner] += glm::normalize(normal);
  });
  const std::uint32_t first = mesh_.vertices.size();
  for (std::uint32_t i = 0; i < normals.size(); ++i) addVertex(point(i), normals[i]);
  forEachCell([&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    addQuad(first + a, first + b, first + c, first + d);
  });
}

}  // namespace trevant
