#pragma once

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Picture.h"

namespace trevant {

/// One way to draw one letter; lengths are quarters of a pixel.
struct GlyphRequest {
  char32_t letter = 0;
  int size = 0;
  /// Above 0, the letter grown by this much: its outline.
  int outline = 0;
  FontStyle style = FontStyle::normal;

  friend auto operator<=>(const GlyphRequest&, const GlyphRequest&) = default;
};

struct GlyphPicture {
  /// White, with the coverage in alpha.
  Picture picture;
  /// Its top-left corner, from the pen on the baseline; y is up.
  IVec2 corner{};
};

/// A typeface. One whose file could not be read draws nothing.
class Font {
 public:
  explicit Font(std::string bytes);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  /// How far a letter moves the pen, as a fraction of the size.
  float advance(char32_t letter) const;
  GlyphPicture draw(const GlyphRequest& request) const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

/// The font that a style draws with.
const Font& fontOf(const TextStyle& style);

}  // namespace trevant
