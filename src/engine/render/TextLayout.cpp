/*
 * Turns UTF-8 text into letters with a position and a colour. The text is decoded and stripped of
 * its tags once, with advances as fractions of the font size, so the same letters serve every size
 * that is tried. Each try breaks them into lines, anchors the block in the box and scales it to
 * the box's units. With best fit, tries go down from the largest size until one fits.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <limits>

#include "engine/render/FontFace.h"

namespace trevant {
namespace {

constexpr char32_t replacement = 0xFFFD;
/// Fractions of the size. With these, capitals sit in the middle of their line.
constexpr float lineHeight = 1.17F;
constexpr float ascent = 0.94F;
// The overrun, as a fraction of the size, that still counts as fitting.
constexpr float tolerance = 0.01F;

struct Letter {
  char32_t code;
  /// As a fraction of the size.
  float advance;
  Color color;
};

// A range of letters without its end. The space or line break that ends a line belongs to no line.
struct Line {
  std::size_t begin;
  std::size_t end;
  float width;
};

struct Lines {
  std::vector<Line> lines;
  bool cutWord = false;
};

/// Takes a colour tag off the front of `text`, if one is there.
bool takeTag(std::u32string_view& text, Color& color) {
  constexpr std::u32string_view opening = U"<color=#";
  constexpr std::u32string_view closing = U"</color>";
  constexpr std::size_t digitCount = 6;
  if (text.starts_with(closing)) {
    text.remove_prefix(closing.size());
    // Tags do not nest: closing one goes back to white, not to the colour before.
    color = Color(1);
    return true;
  }
  const std::size_t end = opening.size() + digitCount;
  // The length is checked before the bracket is looked up. An incomplete tag is left in place and
  // shown as text.
  if (!text.starts_with(opening) || text.size() <= end || text[end] != U'>') return false;
  const std::string digits(text.begin() + opening.size(), text.begin() + end);
  std::uint32_t hex = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), hex, 16);
  color = rgb(hex);
  text.remove_prefix(end + 1);
  return true;
}

std::vector<Letter> readLetters(std::string_view text, const TextStyle& style) {
  const Font& font = fontOf(style);
  const std::u32string decoded = decodeUtf8(text);
  std::vector<Letter> letters;
  Color color(1);
  for (std::u32string_view rest = decoded; !rest.empty();) {
    if (style.richText && takeTag(rest, color)) continue;
    const char32_t code = rest.front() == U'\t' ? U' ' : rest.front();
    // A line break stays in as a letter without width, for `breakLines` to find. Carriage returns
    // are dropped, so a pair of both makes one break.
    if (code != U'\r') letters.push_back({code, code == U'\n' ? 0 : font.advance(code), color});
    rest.remove_prefix(1);
  }
  return letters;
}

/// Lines end at line breaks, and at the last space that keeps them within `maxWidth`.
Lines breakLines(const std::vector<Letter>& letters, float maxWidth) {
  Lines broken;
  // Reaching the end itself gives an empty text one empty line, and a text that ends in a break
  // one more.
  for (std::size_t begin = 0; begin <= letters.size();) {
    Line line{begin, begin, 0};
    Line toLastSpace = line;
    bool full = false;
    for (; line.end < letters.size() && letters[line.end].code != U'\n'; ++line.end) {
      // Saved before the space is added, so the space does not count in the width.
      if (letters[line.end].code == U' ') toLastSpace = line;
      // The first letter is taken even if it is too wide, or the loop would never advance.
      full = line.width + letters[line.end].advance > maxWidth && line.end > begin;
      if (full) break;
      line.width += letters[line.end].advance;
    }
    // There is no space after the first letter to end at, so the word is cut here.
    const bool cut = full && toLastSpace.end == begin;
    broken.cutWord |= cut;
    broken.lines.push_back(full && !cut ? toLastSpace : line);
    // The next line skips the space or break, but after a cut it starts with the letter that did
    // not fit. With advances of 0.5 and a width of 2, "ab cd" becomes "ab" and "cd".
    begin = broken.lines.back().end + (cut ? 0 : 1);
  }
  return broken;
}

float heightOf(std::size_t lineCount, const TextStyle& style) {
  // The last line counts in full, whatever the spacing: two lines at 1.5 are 1.17 * 2.5 = 2.925
  // sizes high.
  return lineCount == 0 ? 0 : lineHeight * (1 + style.lineSpacing * static_cast<float>(lineCount - 1));
}

TextLayout layOutAt(int size, const std::vector<Letter>& letters, const TextStyle& style, const TextBox& box) {
  const auto scale = static_cast<float>(size);
  // In sizes, like the advances: 200 units at size 20 are 10.
  const Vec2 room = (box.max - box.min) / scale;
  auto [lines, cutWord] = breakLines(letters, box.wrap ? room.x : std::numeric_limits<float>::max());
  const auto tooHigh = [&, &kept = lines] { return heightOf(kept.size(), style) > room.y + tolerance; };
  // Judged before lines are dropped, so best fit tries smaller sizes before it settles for a
  // truncated text.
  TextLayout layout{.size = size, .fits = !cutWord && !tooHigh()};
  while (box.truncate && !lines.empty() && tooHigh()) lines.pop_back();

  const int anchor = static_cast<int>(style.anchor);
  // Anchors count in rows of three from the top left: 0 gives (0, 0), 5 gives (1, 0.5) and 8 gives
  // (1, 1).
  const Vec2 share = Vec2(anchor % 3, anchor / 3) * 0.5F;
  const float height = heightOf(lines.size(), style);
  // In an empty box the difference is negative, which moves the block up so that its anchor lands
  // on the point.
  const float top = box.max.y - (room.y - height) * share.y * scale;
  float baseline = top - ascent * scale;
  float widest = 0;
  for (const Line& line : lines) {
    float x = box.min.x + (room.x - line.width) * share.x * scale;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.letters.push_back({letters[i].code, {x, baseline}, letters[i].color});
      x += letters[i].advance * scale;
    }
    baseline -= lineHeight * style.lineSpacing * scale;
    widest = std::max(widest, line.width);
  }
  const float west = box.min.x + (room.x - widest) * share.x * scale;
  layout.extent = {{west, top - height * scale}, {west + widest * scale, top}};
  // Text that does not wrap was broken without a limit, so its width is first checked here.
  layout.fits &= widest <= room.x + tolerance;
  return layout;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading ones give the length in bytes: 0 for ASCII, 2 to 4 for longer characters, and 1
    // for a stray continuation byte.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7FU >> length);
    int missing = length == 0 ? 0 : length - 1;
    // Stops before a byte that does not continue the character, which is then read as a new one.
    // The bytes C3 A9 give 3 * 64 + 0x29 = 0xE9.
    for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
      code = code << 6U | (text[i++] & 0x3F);
    decoded += length == 1 || length > 4 || missing > 0 ? replacement : code;
  }
  return decoded;
}

TextLayout layOutText(std::string_view text, const TextStyle& style, const TextBox& box) {
  const std::vector<Letter> letters = readLetters(text, style);
  const bool bestFit = box.maxSize > 0;
  int size = std::max(1, bestFit ? box.maxSize : style.size);
  // Without best fit both limits are equal, so there is a single try. The smallest size is kept
  // even if it does not fit.
  const int smallest = bestFit ? std::clamp(box.minSize, 1, size) : size;
  TextLayout layout = layOutAt(size, letters, style, box);
  while (!layout.fits && size > smallest) layout = layOutAt(--size, letters, style, box);
  return layout;
}

}  // namespace trevant
