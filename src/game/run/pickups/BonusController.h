#pragma once

#include "engine/scene/Object.h"
#include "game/run/Enums.h"

namespace trevant {

/// What a bonus spawner places: a stage's entrance, its chest or a free hoverboard.
class BonusController final : public Component {
 public:
  eTypeSurpriseBonus typeSurprise = eTypeSurpriseBonus::bonusSurpriseBox;
  bool _rotate = true;
  /// The flare.
  Handle<Object> _destello;
  Handle<Object> objectRotate;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;

 private:
  Handle<Object> _player;
};

constexpr bool isEntrance(eTypeSurpriseBonus type) {
  return type == eTypeSurpriseBonus::pogoBonusChina || type == eTypeSurpriseBonus::entranceBonusDowntown;
}

}  // namespace trevant
