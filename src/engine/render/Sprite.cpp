/*
 * Holds art either as pixels or as SVG text and serves it as textures. Pixels become one texture
 * at construction, which then answers every density. SVG text has no texture until one is asked
 * for; a request beyond the density in hand draws a sharper one that replaces it. Sprites loaded
 * by path go through `builtOnce`, while those made from text or pixels are new objects on each
 * call.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/BuiltOnce.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace trevant {
namespace {

constexpr float longestSide = 2048;
constexpr float lowestDensity = 0.125F;

Picture blank() { return {{1, 1}, {Pixel(0)}}; }

TexturePtr textureOf(Picture picture) {
  return std::make_shared<Texture>(std::move(picture), Texture::Sampling{.mipmaps = true});
}

/// Steps of the square root of two, so that art which grows on screen is drawn again only a few times.
float steppedUp(float density) {
  constexpr float tolerance = 0.05F;
  // The tolerance keeps a density just above a step on that step: 1.01 stays at 1, while 1.1 goes
  // up to about 1.41.
  return std::exp2(std::ceil(2 * std::log2(std::max(lowestDensity, density)) - tolerance) / 2);
}

SpritePtr readSprite(const std::string& path, Vec4 border) {
  const std::optional<std::string> bytes = assets().read("pictures/" + path);
  // An SVG file that could not be read goes on below, where it is logged and becomes one clear
  // pixel.
  if (bytes && path.ends_with(".svg")) return svgSprite(path, *bytes, border);
  std::optional<Picture> picture = bytes ? decodePicture(*bytes) : std::nullopt;
  if (!picture) logError("The picture {} is missing or damaged", path);
  return std::make_shared<Sprite>(path, picture ? std::move(*picture) : blank(), border);
}

}  // namespace

Sprite::Sprite(std::string name, std::string svg, Vec4 border)
    : name_(std::move(name)), svg_(std::move(svg)), border_(border) {
  const std::optional<Vec2> size = svgSize(svg_);
  if (!size) logError("The picture {} has no size", name_);
  // The fallback of 1 keeps later divisions by the size defined.
  size_ = size.value_or(Vec2(1));
}

// `size_` is declared before `sharpest_`, so the picture's size is read before the picture is
// moved away.
Sprite::Sprite(std::string name, Picture picture, Vec4 border)
    : name_(std::move(name)), size_(picture.size), border_(border), sharpest_(textureOf(std::move(picture))) {}

const std::string& Sprite::name() const { return name_; }
Vec2 Sprite::size() const { return size_; }
Vec4 Sprite::border() const { return border_; }

Picture Sprite::picture(float density) const {
  if (svg_.empty()) return sharpest_ ? sharpest_->picture() : blank();
  return rasterizeSvg(svg_, glm::max(IVec2(glm::ceil(size_ * density)), 1)).value_or(blank());
}

TexturePtr Sprite::texture(float density) const {
  if (sharpest_ && (svg_.empty() || density <= density_)) return sharpest_;
  // The cap keeps the longest side within 2048 pixels: art 256 units wide stops at density 8.
  // Beyond that, `wanted` no longer exceeds `density_`, and nothing is redrawn.
  const float wanted = std::min(steppedUp(density), longestSide / std::max(size_.x, size_.y));
  if (wanted > density_) {
    density_ = wanted;
    sharpest_ = textureOf(picture(wanted));
  }
  return sharpest_;
}

SpritePtr loadSprite(std::string_view path, Vec4 border) {
  // The border belongs to the sprite, so one file with two borders needs two entries.
  const std::string key = fmt::format("{} {} {} {} {}", path, border.x, border.y, border.z, border.w);
  return builtOnce(key, [&] { return readSprite(std::string(path), border); });
}

SpritePtr svgSprite(std::string name, std::string svg, Vec4 border) {
  return std::make_shared<Sprite>(std::move(name), std::move(svg), border);
}

SpritePtr pictureSprite(std::string name, Picture picture) {
  return std::make_shared<Sprite>(std::move(name), std::move(picture), Vec4(0));
}

}  // namespace trevant
