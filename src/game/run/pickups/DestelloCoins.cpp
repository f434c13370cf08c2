/*
 * Scales the sparkle along its curve for about a second after `Reset`, which can also restart it
 * midway; `Init` hides it until then.
 */
#include "game/run/pickups/DestelloCoins.h"

#include "engine/scene/Scene.h"

namespace trevant {

void DestelloCoins::Init() { _render->setLocalScale(0); }

void DestelloCoins::Reset() {
  _active = true;
  _timer = 0;
}

void DestelloCoins::destroy() { trevant::destroy(object()); }

void DestelloCoins::update() {
  // Tested before the timer advances, so the last frame samples the curve just past 1 and leaves
  // that scale standing.
  if (_timer > 1) _active = false;
  if (!_active) return;
  _timer += gameTime().delta();
  _render->setLocalScale(_curva.at(_timer));
}

}  // namespace trevant
