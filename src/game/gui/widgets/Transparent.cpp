#include "game/gui/widgets/Transparent.h"

#include "engine/render/TextMesh.h"

namespace trevant {

void Transparent::start() {
  own_ = object().get<Renderer>();
  Alpha = 1;
}

void Transparent::update() {
  fade(own_);
  for (const auto& text : {_text, _text2, _text3}) fade(text);
  for (const auto& renderer : _renderers) fade(renderer);
}

// The tint is a renderer's own share of the colour. A copy of the material would no longer follow the world's bend.
void Transparent::fade(const Handle<Renderer>& renderer) const {
  if (renderer) (_sharedMaterial ? renderer->materials.front()->color : renderer->tint).a = Alpha;
}

}  // namespace trevant
