#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace trevant {

/// A sprite in the world, centred in its object's xy plane and seen from both sides. `tint` is its colour.
class SpriteRenderer final : public Renderer {
 public:
  /// Without a material it is unlit, blended and flat.
  explicit SpriteRenderer(SpritePtr art, MaterialPtr material = nullptr);

  SpritePtr sprite;
  /// In the object's units.
  Vec2 size{1};
  bool faceCamera = false;

  Bounds bounds() const override;
  void submit(DrawList& list) override;
};

}  // namespace trevant
