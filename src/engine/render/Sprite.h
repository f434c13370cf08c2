#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace trevant {

/// Flat art with a size of its own. Vector art is drawn only when first shown, at the density it is shown at.
class Sprite {
 public:
  Sprite(std::string name, std::string svg, Vec4 border);
  Sprite(std::string name, Picture picture, Vec4 border);

  const std::string& name() const;
  /// In canvas units: an SVG's width and height.
  Vec2 size() const;
  /// The nine-slice border: left, bottom, right, top, in the units of `size`.
  Vec4 border() const;
  /// The art with at least `density` pixels for each unit of `size`, as far as its source has them.
  TexturePtr texture(float density) const;
  /// Vector art drawn afresh at exactly that density; other art as it is.
  Picture picture(float density) const;

 private:
  std::string name_;
  std::string svg_;
  Vec2 size_{};
  Vec4 border_{};
  mutable TexturePtr sharpest_;
  mutable float density_ = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// A packaged picture under "pictures/", such as "icons/coin.svg", built once; a missing one is an error line.
SpritePtr loadSprite(std::string_view path, Vec4 border = {});
/// A sprite from SVG text that code composed.
SpritePtr svgSprite(std::string name, std::string svg, Vec4 border = {});
SpritePtr pictureSprite(std::string name, Picture picture);

}  // namespace trevant
