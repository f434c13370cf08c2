/*
 * Builds the 3D rig of a screen, puts the selected character on its pivot and picks a scale for
 * it. The open call has to come first, because fitTallSkin, character and close all work on the
 * handles it stores.
 */
#include "game/gui/afterrun/CharacterStage.h"

#include "engine/scene/Scene.h"
#include "game/Layers.h"
#include "game/progress/Configuration.h"
#include "game/run/PrefabsList.h"
#include "game/run/appearance/PlayerPivot.h"
#include "game/run/character/PlayerController.h"

namespace trevant {
namespace {

constexpr Vec3 facingCamera{8, 186, 0};
constexpr float tallScale = 2.5F;
constexpr float tallSkinScale = 3;

}  // namespace

bool CharacterStage::isTall(const PlayerController& character) {
  const eCharacterType type = character.CharacterType;
  return type == eCharacterType::character9 || type == eCharacterType::character11 ||
         type == eCharacterType::character14;
}

PlayerController& CharacterStage::open(const Template& GUI3D, float scale) {
  projectionCamera = instantiate(GUI3D);
  const Handle<Object> pivot = projectionCamera->get<PlayerPivot>()->playerPivot;
  Object& model = *PrefabsList::getPlayer(Configuration::Instance()->getCharacterType(),
                                          {pivot, pivot->position(), fromEuler(facingCamera)});
  // Must be stored before the scale is chosen below, which depends on the character type.
  _player = model.get<PlayerController>();
  model.setLayerDeep(layers::Stage).setLocalScale(isTall(*_player) ? tallScale : scale);
  return *_player;
}

void CharacterStage::fitTallSkin() const {
  // Overwrites the scale that open has set. Character 12 is not in isTall, so it would otherwise
  // keep the caller's scale, such as 3.43.
  if (_player->CharacterType == eCharacterType::character12 &&
      Configuration::Instance()->getSkinType() == eSkinType::skin1) {
    _player->object().setLocalScale(tallSkinScale);
  }
}

void CharacterStage::close() const { destroy(projectionCamera); }

}  // namespace trevant
