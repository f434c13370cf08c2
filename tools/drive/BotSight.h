#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace trevant::bot {

/// A collider as the bot sees it: a box whose top may slope along z. Its z counts from the runner.
struct Solid {
  Bounds box;
  float nearTop = 0;
  float farTop = 0;
  /// Below this height its near face is covered by whatever stands before it.
  float faceBottom = 0;
  /// Towards the runner.
  float speed = 0;

  float topAt(float z) const { return blend(nearTop, farTop, (z - box.min.z) / (box.max.z - box.min.z)); }
};

/// What lies ahead at one moment.
struct View {
  std::vector<Solid> solids;
  /// The triggers in pits.
  std::vector<Bounds> pits;
  /// Where coins and pick-ups stand, nearest first.
  std::vector<Vec3> prizes;
};

/// Looks at the colliders before the fog. Like a player, it knows that something moves only by seeing it move.
class Sight {
 public:
  View look(Vec3 runner);

 private:
  Solid solidOf(const Collider& collider, float runnerZ, std::map<std::uint64_t, Vec3>& seen) const;

  /// Where each obstacle was at the last look.
  std::map<std::uint64_t, Vec3> seen_;
  double seenAt_ = 0;
};

}  // namespace trevant::bot
