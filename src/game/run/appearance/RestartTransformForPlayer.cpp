/*
 * Applies the configured local scale, position and rotation once at start, provided a
 * PlayerController found through the parents has the chosen character type.
 */
#include "game/run/appearance/RestartTransformForPlayer.h"

#include "game/run/character/PlayerController.h"

namespace trevant {

void RestartTransformForPlayer::start() {
  const Handle<PlayerController> wearer = object().getInParents<PlayerController>();
  if (!wearer || wearer->CharacterType != typeCharacterforRestart) return;
  object().setLocalScale(localScale == Vec3(0) ? Vec3(1) : localScale);
  object().setLocalPosition(localPosition).setLocalEuler(localRotation);
}

}  // namespace trevant
