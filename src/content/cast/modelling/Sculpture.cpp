/*
 * Adds soft shapes to the one mesh in `model` and ties it to the bones at the end. A shape takes
 * its colour through `ink`, and its bone, pose and glow from the calls that enclose it. `finish`
 * comes last, since it goes over the vertices drawn so far: it gives them a least glow and shares
 * them between bones by their height, which works because the rig stands with its limbs straight.
 */
#include "content/cast/modelling/Sculpture.h"

#include <algorithm>
#include <array>

namespace trevant::cast {
namespace {

using Rows = std::vector<std::vector<Vec3>>;

constexpr Color footShade{0.86F, 0.83F, 0.88F, 1};

std::uint8_t indexOf(Bone bone, int offset = 0) { return static_cast<std::uint8_t>(static_cast<int>(bone) + offset); }

void share(Vertex& vertex, std::uint8_t bone, float weight) {
  vertex.secondBone = bone;
  // The weight must lie within 0 to 1 to fit the byte; 0.5 becomes 128.
  vertex.secondWeight = static_cast<std::uint8_t>(std::lround(weight * 255));
}

/// The cast stands out from the scenery by shining a little, and faces stay warm in the shade.
void brighten(Vertex& vertex) {
  constexpr std::uint8_t bodyGlow = 48;
  constexpr std::uint8_t headGlow = 84;
  // Relies on head, eyes, mouth and hair being neighbours in `Bone`.
  const bool onHead = vertex.bone >= indexOf(Bone::head) && vertex.bone <= indexOf(Bone::hair);
  vertex.glow = std::max(vertex.glow, onHead ? headGlow : bodyGlow);
}

}  // namespace

Sculpture::Sculpture(const Rig& rig) : rig(rig) { model.smooth(true); }

MeshBuilder& Sculpture::ink(Color color) { return model.paint(color * footShade, color); }

void Sculpture::ball(Color color, Vec3 at, Vec3 radii, int sides, Vec3 turn) {
  ink(color).sphere(1, {at, turn, radii}, sides);
}

void Sculpture::block(Color color, Vec3 size, const Pose& pose, float rounding) {
  ink(color).bevelBox(size, std::min({size.x, size.y, size.z}) * rounding, pose);
}

void Sculpture::ring(Color color, float radius, float thickness, const Pose& pose, int sides) {
  ink(color).torus(radius, thickness, pose, sides);
}

void Sculpture::turned(Color color, const Points& profile, const Pose& pose, int sides) {
  ink(color).lathe(profile, pose, sides);
}

void Sculpture::rod(Color color, const std::vector<Vec3>& path, float radius, float endRadius) {
  ink(color).tube(path, radius, 6, endRadius);
}

void Sculpture::plate(Color color, const Points& outline, float depth, const Pose& pose) {
  ink(color).extrude(outline, depth, pose);
}

void Sculpture::lock(Color color, Vec3 root, Vec3 bend, Vec3 tip, float radius) {
  // How far along, and how thick.
  constexpr std::array<Vec2, 6> swell{{{0, 0}, {0.08F, 0.7F}, {0.3F, 1}, {0.58F, 0.84F}, {0.82F, 0.46F}, {1, 0}}};
  const int sides = radius > 0.09F ? 8 : 6;
  const Vec3 bow = glm::cross(bend - root, tip - root);
  // Three points in a line span no plane and their cross product is close to 0, so a direction
  // square to the line is taken instead.
  const Vec3 across = glm::length(bow) > 1e-5F ? glm::normalize(bow) : lookRotation(tip - root) * axis::right;
  Rows rings;
  for (const Vec2& station : swell) {
    // A quadratic curve by repeated blending: at its middle it has come half the way from the
    // straight line to `bend`. The step between `from` and `to` gives its direction, so `bend`
    // must differ from both root and tip.
    const Vec3 from = blend(root, bend, station.x);
    const Vec3 to = blend(bend, tip, station.x);
    const Vec3 sideways = glm::cross(across, glm::normalize(from - to));
    std::vector<Vec3>& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(sides);
      ring.push_back(blend(from, to, station.x) +
                     (across * std::cos(angle) + sideways * std::sin(angle)) * (radius * station.y));
    }
  }
  ink(color).surface(rings, true);
}

void Sculpture::wrap(Color color, const Points& profile, float fromYaw, float toYaw, const Pose& pose) {
  constexpr float degreesPerColumn = 22;
  // 62 to 298 is 236 degrees, or 10.7 columns, so it gets 11.
  const int columns = static_cast<int>(std::ceil((toYaw - fromYaw) / degreesPerColumn));
  Vec2 middle{};
  for (const Vec2& point : profile) middle += point / static_cast<float>(profile.size());
  const auto at = [](Vec2 point, float yaw) { return heading(yaw) * point.x + axis::up * point.y; };

  Rows rows;
  // One row more than there are points: the first and last rows are both point 0, which closes the
  // loop round the profile.
  for (std::size_t i = profile.size() + 1; i-- > 0;) {
    // The first and last column close the ends.
    std::vector<Vec3>& row = rows.emplace_back(1, at(middle, fromYaw - 2));
    for (int column = 0; column <= columns; ++column) {
      const float share = static_cast<float>(column) / static_cast<float>(columns);
      row.push_back(at(profile[i % profile.size()], blend(fromYaw, toYaw, share)));
    }
    row.push_back(at(middle, toYaw + 2));
  }
  ink(color).surface(rows, false, pose);
}

void Sculpture::on(Bone bone, const Shapes& shapes) {
  model.group({}, [&] {
    model.bone(indexOf(bone));
    shapes();
  });
}

void Sculpture::glowing(const Shapes& shapes) {
  model.group({}, [&] {
    model.glow(1);
    shapes();
  });
}

void Sculpture::onBoth(Bone left, float x, const Shapes& shapes) {
  // The left side is a mirror image: with x at 0.2, a point drawn at 0.05 lands at -0.25 here and
  // at 0.25 on the right.
  placed({.at = {-x, 0, 0}, .scale = {-1, 1, 1}}, [&] { on(left, shapes); });
  placed({.at = {x, 0, 0}}, [&] { on(static_cast<Bone>(indexOf(left, 1)), shapes); });
}

MeshPtr Sculpture::finish() {
  model.reshape(brighten);
  return model.reshape([this](Vertex& vertex) { weigh(vertex); }).build();
}

void Sculpture::weigh(Vertex& vertex) const {
  const Vec3 at = vertex.position;
  const float softness = (rig.shoulder.y - rig.elbow.y) * 0.3F;
  // 0.5 level with the joint, 1 below its range and 0 above. With the shoulder at 1 and the elbow
  // at 0.7, softness is 0.09, so the arm blends from 0.79 down to 0.61.
  const auto below = [&](float joint, float range) { return 1 - glm::smoothstep(joint - range, joint + range, at.y); };
  for (const int side : {0, 1}) {
    if (vertex.bone == indexOf(Bone::leftArm, side)) {
      share(vertex, indexOf(Bone::leftForearm, side), below(rig.elbow.y, softness));
    } else if (vertex.bone == indexOf(Bone::leftThigh, side)) {
      share(vertex, indexOf(Bone::leftShin, side), below(rig.knee.y, softness));
    }
  }
  if (vertex.bone != indexOf(Bone::hips)) return;
  if (at.y > rig.hip.y) return share(vertex, indexOf(Bone::chest), 1 - below(rig.chest.y, 2 * softness));
  // A skirt goes along with the leg under it.
  constexpr float mostDrag = 0.75F;
  // Grows to full at two thirds of the way down to the knee, and sideways out to the hip joint.
  // Halfway for both gives 0.75 * 0.5, about 0.38. It is 0 on the centre line, where the choice of
  // leg flips, so the cloth doesn't split there.
  const float drag =
      clamp01((rig.hip.y - at.y) / (rig.hip.y - rig.knee.y) * 1.5F) * clamp01(std::abs(at.x) / rig.hip.x);
  share(vertex, indexOf(Bone::leftThigh, at.x > 0 ? 1 : 0), drag * mostDrag);
}

}  // namespace trevant::cast
