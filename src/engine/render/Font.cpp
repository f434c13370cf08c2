/*
 * Draws single letters of a typeface with FreeType and measures how far they move the pen. A
 * letter is loaded as an outline at the requested size, made bold or slanted, replaced by its
 * grown border if one is asked for, and rendered to coverage that becomes the alpha of a white
 * picture. A face that fails to open is left null, which the measuring and the drawing both check
 * first.
 */
#include "engine/render/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/core/BuiltOnce.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/FontFace.h"

namespace trevant {
namespace {

/// FreeType counts in 64ths of a pixel.
constexpr FT_Pos perQuarterPixel = 16;
constexpr FT_Pos boldDivisor = 28;
// In 16.16 fixed point: x gains 0x3600 / 0x10000, about 0.21, of the height above the baseline.
constexpr FT_Matrix italicShear{0x10000, 0x3600, 0, 0x10000};

void applyStyle(FT_Outline& outline, const GlyphRequest& request) {
  if (request.style == FontStyle::bold || request.style == FontStyle::boldItalic) {
    // At 28 pixels the size is 112, and 112 * 16 / 28 = 64 thickens the letter by one pixel.
    FT_Outline_Embolden(&outline, request.size * perQuarterPixel / boldDivisor);
  }
  if (request.style == FontStyle::italic || request.style == FontStyle::boldItalic) {
    FT_Outline_Transform(&outline, &italicShear);
  }
}

void grow(FT_Library library, FT_Glyph& glyph, int quarterPixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, quarterPixels * perQuarterPixel, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Puts the outer border in the glyph's place and frees the old one.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
  FT_Stroker_Done(stroker);
}

GlyphPicture pictureOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  GlyphPicture drawn{.picture = {.size = IVec2(bitmap.width, bitmap.rows)}, .corner = {glyph.left, glyph.top}};
  drawn.picture.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
  for (int y = 0; y < drawn.picture.size.y; ++y) {
    for (int x = 0; x < drawn.picture.size.x; ++x) {
      drawn.picture.pixels.emplace_back(255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]);
    }
  }
  return drawn;
}

}  // namespace

struct Font::Face {
  /// The face reads from these for as long as it lives.
  std::string bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font::Font(std::string bytes) : face_(std::make_unique<Face>(Face{std::move(bytes)})) {
  // Taken only after the move into the Face, since moving a short string can change its address.
  const auto* data = reinterpret_cast<const FT_Byte*>(face_->bytes.data());
  if (FT_Init_FreeType(&face_->library) != 0 ||
      FT_New_Memory_Face(face_->library, data, static_cast<FT_Long>(face_->bytes.size()), 0, &face_->face) != 0) {
    face_->face = nullptr;
  }
}

Font::~Font() { FT_Done_FreeType(face_->library); }

float Font::advance(char32_t letter) const {
  FT_Face face = face_->face;
  FT_Fixed units = 0;
  // Unscaled, so the result does not depend on the size last drawn: 1024 of 2048 units give 0.5.
  if (face == nullptr || FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &units) != 0) return 0;
  return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

GlyphPicture Font::draw(const GlyphRequest& request) const {
  FT_Face face = face_->face;
  // Without a resolution FreeType assumes 72 dpi, at which a point is a pixel.
  if (face == nullptr || FT_Set_Char_Size(face, 0, request.size * perQuarterPixel, 0, 0) != 0 ||
      FT_Load_Char(face, request.letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  // Done before the glyph is copied out of the slot, so that the border grows from the styled
  // shape.
  applyStyle(face->glyph->outline, request);
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
  if (request.outline > 0) grow(face_->library, glyph, request.outline);
  GlyphPicture drawn;
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
    drawn = pictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  // After a successful rendering this is the bitmap, as the outline was freed then; after a failed
  // one it is still the outline.
  FT_Done_Glyph(glyph);
  return drawn;
}

FontPtr loadFont(std::string_view name) {
  return builtOnce(name, [name]() -> FontPtr {
    const auto bytes = assets().read(fmt::format("fonts/{}.ttf", name));
    if (!bytes) logError("The font {} is missing", name);
    return std::make_shared<const Font>(bytes.value_or(""));
  });
}

const Font& fontOf(const TextStyle& style) { return style.font ? *style.font : *loadFont("Roboto-Bold"); }

}  // namespace trevant
