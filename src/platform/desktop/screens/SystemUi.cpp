/*
 * Provides the building blocks of the platform's screens and the frame around them. Each block is
 * a named child with its own rectangle, and the richer ones are nested from the simpler ones.
 * openScreen sets up a canvas that holds the game, lets the caller fill it and then switches it
 * on. Buttons and the back key leave through SystemScreen::close, which reports the result.
 */
#include "platform/desktop/screens/SystemUi.h"

#include <utility>

#include "engine/core/BuiltOnce.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/screens/SystemTexts.h"

namespace trevant::desktop::ui {
namespace {

constexpr Color dimming = rgb(0x060B12, 0.66F);
/// Keeps a long caption off the round ends of its button, and on one line.
constexpr Vec2 captionMargins{-40, -44};

// Draws a white square that takes its colour from the image using it. A radius of 16 gives a side
// of 36: two corners of 16 and 4 in between to stretch. The name contains the radius, so each
// radius is built once.
SpritePtr rounded(float radius) {
  const std::string name = fmt::format("system-rounded-{}", radius);
  return builtOnce(name, [&] {
    const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                                        R"(<rect width="{0}" height="{0}" rx="{1}" fill="#FFFFFF"/></svg>)",
                                        2 * radius + 4, radius);
    return svgSprite(name, svg, Vec4(radius));
  });
}

}  // namespace

Object& group(Object& parent, std::string name, const Anchoring& where) {
  Object& made = parent.child(std::move(name));
  made.add<RectTransform>(where);
  return made;
}

Image& picture(Object& parent, std::string_view file, const Anchoring& where) {
  return group(parent, "Picture", where).add<Image>(loadSprite(fmt::format("system/{}", file)));
}

Image& box(Object& parent, std::string name, const Anchoring& where, Color color, float radius) {
  // Without a radius there is no sprite, just a plain rectangle.
  auto& made = group(parent, std::move(name), where).add<Image>(radius > 0 ? rounded(radius) : nullptr);
  made.color = color;
  return made;
}

Text& text(Object& parent, std::string content, const Anchoring& where, const Type& type) {
  auto& made = group(parent, "Text", where).add<Text>();
  made.text = std::move(content);
  made.style = {
      .font = loadFont(type.bold ? "Roboto-Bold" : "Roboto-Medium"), .size = type.size, .anchor = type.anchor};
  made.color = type.color;
  // A long text shrinks to half its size at most, 44 to 22 for a caption, and is cut off beyond
  // that.
  made.bestFit = true;
  made.truncate = true;
  made.minSize = type.size / 2;
  made.maxSize = type.size;
  return made;
}

RectTransform& bar(Object& parent, const Anchoring& where, Color track, Color fill) {
  const float radius = where.sizeDelta.y / 2;
  Object& groove = box(parent, "Bar", where, track, radius).object();
  return *box(groove, "Fill", whole(), fill, radius).object().get<RectTransform>();
}

// Moves the right anchor instead of setting a width, so 0.25 fills a quarter of the groove
// whatever its size. At 0 the fill is switched off.
void setFilled(RectTransform& fill, float fraction) {
  Anchoring anchoring = whole();
  anchoring.anchorMax.x = clamp01(fraction);
  fill.setAnchoring(anchoring);
  fill.object().setActive(fraction > 0);
}

Object& button(Object& parent, const std::string& caption, const Anchoring& where, Color face, Color lettering,
               std::function<void()> action) {
  // The English caption doubles as the object's name, so the name is the same in every language.
  Image& shape = box(parent, caption, where, face, where.sizeDelta.y / 2);
  shape.raycastTarget = true;
  Anchoring inside = whole();
  inside.sizeDelta = captionMargins;
  text(shape.object(), translated(caption), inside, {.size = 44, .color = lettering, .bold = true});
  auto& made = shape.object().add<Button>();
  made.targetGraphic = shape;
  made.onClick.connect(made, std::move(action));
  return shape.object();
}

// The result holds a bare pointer to this screen and must not be called after the screen is gone.
std::function<void()> SystemScreen::closing(bool result) {
  return [this, result] { close(result); };
}

void SystemScreen::close(bool result) {
  // Only the first call counts. A touch on "Skip" in the frame in which the time runs out cannot
  // report twice.
  if (std::exchange(closed_, true)) return;
  destroy(object());
  if (onClosed) onClosed(result);
}

void SystemScreen::update() {
  if (backKeyReleased(*this)) close(false);
}

void openScreen(const std::string& name, const std::function<void(SystemScreen&)>& build,
                const std::function<void(bool)>& onClosed) {
  // The open screen stays as it is, and the new caller gets false at once instead of waiting for
  // an answer.
  if (findByName(name)) {
    if (onClosed) onClosed(false);
    return;
  }
  // Inactive until build has finished, so that no component updates while half of the screen is
  // still unset.
  Object& root = createObject(name).setActive(false);
  root.add<RectTransform>(whole());
  auto& canvas = root.add<Canvas>();
  canvas.sortingOrder = screenOrder;
  canvas.screen = true;
  canvas.holdsGame = true;
  // Covers everything and catches the pointer, so touches beside the card do not reach what lies
  // beneath.
  box(root, "Dimmer", whole(), dimming, 0).raycastTarget = true;
  auto& screen = root.add<SystemScreen>();
  screen.onClosed = onClosed;
  build(screen);
  keepAcrossScenes(root.setActive(true));
}

}  // namespace trevant::desktop::ui
