/*
 * Looks at the interface as it stands in one moment and returns its faults as lines of text. One
 * walk over the graphics of each canvas judges texts on the spot and gathers the buttons that a
 * touch can reach; the buttons are compared with each other after the walk, when the list is
 * complete. Faults are collected and not thrown, so one call can report several.
 */
#include "drive/ScreenTour.h"
#include "engine/core/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Scrolling.h"
#include "engine/ui/UiSystem.h"

namespace trevant {
namespace {

/// In canvas units.
constexpr int smallestText = 24;
/// A share of the display's width.
constexpr float narrowestButton = 0.085F;
/// The art's corners are round, so buttons may touch by this share of the display's width.
constexpr float allowedOverlap = 0.01F;

struct PlacedButton {
  std::string name;
  Rect pixels;
};

// Names the direct parent only: a "Play" under "GuiMainMenu" gives "GuiMainMenu/Play", and a root
// gives its bare name.
std::string pathOf(const Object& object) {
  return object.parent() ? object.parent()->name() + "/" + object.name() : object.name();
}

/// The pages of a list or a carousel leave the display on purpose.
bool scrolls(const PlacedGraphic& placed) { return placed.clip || placed.graphic.object().getInParents<Carousel>(); }

// The display is widened by one pixel on each side, so an edge that rounding puts at -0.4 is no
// fault.
bool leavesDisplay(const Rect& pixels) {
  const Rect whole{Vec2(-1), Vec2(display().size + 1)};
  return !whole.contains(pixels.min) || !whole.contains(pixels.max);
}

void checkText(const Text& text, const PlacedGraphic& placed, std::vector<std::string>& faults) {
  const auto fault = [&](std::string_view what) {
    faults.push_back(fmt::format("{} \"{}\" {}", pathOf(text.object()), text.text, what));
  };
  // A brace left in the text counts as a placeholder that nobody filled in.
  if (text.text.find("KEY NOT FOUND") != std::string::npos || text.text.find('{') != std::string::npos) {
    fault("is not a finished text");
  }
  if (!text.fits()) fault("does not fit");
  if (text.shownSize() < smallestText) fault("is too small to read");
  if (!scrolls(placed) && leavesDisplay(placed.space.around(placed.rect))) fault("leaves the display");
}

void checkButtons(const std::vector<PlacedButton>& buttons, std::vector<std::string>& faults) {
  const auto width = static_cast<float>(display().size.x);
  for (auto button = buttons.begin(); button != buttons.end(); ++button) {
    if (leavesDisplay(button->pixels)) faults.push_back(button->name + " leaves the display");
    if (button->pixels.size().x < narrowestButton * width) faults.push_back(button->name + " is too narrow");
    // Only one of the two is shrunk, so a pair gets the allowance once: 10 pixels on a display
    // 1000 wide.
    const Rect core{button->pixels.min + allowedOverlap * width, button->pixels.max - allowedOverlap * width};
    // Stopping before `button` compares each pair once and no button with itself.
    for (auto other = buttons.begin(); other != button; ++other) {
      if (overlap(core, other->pixels)) faults.push_back(button->name + " overlaps " + other->name);
    }
  }
}

}  // namespace

std::vector<std::string> layoutFaults() {
  std::vector<std::string> faults;
  std::vector<PlacedButton> buttons;
  for (const auto& canvas : service<UiSystem>().canvases()) {
    walkCanvas(*canvas, [&](const PlacedGraphic& placed) {
      const auto* text = dynamic_cast<const Text*>(&placed.graphic);
      if (text != nullptr && !text->text.empty() && placed.visible()) checkText(*text, placed, faults);

      const Object& object = placed.graphic.object();
      const Rect pixels = placed.space.around(placed.rect);
      // The touch at the centre must land on this very object, which leaves out buttons that lie
      // under another screen.
      if (object.get<Button>() && !scrolls(placed) && hitTest(pixels.center()).get() == &object) {
        buttons.push_back({pathOf(object), pixels});
      }
    });
  }
  checkButtons(buttons, faults);
  return faults;
}

}  // namespace trevant
