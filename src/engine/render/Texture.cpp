/*
 * Keeps a picture in memory with a log of the regions rewritten since it was built, whose length
 * tells the holder of a copy how far behind it is.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/BuiltOnce.h"
#include "engine/render/Sprite.h"

namespace trevant {

Texture::Texture(Picture picture) : Texture(std::move(picture), Sampling{}) {}

Texture::Texture(Picture picture, Sampling sampling) : picture_(std::move(picture)), sampling_(sampling) {}

const Picture& Texture::picture() const { return picture_; }

void Texture::write(IVec2 topLeft, const Picture& part) {
  const IVec2 end = topLeft + part.size;
  if (topLeft.x < 0 || topLeft.y < 0 || end.x > picture_.size.x || end.y > picture_.size.y) {
    throw std::out_of_range("A part was written outside its texture");
  }
  // With no pixels there is no address to take below, and nothing enters the log.
  if (part.pixels.empty()) return;
  for (int y = 0; y < part.size.y; ++y) {
    std::copy_n(&part.at(0, y), part.size.x, &picture_.at(topLeft.x, topLeft.y + y));
  }
  writes_.push_back({topLeft, part.size});
}

TexturePtr loadTexture(std::string_view path, bool repeat) {
  // The suffix in the key keeps a repeating texture apart from a clamped one of the same path.
  return builtOnce(std::string(path) + (repeat ? ":repeat" : ""), [&]() -> TexturePtr {
    return std::make_shared<Texture>(loadSprite(path)->picture(1),
                                     Texture::Sampling{.repeat = repeat, .mipmaps = true});
  });
}

}  // namespace trevant
