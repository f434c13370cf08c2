/*
 * Sets up the root of a screen in steps that build on each other: canvas gives the object its
 * rectangle, Canvas and language settings, overlay adds the tag, screen sets the screen flag, and
 * popUp adds dimming and a touch blocker. The other functions fill such a root with a window,
 * layers or a patterned wall.
 */
#include "content/screens/kit/Roots.h"

#include "content/screens/kit/Motion.h"
#include "content/screens/kit/Shades.h"
#include "content/screens/kit/Widgets.h"
#include "engine/ui/Canvas.h"
#include "game/Layers.h"
#include "game/Tags.h"
#include "game/localisation/LanguageSettings.h"

namespace trevant::kit {
namespace {

constexpr Color dimming = rgb(0x08102E, 0.72F);

/// Rows of faint stars, every other row shifted, that cover a display of any shape.
void addStarPattern(Object& wall) {
  constexpr float step = 300;
  constexpr Color faint = rgb(0xFFFFFF, 0.07F);
  const SpritePtr star = icon("star-plain");
  Object& pattern = bob(group(wall, "Pattern"), 14);
  for (int row = -4; row <= 4; ++row) {
    for (int column = -2; column <= 2; ++column) {
      // Even rows move 75 left and odd rows 75 right. Comparing the remainder with 0 also works
      // for negative rows, where -3 % 2 is -1.
      const Vec2 at = Vec2(column, row) * step + Vec2(row % 2 == 0 ? -step / 4 : step / 4, 0);
      image(pattern, "Star", star, middle(at, Vec2((row + column) % 2 == 0 ? 130 : 80)), faint)
          .object()
          .setLocalEuler({0, 0, static_cast<float>(row * 23 + column * 41)});
    }
  }
}

}  // namespace

Canvas& canvas(Object& root, int order) {
  root.setLayer(layers::Gui).add<RectTransform>(fill());
  auto& made = root.add<Canvas>();
  made.referenceSize = canvasSize;
  made.sortingOrder = order;
  root.add<Language::LanguageSettings>();
  return made;
}

Canvas& overlay(Object& root, int order) { return canvas(root.setTag(tags::Gui), order); }

Canvas& screen(Object& root, int order) {
  Canvas& made = overlay(root, order);
  made.screen = true;
  return made;
}

Canvas& popUp(Object& root, int order) {
  Canvas& made = screen(root, order);
  // fadeIn keeps blocksPointer false until the entrance starts, so the separate Blocker, which has
  // no Motion, takes the touches from the start.
  fadeIn(image(root, "Dimmer", nullptr, fill(), dimming).object());
  image(root, "Blocker", nullptr, fill(), Color(0)).raycastTarget = true;
  return made;
}

Object& window(Object& root, Vec2 size, std::string titleId, Tone ribbonTone) {
  Object& made = popIn(panel(root, "Window", middle({}, size)));
  // The ribbon is 170 high with its middle 22 below the edge, so it stands 63 above the panel and
  // reaches 107 into it.
  if (!titleId.empty()) ribbon(made, std::move(titleId), top({0, -22}, {size.x - 170, 170}), ribbonTone);
  return made;
}

Object& layer(Object& parent, std::string name, int order) {
  Object& made = group(parent, std::move(name));
  made.add<Canvas>().sortingOrder = order;
  return made;
}

Object& backdrop(Object& root, Tone tone) {
  Object& wall = layer(root, "Backdrop", order::backdrop);
  const Shades& shades = shadesOf(tone);
  image(wall, "Wall", nullptr, fill(), glm::mix(rgb(shades.dark), palette::ink, 0.35F)).raycastTarget = true;
  // Tinted with the main shade and strongest at the top, it fades down into the darker wall.
  image(wall, "Light", fadeArt(), fill(), rgb(shades.main));
  addStarPattern(wall);
  return wall;
}

}  // namespace trevant::kit
