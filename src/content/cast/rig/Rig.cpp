/*
 * Names the bones and builds their tree of objects below a node that carries the scale. A rig
 * gives its joints in the figure's space, but an object is placed relative to its parent, so each
 * bone gets the difference between the two joints.
 */
#include "content/cast/rig/Rig.h"

#include <array>

namespace trevant::cast {

std::string nameOf(Bone bone) {
  static constexpr std::array names{"Hips",    "Chest.001", "Head",   "Eyes",   "Mouth",     "Hair",
                                    "Cape",    "Tail",      "Arm.L",  "Arm.R",  "Forearm.L", "Forearm.R",
                                    "Thigh.L", "Thigh.R",   "Shin.L", "Shin.R", "Foot.L",    "Foot.R"};
  return names.at(static_cast<std::size_t>(bone));
}

Skeleton::Skeleton(Object& body, const Rig& rig, float scale)
    : figure(body.child(travel).child("Figure").setLocalScale(scale)), mount(figure->child(boardMount)) {
  using enum Bone;
  std::vector<Vec3> joints;
  const auto add = [&](Object& parent, Vec3 from, Vec3 joint) {
    // The count so far picks the name, so bones must be added in the order of `Bone`, and parents
    // before their children.
    bones.emplace_back(parent.child(nameOf(static_cast<Bone>(bones.size())), joint - from));
    joints.push_back(joint);
  };
  const auto addUnder = [&](Bone parent, Vec3 joint) {
    add((*this)[parent], joints[static_cast<std::size_t>(parent)], joint);
  };
  const auto addPair = [&](Bone leftParent, Bone rightParent, Vec3 joint) {
    // The rig gives the right joint; the left one goes first, as in `Bone`.
    addUnder(leftParent, {-joint.x, joint.y, joint.z});
    addUnder(rightParent, joint);
  };

  add(*figure, {}, rig.hips);
  addUnder(hips, rig.chest);
  addUnder(chest, rig.neck);
  addUnder(head, rig.eyes);
  addUnder(head, rig.mouth);
  addUnder(head, rig.hair);
  addUnder(chest, rig.cape);
  addUnder(hips, rig.tail);
  addPair(chest, chest, rig.shoulder);
  addPair(leftArm, rightArm, rig.elbow);
  addPair(hips, hips, rig.hip);
  addPair(leftThigh, rightThigh, rig.knee);
  addPair(leftShin, rightShin, rig.ankle);
  (*this)[mouth].setLocalEuler({rig.mouthPitch, 0, 0});
}

}  // namespace trevant::cast
