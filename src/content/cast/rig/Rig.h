#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace trevant::cast {

/// Each right bone follows its left one.
enum class Bone {
  hips,
  chest,
  head,
  eyes,
  mouth,
  hair,
  cape,
  tail,
  leftArm,
  rightArm,
  leftForearm,
  rightForearm,
  leftThigh,
  rightThigh,
  leftShin,
  rightShin,
  leftFoot,
  rightFoot
};

/// The name of the bone's object.
std::string nameOf(Bone bone);

/// Where the joints of a figure are as it is modelled: facing +z, limbs hanging straight. Pairs give the right one.
struct Rig {
  Vec3 hips;
  Vec3 chest;
  Vec3 neck;
  /// Blinking squeezes the eyes towards this height.
  Vec3 eyes;
  /// The mouth lies straight ahead of this point, `mouthPitch` degrees down; it opens and turns about that line.
  Vec3 mouth;
  float mouthPitch;
  Vec3 hair;
  Vec3 cape;
  Vec3 tail;
  Vec3 shoulder;
  Vec3 elbow;
  Vec3 hip;
  Vec3 knee;
  Vec3 ankle;
};

/// The objects that clips move.
struct Skeleton {
  /// Carries the whole figure away from its root.
  static constexpr const char* travel = "Travel";
  /// What the soles stand on.
  static constexpr const char* boardMount = "BoardMount";

  /// Adds the objects under `body`.
  Skeleton(Object& body, const Rig& rig, float scale = 1);

  Object& operator[](Bone bone) const { return *bones[static_cast<std::size_t>(bone)]; }

  /// The space that skinned meshes are modelled in.
  Handle<Object> figure;
  Handle<Object> mount;
  std::vector<Handle<Object>> bones;
};

}  // namespace trevant::cast
