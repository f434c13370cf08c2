#pragma once

#include <functional>
#include <vector>

#include "content/cast/modelling/Decals.h"

namespace trevant::cast {

/// The modelling kit as the cast uses it: soft shapes, each a little darker at its foot, on the bones of a rig.
class Sculpture {
 public:
  using Shapes = std::function<void()>;

  /// A rigid thing needs no rig, and is built by its `model`.
  explicit Sculpture(const Rig& rig = {});

  void ball(Color color, Vec3 at, Vec3 radii, int sides = 8, Vec3 turn = {});
  void ball(Color color, Vec3 at, float radius, int sides = 8) { ball(color, at, Vec3(radius), sides); }
  /// A box with rounded edges.
  void block(Color color, Vec3 size, const Pose& pose, float rounding = 0.3F);
  void ring(Color color, float radius, float thickness, const Pose& pose, int sides = 12);
  void turned(Color color, const Points& profile, const Pose& pose = {}, int sides = 14);
  void rod(Color color, const std::vector<Vec3>& path, float radius, float endRadius = -1);
  void plate(Color color, const Points& outline, float depth, const Pose& pose = {});
  /// A teardrop that bows towards `bend` on its way to its tip: a lock of hair, an ear, a horn, a tail.
  void lock(Color color, Vec3 root, Vec3 bend, Vec3 tip, float radius);
  /// A closed profile, anticlockwise, turned about y only between two `heading`s: a bob, a cape, coat tails.
  void wrap(Color color, const Points& profile, float fromYaw, float toYaw, const Pose& pose = {});

  void on(Bone bone, const Shapes& shapes);
  void placed(const Pose& pose, const Shapes& shapes) { model.group(pose, shapes); }
  void paired(const Shapes& shapes) { model.mirrored(shapes); }
  void glowing(const Shapes& shapes);
  /// These draw the right limb about x 0, and put it on both sides. Arms and legs bend at their middle joint.
  void onArms(const Shapes& shapes) { onBoth(Bone::leftArm, rig.shoulder.x, shapes); }
  void onLegs(const Shapes& shapes) { onBoth(Bone::leftThigh, rig.hip.x, shapes); }
  void onFeet(const Shapes& shapes) { onBoth(Bone::leftFoot, rig.hip.x, shapes); }

  /// Spreads the vertices near each joint over its two bones, and builds the mesh.
  MeshPtr finish();

  const Rig rig;
  MeshBuilder model;

 protected:
  MeshBuilder& ink(Color color);

 private:
  void onBoth(Bone left, float x, const Shapes& shapes);
  void weigh(Vertex& vertex) const;
};

}  // namespace trevant::cast
