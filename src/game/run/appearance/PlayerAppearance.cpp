/*
 * Implements the part of PlayerController that dresses the character. A skin sets the body
 * texture, the animator controller and the accessories together; a board is instantiated at its
 * mount and may then lay its own clips over the skin's controller. Both write the animator's
 * controller, so the order of calls matters: the later one decides which clips play.
 */
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "game/progress/Configuration.h"
#include "game/run/appearance/BoardController.h"
#include "game/run/character/PlayerController.h"

// What the character wears: skin, accessories, shoes and board.
namespace trevant {
namespace {

// An index past the end hides everything, which SetShoesObjectsActive uses by passing the size
// itself.
void showOnly(const std::vector<Handle<Object>>& objects, std::size_t shown) {
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->setActive(i == shown);
}

void showFor(const std::vector<PlayerController::PlaceSpecificAccesory>& accessories, eSkinType skin, bool here) {
  for (const auto& entry : accessories) entry.accesory->setActive(here && entry.skin == skin);
}

/// A skin that the character lacks stands for its last one.
std::size_t positionOf(eSkinType skin, std::size_t count) {
  // Needs a count of at least 1, since 0 - 1 wraps round to a huge value. With 3 skins, skin 5
  // becomes position 2.
  return std::min(static_cast<std::size_t>(skin), count - 1);
}

}  // namespace

void PlayerController::setSkin(eSkinType index) {
  if (skinxAnimator.empty()) return;
  const std::size_t position = positionOf(index, skinxAnimator.size());
  const SkinxAnimator& skin = skinxAnimator[position];
  // Keeps the clamped position rather than the requested skin, so the accessories below match what
  // is really worn.
  SkinType = static_cast<eSkinType>(position);
  _bodyMaterial->setTexture("_MainTex", skin._skinTextures);
  // This drops any clips that a board had replaced; setBoard has to run afterwards to bring them
  // in.
  _animation->setController(skin.AnimatorSkin);
  cantIdle = skin._cantIdle;
  namecurrentAnimator = skin.AnimatorSkin->name;
  // The accessories of character5 stay as they are, whatever the skin.
  if (CharacterType != eCharacterType::character5) showOnly(_accesories, position);
  ShowPlaceSpecificAccesories(SkinType, InCharacterSelection);
}

void PlayerController::ShowPlaceSpecificAccesories(eSkinType activeSkin, bool selectionMenu) {
  showFor(_inGameAccesories, activeSkin, !selectionMenu);
  showFor(_selectionMenuAccesories, activeSkin, selectionMenu);
}

void PlayerController::SetShoesObjectsActive(bool active) {
  const std::size_t count = _shoesObjects.size();
  if (!active) return showOnly(_shoesObjects, count);
  // A single pair serves all skins; with several, the configured skin picks the pair by position.
  showOnly(_shoesObjects, count > 1 ? static_cast<std::size_t>(Configuration::Instance()->getSkinType()) : 0);
}

void PlayerController::setBoard(Handle<Object> board) {
  const Handle<Object> previous = _boardCurrent;
  Object& worn = instantiate(board->source(), {.parent = _boardPosition});
  worn.setLocalPosition(_boardPosition->localPosition()).setLocalRotation(_boardPosition->localRotation());
  worn.setLocalScale(1).setLayerDeep(_boardPosition->layer());
  _boardCurrent = worn;

  if (!skinxAnimator.empty()) {
    // ReplaceAnimator keeps the overrides it finds, so the skin's plain controller goes back
    // first. Otherwise clips of the previous board would remain under the new one.
    _animation->setController(skinxAnimator[positionOf(SkinType, skinxAnimator.size())].AnimatorSkin);
  }
  const Handle<BoardController> design = worn.get<BoardController>();
  if (design && !design->_animationOverride.empty()) {
    design->ReplaceAnimator(*_animation, CharacterType);
    if (_animation->getBool("isMostrar")) _animation->play("intro_board");
  }
  // Destroyed only after the new board is in place, so the board passed in may be the one being
  // worn.
  destroy(previous);
}

void PlayerController::setBoardSkin(TexturePtr texture) {
  const Handle<BoardController> design = _boardCurrent ? _boardCurrent->get<BoardController>() : nullptr;
  const MaterialPtr material = design ? design->getMaterials() : nullptr;
  if (material) material->setTexture("_MainTex", std::move(texture));
}

}  // namespace trevant
