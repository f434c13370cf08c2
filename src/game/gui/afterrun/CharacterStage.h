#pragma once

#include "engine/scene/Template.h"
#include "game/run/Enums.h"

namespace trevant {

class PlayerController;

/// A screen's 3D rig with the selected character on it.
class CharacterStage {
 public:
  /// The two scales at which screens show the characters of ordinary build.
  static constexpr float fullScale = 3.43F;
  static constexpr float snugScale = 3.4F;

  /// The three characters that are taller than the others.
  static bool isTall(const PlayerController& character);

  /// Creates the rig and the character, who faces the camera at `scale`, or at a smaller one when tall.
  PlayerController& open(const Template& GUI3D, float scale);
  /// Also makes room for the one skin that is taller than its character.
  void fitTallSkin() const;
  Handle<PlayerController> character() const { return _player; }
  void close() const;

 private:
  Handle<Object> projectionCamera;
  Handle<PlayerController> _player;
};

}  // namespace trevant
