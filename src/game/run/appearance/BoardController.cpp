/*
 * Lets a board replace clips in its rider's animator, finds boards by type and hides board
 * particles in the store. Clip replacement builds a new controller from the current one and hands
 * it to the animator, leaving the current controller unchanged.
 */
#include "game/run/appearance/BoardController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace trevant {

bool BoardController::AnimationClipOverride::isAnimationsPlayer(int player) const {
  return std::ranges::find(nroCharacter, player) != nroCharacter.end();
}

void BoardController::ReplaceAnimator(Animator& animator, eCharacterType name) const {
  const ControllerPtr& current = animator.controller();
  // An override controller is unwrapped to its base and its overrides are copied, so repeated
  // calls don't nest controllers. The clips replaced earlier stay replaced unless this board names
  // them too.
  AnimatorController replaced{.name = animator.object().name() + "_" + toString(_boardType) + "_override",
                              .base = current->base ? current->base : current,
                              .overrides = current->overrides};
  for (const AnimationClipOverride& entry : _animationOverride) {
    // Keyed by the original clip's name: of two matching entries for one clip, the later wins.
    if (entry.isAnimationsPlayer(static_cast<int>(name)))
      replaced.overrides[entry.original->name()] = entry.aReemplazar;
  }
  animator.setController(share(std::move(replaced)));
}

MaterialPtr BoardController::getMaterials() const {
  const Handle<Renderer> renderer = object().childCount() > 0 ? object().childAt(0).get<Renderer>() : nullptr;
  return renderer && !renderer->materials.empty() ? renderer->materials.front() : nullptr;
}

Handle<Object> PlayerBoards::getBoard(eBoardType type) const {
  Handle<Object> found;
  for (const Handle<Object>& board : _boards) {
    if (board->get<BoardController>()->_boardType == type) found = board;
  }
  return found;
}

void HideParticleBoardInMenu::start() {
  // Looked up once, at start: a store screen opened later doesn't hide these particles.
  if (!findByName("GuiBoardSelection2(Clone)")) return;
  for (const auto& particles : object().getAllInChildren<ParticleSystem>()) particles->object().setActive(false);
}

}  // namespace trevant
