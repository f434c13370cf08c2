#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

/// What the screens' clips animate beside transforms.
namespace trevant::screens {

/// Needs a `CanvasGroup`.
inline void setOpacity(Object& object, float alpha) { object.get<CanvasGroup>()->alpha = clamp01(alpha); }

inline void setAnchoredY(Object& object, float y) {
  const Handle<RectTransform> rect = object.get<RectTransform>();
  rect->setAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace trevant::screens
