#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Picture.h"

namespace trevant {

/// A picture for drawing. Texture coordinate (0, 0) is its top-left corner.
class Texture {
 public:
  struct Sampling {
    bool repeat = false;
    bool smooth = true;
    bool mipmaps = false;
  };

  struct Region {
    IVec2 topLeft{};
    IVec2 size{};
  };

  explicit Texture(Picture picture);
  Texture(Picture picture, Sampling sampling);

  const Picture& picture() const;
  /// Replaces a part, as a glyph atlas does.
  void write(IVec2 topLeft, const Picture& part);
  Sampling sampling() const { return sampling_; }
  /// Every part replaced so far, so that a copy can catch up.
  const std::vector<Region>& writes() const { return writes_; }

 private:
  Picture picture_;
  Sampling sampling_;
  std::vector<Region> writes_;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A packaged SVG, PNG or JPEG under "pictures/", at its own size with mipmaps, built once.
TexturePtr loadTexture(std::string_view path, bool repeat = false);

}  // namespace trevant
