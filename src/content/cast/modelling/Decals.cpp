/*
 * Turns flat outlines and paths into thin meshes that follow a curved surface. shape cuts an
 * outline into rings and band cuts a path into parallel edges; both hand their rows to lay, which
 * sends each point through the surface function and adds the mesh to the model. Bone, glow,
 * pairing and layer are state that lasts from call to call, so the order of a chain matters.
 */
#include "content/cast/modelling/Decals.h"

#include <algorithm>

#include "engine/render/Outline.h"

namespace trevant::cast {
namespace {

/// A longer edge would dip into the curved surface.
constexpr float longestEdge = 0.065F;
// Even layer 0 is raised by this much, so that it does not coincide with the surface.
constexpr float lowestLift = 0.003F;
constexpr float layerThickness = 0.0018F;

// Never less than one, so a length of zero is allowed; 0.15 gives 3 pieces of 0.05.
int piecesOf(float length) { return std::max(1, static_cast<int>(std::ceil(length / longestEdge))); }

// Keeps the given points and adds new ones between them. The path must not be empty.
Points subdivided(const Points& path) {
  Points fine{path.front()};
  for (std::size_t i = 1; i < path.size(); ++i) {
    const int pieces = piecesOf(glm::distance(path[i - 1], path[i]));
    for (int piece = 1; piece <= pieces; ++piece) {
      fine.push_back(blend(path[i - 1], path[i], static_cast<float>(piece) / static_cast<float>(pieces)));
    }
  }
  return fine;
}

// Starts at the top and runs towards -x: of four hands, number 1 points to (-1, 0).
Vec2 clockHand(int index, int count) {
  const float angle = 2 * pi * static_cast<float>(index) / static_cast<float>(count);
  return {-std::sin(angle), std::cos(angle)};
}

}  // namespace

// The number of sides grows with size, is even and stays within 8 to 16: radii of 0.02 give 8,
// radii of 0.05 give 12.
Points oval(Vec2 centre, Vec2 radii) {
  const int sides = std::clamp(2 * static_cast<int>(3 + (radii.x + radii.y) * 36), 8, 16);
  Points outline;
  for (int i = 0; i < sides; ++i) outline.push_back(centre + clockHand(i, sides) * radii);
  return outline;
}

Points star(Vec2 centre, float radius, int tips) {
  constexpr float waist = 0.48F;
  Points outline;
  for (int i = 0; i < 2 * tips; ++i)
    outline.push_back(centre + clockHand(i, 2 * tips) * (i % 2 == 0 ? radius : radius * waist));
  return outline;
}

Vec3 heading(float yaw, float pitch) { return fromEuler({-pitch, -yaw, 0}) * axis::forward; }

Decals::Surface eggSurface(Vec3 centre, Vec3 radii, float yaw) {
  return [=](Vec2 point, float lift) {
    // A length along the surface divided by the radius is an angle in radians: 0.145 on a radius
    // of 0.36 is about 23 degrees.
    const Vec2 angles = glm::degrees(point / Vec2(radii));
    return centre + heading(yaw + angles.x, angles.y) * (radii + lift);
  };
}

Decals::Decals(MeshBuilder& model, Bone bone, Surface surface)
    : model_(model), bone_(bone), surface_(std::move(surface)) {}

Decals& Decals::paired(bool on) {
  paired_ = on;
  return *this;
}

Decals& Decals::layer(int height) {
  layer_ = height;
  return *this;
}

Decals& Decals::on(Bone bone) {
  bone_ = bone;
  return *this;
}

Decals& Decals::glow(float amount) {
  glow_ = amount;
  return *this;
}

// Lays rings from the middle out to the rim instead of one fan, whose long edges would cut into
// the surface. The middle is taken before the edges are divided, so the added points do not pull
// it aside.
Decals& Decals::shape(Color color, const Points& outline) {
  Points rim = Outline(outline).points();
  Vec2 middle{};
  for (const Vec2& point : rim) middle += point / static_cast<float>(rim.size());
  // Repeating the first point lets the closing edge be divided too; the repeat is then dropped, as
  // the rings are laid as closed.
  rim.push_back(rim.front());
  rim = subdivided(rim);
  rim.pop_back();

  float radius = 0;
  for (const Vec2& point : rim) radius = std::max(radius, glm::distance(point, middle));
  Rows rings(piecesOf(radius) + 1);
  for (std::size_t ring = 0; ring < rings.size(); ++ring) {
    const float share = static_cast<float>(ring) / static_cast<float>(rings.size() - 1);
    for (const Vec2& point : rim) rings[ring].push_back(blend(middle, point, share));
  }
  return lay(color, rings, true);
}

Decals& Decals::dots(Color color, const Points& centres, float radius) {
  // Each spot raises the layer, so it is set back before the next one. Afterwards the layer is one
  // higher, or unchanged if there are no centres.
  const int height = layer_;
  for (const Vec2& centre : centres) layer(height).spot(color, centre, Vec2(radius));
  return *this;
}

Decals& Decals::stripe(Color color, const Points& path, float width) { return band(color, path, width, 0); }

Decals& Decals::stroke(Color color, const Points& path, float width) { return band(color, path, width, 0.75F); }

// The path needs at least two points, as one alone has no direction. With a taper of 0.75 the ends
// keep a quarter of the width.
Decals& Decals::band(Color color, const Points& path, float width, float taper) {
  const Points spine = subdivided(path);
  const std::size_t last = spine.size() - 1;
  Rows edges(piecesOf(width) + 1);
  for (std::size_t i = 0; i <= last; ++i) {
    // The direction runs from the point before to the point after, which evens out bends. The
    // indices are held within the path at both ends.
    const Vec2 along = glm::normalize(spine[std::min(i + 1, last)] - spine[std::max<std::size_t>(i, 1) - 1]);
    const float fromMiddle = 2 * static_cast<float>(i) / static_cast<float>(last) - 1;
    const Vec2 left = Vec2(-along.y, along.x) * (width / 2 * (1 - taper * fromMiddle * fromMiddle));
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
      edges[edge].push_back(spine[i] +
                            blend(left, -left, static_cast<float>(edge) / static_cast<float>(edges.size() - 1)));
    }
  }
  return lay(color, edges, false);
}

Decals& Decals::lay(Color color, const Rows& rows, bool closed) {
  // The layer is raised after use: at layer 3 the lift is 0.003 + 3 * 0.0018 = 0.0084, and the
  // next shape gets layer 4. A mirrored pair counts as one.
  const float lift = lowestLift + layerThickness * static_cast<float>(layer_++);
  std::vector<std::vector<Vec3>> laid(rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (const Vec2& point : rows[row]) laid[row].push_back(surface_(point, lift));
  }
  const auto add = [&] { model_.surface(laid, closed); };
  model_.group({}, [&] {
    model_.paint(color).glow(glow_).bone(static_cast<int>(bone_)).smooth(true);
    if (paired_) return void(model_.mirrored(add));
    add();
  });
  return *this;
}

}  // namespace trevant::cast
