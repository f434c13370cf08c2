/*
 * Derives new stances from a given one, which stays unchanged.
 */
#include "content/cast/rig/Stance.h"

namespace trevant::cast {

Stance Stance::mirrored() const {
  // A mirror keeps bows but reverses turns and tilts. Limb angles are side-neutral, so swapping
  // them is enough.
  constexpr Vec3 reflected{1, -1, -1};
  Stance image = *this;
  image.hips *= reflected;
  image.chest *= reflected;
  image.head *= reflected;
  image.sway = -sway;
  std::swap(image.leftArm, image.rightArm);
  std::swap(image.leftLeg, image.rightLeg);
  return image;
}

Stance Stance::placed(Vec3 place, float yaw) const {
  Stance moved = *this;
  moved.at += place;
  moved.turn.y += yaw;
  return moved;
}

}  // namespace trevant::cast
