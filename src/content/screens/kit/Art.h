#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

/// The colours and shared pictures of all screens.
namespace trevant::kit {

namespace palette {
inline constexpr Color white{1};
/// Outlines, and lettering on cream.
inline constexpr Color ink = rgb(0x14214D);
inline constexpr Color gold = rgb(0xFFD23F);
inline constexpr Color cream = rgb(0xFFF4DA);
inline constexpr Color sky = rgb(0xBFE3FF);
inline constexpr Color green = rgb(0x7BE04A);
inline constexpr Color red = rgb(0xFF5A52);
/// Second-rank lettering on cream.
inline constexpr Color brown = rgb(0x94683A);
}  // namespace palette

/// Green is the main action, gold costs coins, orange plays a video, red leaves, grey is switched off.
enum class Tone { green, gold, orange, blue, red, purple, grey, navy, cream };

/// "icons/<name>.svg" of the packaged pictures; all are square.
SpritePtr icon(std::string_view name);
SpritePtr logo();

/// Nine-sliced: a raised glossy button face; a flat outlined plate; a deep blue panel; a title ribbon.
SpritePtr buttonArt(Tone tone);
SpritePtr plateArt(Tone tone);
SpritePtr panelArt();
SpritePtr ribbonArt(Tone tone);
/// White, to be tinted: a nine-sliced rounded rectangle, a disc, a soft glow, a wheel of rays, a four-pointed glint,
/// and a sheet that fades from its top edge to nothing.
SpritePtr roundedArt(float radius);
SpritePtr discArt();
SpritePtr glowArt();
SpritePtr raysArt();
SpritePtr glintArt();
SpritePtr fadeArt();

}  // namespace trevant::kit
