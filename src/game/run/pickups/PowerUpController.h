#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

class ClipPlayer;

/// A pick-up with a trigger: it spins, and reports the character's touch once.
class PowerUpController final : public Component {
 public:
  ePowerUpType PowerUpType = ePowerUpType::shoes;
  /// A pogo stick plays its default clip when used; the surprise box has the clips of a chest.
  Handle<ClipPlayer> _animation;
  /// Where a reward sits in the opened chest.
  Handle<Object> SurprisePoint;
  bool Rotate = true;
  /// The flare, which keeps facing the camera.
  Handle<Object> _destello;

  void Collide();
  /// "Cofre": a chest.
  void AnimarCofre(std::string_view clip);

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

 private:
  Handle<Object> _player;
  bool collided = false;
};

}  // namespace trevant
