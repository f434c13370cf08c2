#include "content/streets/obstacles/FadeWhenPassed.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "game/run/Game.h"

namespace trevant::streets {
namespace {

/// Units past the obstacle at which the runner's back has cleared it, and over which it then fades out: by then the
/// line from the camera to the runner would pass through it.
constexpr float fadeFrom = 0.3F;
constexpr float fadeLength = 2;

}  // namespace

void FadeWhenPassed::lateUpdate() {
  const Handle<Game> game = Game::Instance();
  const Handle<Object> runner = game ? game->getPlayer() : nullptr;
  if (!runner) return;
  const float passed = runner->position().z - (object().position().z - nearEnd);
  show(std::clamp(1 - (passed - fadeFrom) / fadeLength, 0.0F, 1.0F));
}

// Only a fading obstacle is drawn blended, so that the others still go together in one batch.
void FadeWhenPassed::show(float alpha) {
  const Handle<MeshRenderer> renderer = object().get<MeshRenderer>();
  if (!renderer) return;
  if (!_solid) _solid = renderer->materials.at(0);
  renderer->setEnabled(alpha > 0);
  renderer->tint.a = alpha;
  if (alpha >= 1) {
    renderer->materials.at(0) = _solid;
  } else if (renderer->materials.at(0) == _solid) {
    renderer->ownMaterial().blending = Blending::alpha;
  }
}

}  // namespace trevant::streets
