#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace trevant {

class Animator;
class PlayerController;

/// Plays its animator's state "Move" once, timed by the character's approach.
class MovingObstacle final : public Component {
 public:
  float zOffset = 10;
  float speedMultiplier = 1;
  /// One of them shifts the obstacle sideways when it starts.
  std::vector<float> xOffsets{-2};
  Handle<Animator> animator;
  /// The clip whose length times the move.
  std::string animationName;

  float GetAnimationLength() const;
  float DistanceToPlayer() const;
  bool hasMoved() const { return moved; }

  void start() override;
  void fixedUpdate() override;

 private:
  Handle<PlayerController> player;
  float animationLength = 0;
  bool moved = false;
};

/// Slides to its target once the character is near.
class TrainController final : public Component {
 public:
  Handle<Object> targetPosition;
  float speed = 0;
  float distanceToPlayer = 0;

  float DistanceToPlayer() const;

  void update() override;
};

/// A trigger that counts a visit to the sewer for the missions.
class MissionSewer final : public Component {
 public:
  void start() override;
  void onTriggerEnter(Collider& other) override;
};

}  // namespace trevant
