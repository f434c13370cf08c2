/*
 * Makes child objects with text or pictures whose places and sizes are in world units. Fixed
 * sorting orders put plates at 0, pictures at 1 and texts at 2, so a row looks the same in
 * whatever order its parts are added.
 */
#pragma once

#include "content/screens/kit/Labels.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

/// Text and pictures for an orthographic camera of half height 5, without a canvas.
namespace trevant::screens {

inline TextMesh& worldText(Object& parent, std::string name, Vec2 at, const kit::Lettering& lettering) {
  // The view is 10 units high and stands for the full canvas height, so lettering keeps the
  // proportions it has on a canvas.
  constexpr float unitsPerCanvasUnit = 10 / kit::canvasSize.y;
  auto& text = parent.child(std::move(name), Vec3(at, 0)).add<TextMesh>();
  text.style = kit::styleOf(lettering);
  text.tint = lettering.color;
  text.characterSize = unitsPerCanvasUnit * 10;
  text.sortingOrder = 2;
  return text;
}

inline SpriteRenderer& worldPicture(Object& parent, std::string name, SpritePtr art, Vec2 at, Vec2 size) {
  auto& picture = parent.child(std::move(name), Vec3(at, 0)).add<SpriteRenderer>(std::move(art));
  picture.size = size;
  picture.sortingOrder = 1;
  return picture;
}

inline SpriteRenderer& worldPlate(Object& parent, std::string name, Vec2 at, Vec2 size, Color color) {
  auto& plate = worldPicture(parent, std::move(name), loadSprite("screens/plain.svg"), at, size);
  plate.tint = color;
  // Has to follow `worldPicture`, which sets 1; at 0 the plate lies behind the row's pictures and
  // texts.
  plate.sortingOrder = 0;
  return plate;
}

}  // namespace trevant::screens
