/*
 * Small components that each act on their own object. `PlayButtonAnim` and `StarsAnimController`
 * wait for a named message, registered in the constructor, so the name must match the sender's;
 * the others do their work at start or on each update.
 */
#include "game/gui/widgets/SmallWidgets.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "game/gui/layout/GuiCamera.h"
#include "game/localisation/LanguageSettings.h"

namespace trevant {
namespace {

constexpr int flourishOdds = 3;
constexpr float savingDistance = 10;

}  // namespace

PlayButtonAnim::PlayButtonAnim() {
  onMessage("CallAnimation", [this] { CallAnimation(); });
}

void PlayButtonAnim::CallAnimation() {
  if (rng().range(0, flourishOdds) == 0) object().get<Animator>()->setTrigger("Scale");
}

StarsAnimController::StarsAnimController() {
  onMessage("DeleteOnFinishAnim", [this] { DeleteOnFinishAnim(); });
}

void StarsAnimController::DeleteOnFinishAnim() { destroy(object()); }

void SetRenderQueue::update() {
  if (m_queues.empty()) return;
  // The renderers are gathered anew each time, so children added later are pinned as well.
  for (const auto& renderer : object().getAllInChildren<Renderer>()) renderer->ownMaterial().renderQueue = m_queues[0];
}

void ChangeSpriteForLanguage::start() {
  const auto found =
      std::ranges::find(spritesForLanguage, Language::LanguageSettings::currentLanguage(), &SpriteLanguage::language);
  // The first match wins; without one the image keeps its sprite.
  if (found != spritesForLanguage.end()) object().get<Image>()->sprite = found->sprite;
}

// Placed once, along the fixed forward axis rather than the camera's own.
void GuiSaving::start() { object().setPosition(findGuiCamera()->object().position() + axis::forward * savingDistance); }

}  // namespace trevant
