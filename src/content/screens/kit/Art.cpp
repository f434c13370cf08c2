/*
 * Draws the kit's shared pictures as SVG text with numbers filled in, and turns them into sprites.
 * A drawing function stacks shapes from back to front, since SVG paints later elements over
 * earlier ones, with one gradient definition that the shapes refer to. Pictures that differ by
 * tone or radius go through drawnOnce, which keeps them by name; the glow, the rays and the fade
 * are built once in a static and end as plain pixel pictures. A tone's colours come from one
 * table, indexed by the enum's value.
 */
#include "content/screens/kit/Art.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "content/screens/kit/Shades.h"
#include "engine/core/BuiltOnce.h"

namespace trevant::kit {
namespace {

constexpr std::uint32_t ink = 0x14214D;

SpritePtr compose(const std::string& name, IVec2 size, const std::string& body, Vec4 border = {}) {
  return svgSprite(name, fmt::format(R"(<svg width="{}" height="{}">{}</svg>)", size.x, size.y, body), border);
}

/// One sprite for each name that this call site is asked for.
template <class Draw>
SpritePtr drawnOnce(const std::string& name, IVec2 size, Vec4 border, Draw draw) {
  // The first call fixes the sprite for its name, so whatever the size, border or drawing depends
  // on has to be part of the name, as the tone and the radius are.
  return builtOnce(name, [&] { return compose(name, size, draw(), border); });
}

std::string nameOf(std::string_view kind, Tone tone) { return fmt::format("{}{}", kind, static_cast<int>(tone)); }

std::string hex(std::uint32_t color) { return fmt::format("#{:06X}", color); }

/// Left, top, width and height.
std::string box(Vec4 place, float radius, const std::string& paint, float opacity = 1) {
  return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}" opacity="{}"/>)", place.x, place.y,
                     place.z, place.w, radius, paint, opacity);
}

/// Defines the paint `shading`, which runs down from one height to another.
std::string gradient(float from, float to, std::uint32_t first, std::uint32_t last, float lastOpacity = 1) {
  // In user space the two heights are picture units, not shares of the painted shape; above and
  // below them the end colours go on unchanged.
  return fmt::format(R"(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="{}" x2="0" y2="{}">)"
                     R"(<stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}" stop-opacity="{}"/>)"
                     "</linearGradient>",
                     from, to, hex(first), hex(last), lastOpacity);
}

/// Defines the paint `shading`: white that fades out from the middle of a square.
std::string fadingOut(int side, float midOpacity) {
  return fmt::format(R"(<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="{0}" cy="{0}" r="{0}">)"
                     R"(<stop offset="0" stop-color="#FFF"/><stop offset="0.5" stop-color="#FFF" stop-opacity="{1}"/>)"
                     R"(<stop offset="1" stop-color="#FFF" stop-opacity="0"/></radialGradient>)",
                     side / 2, midOpacity);
}

// Each picture is an SVG document of its own, so all can use the id g, but one body can hold only
// one gradient.
constexpr const char* shading = "url(#g)";

}  // namespace

const Shades& shadesOf(Tone tone) {
  // Rows follow the order of the enum Tone. A new tone needs its row at the same position, and a
  // value beyond the last row makes at throw.
  static constexpr std::array<Shades, 9> table{{
      {0x9BEE4B, 0x43BF2B, 0x27861F},  // green
      {0xFFE566, 0xFFB61E, 0xCC7A0A},  // gold
      {0xFFB03B, 0xFF7A1F, 0xC4480F},  // orange
      {0x55C4FF, 0x2487F0, 0x1853B8},  // blue
      {0xFF8274, 0xEE3E45, 0xAB1F35},  // red
      {0xC58BFF, 0x8A4BEA, 0x5A2AAE},  // purple
      {0xC3CBDD, 0x949FBA, 0x626D8C},  // grey
      {0x3358B8, 0x24428F, 0x182C68},  // navy
      {0xFFFBEE, 0xFFEFCB, 0xE3BE83},  // cream
  }};
  return table.at(static_cast<std::size_t>(tone));
}

SpritePtr icon(std::string_view name) { return loadSprite(fmt::format("icons/{}.svg", name)); }

SpritePtr logo() { return loadSprite("logo.svg"); }

SpritePtr buttonArt(Tone tone) {
  return drawnOnce(nameOf("button", tone), {128, 160}, {52, 68, 52, 52}, [tone] {
    const Shades& shades = shadesOf(tone);
    // Back to front: shadow, outline, dark body, bright face, gloss. The face ends at 129 and the
    // body at 144, which leaves a lip of 15. The face's middle, 68.5, is 11.5 above the picture's
    // middle, 80, and the captions in Buttons.cpp are raised by about that.
    return gradient(20, 120, shades.light, shades.main) + box({1, 14, 126, 145}, 46, "#000", 0.25F) +
           box({1, 1, 126, 150}, 46, hex(ink)) + box({8, 8, 112, 136}, 39, hex(shades.dark)) +
           box({8, 8, 112, 121}, 39, shading) +
           R"(<path d="M20 44Q20 16 48 16H80Q108 16 108 44Q100 32 80 32H48Q28 32 20 44Z" fill="#FFF" opacity="0.45"/>)";
  });
}

SpritePtr plateArt(Tone tone) {
  return drawnOnce(nameOf("plate", tone), {96, 104}, {40, 46, 40, 40}, [tone] {
    const Shades& shades = shadesOf(tone);
    return gradient(30, 64, shades.light, shades.main) + box({1, 1, 94, 102}, 36, hex(ink)) +
           box({7, 7, 82, 90}, 30, hex(shades.dark)) + box({7, 7, 82, 80}, 30, shading);
  });
}

SpritePtr panelArt() {
  return drawnOnce("panel", {192, 256}, {84, 100, 84, 84}, [] {
    return gradient(80, 160, 0x2A54C4, 0x1C358A) + box({1, 20, 190, 235}, 76, "#000", 0.3F) +
           box({1, 1, 190, 240}, 76, hex(ink)) + box({9, 9, 174, 224}, 68, "#2F7FE0") +
           box({9, 9, 174, 214}, 68, "#6CCBFF") + box({23, 23, 146, 188}, 54, "#17306F") +
           box({23, 31, 146, 180}, 54, shading);
  });
}

SpritePtr ribbonArt(Tone tone) {
  // The borders leave 40 of the width and 2 of the height to stretch, so the tails and the rounded
  // ends keep their shape.
  return drawnOnce(nameOf("ribbon", tone), {320, 170}, {140, 84, 140, 84}, [tone] {
    const Shades& shades = shadesOf(tone);
    const std::string tails =
        fmt::format(R"(<path d="M110 44H8L38 102L8 162H110ZM210 44H312L282 102L312 162H210Z" fill="{}" stroke="{}")"
                    R"( stroke-width="8" stroke-linejoin="round"/>)",
                    hex(shades.dark), hex(ink));
    return gradient(20, 120, shades.light, shades.main) + tails + box({62, 2, 196, 142}, 30, hex(ink)) +
           box({70, 10, 180, 126}, 22, hex(shades.dark)) + box({70, 10, 180, 114}, 22, shading) +
           box({84, 19, 152, 12}, 6, "#FFF", 0.4F);
  });
}

SpritePtr roundedArt(float radius) {
  // Borders of radius + 1 leave 4 units in the middle to stretch: radius 20 gives a side of 46 and
  // borders of 21.
  const float side = 2 * radius + 6;
  return drawnOnce(fmt::format("rounded{}", radius), IVec2(static_cast<int>(side)), Vec4(radius + 1), [=] {
    return box({0, 0, side, side}, radius, "#FFF");
  });
}

SpritePtr discArt() {
  return drawnOnce("disc", IVec2(128), {}, [] { return R"(<circle cx="64" cy="64" r="63" fill="#FFF"/>)"; });
}

SpritePtr glowArt() {
  static const SpritePtr glow = [] {
    // Soft enough to be stretched, so it is never drawn larger than this.
    constexpr int side = 128;
    return pictureSprite(
        "glow", compose("glow", IVec2(side), fadingOut(side, 0.35F) + box({0, 0, side, side}, 0, shading))->picture(1));
  }();
  return glow;
}

SpritePtr raysArt() {
  static const SpritePtr rays = [] {
    constexpr int side = 512;
    constexpr int count = 14;
    const auto onRim = [](int step) {
      // A full turn is 2 * count steps, and wedge i spans steps 2i to 2i + 1, so wedges and gaps
      // are equally wide. Step 0 gives L512 256, the rightmost point of the rim.
      const float angle = pi * static_cast<float>(step) / count;
      return fmt::format("L{} {}", side / 2.0F * (1 + std::cos(angle)), side / 2.0F * (1 + std::sin(angle)));
    };
    std::string path;
    for (int i = 0; i < count; ++i) path += fmt::format("M{0} {0}{1}{2}Z", side / 2, onRim(2 * i), onRim(2 * i + 1));
    const std::string body = fadingOut(side, 0.6F) + fmt::format(R"(<path d="{}" fill="{}"/>)", path, shading);
    return pictureSprite("rays", compose("rays", IVec2(side), body)->picture(1));
  }();
  return rays;
}

SpritePtr glintArt() {
  return drawnOnce("glint", IVec2(64), {},
                   [] { return R"(<path d="M32 1Q36 28 63 32Q36 36 32 63Q28 36 1 32Q28 28 32 1Z" fill="#FFF"/>)"; });
}

SpritePtr fadeArt() {
  static const SpritePtr fade = [] {
    Picture column{.size = {1, 256}};
    // Adds 256 pixels, opaque first, to match the column's 256 rows.
    for (int alpha = 255; alpha >= 0; --alpha) column.pixels.emplace_back(255, 255, 255, alpha);
    return pictureSprite("fade", std::move(column));
  }();
  return fade;
}

}  // namespace trevant::kit
