/*
 * Operates the game from outside, feeding it touches and keys and advancing a virtual clock.
 * Gestures and waits run through `frame`, which moves the application on by one frame's time, and
 * each phase of a gesture gets a frame of its own so that the game can react to it. Names lead to
 * objects, and objects to a pixel where a touch really reaches them. Time limits are counted in
 * frames, not in real seconds.
 */
#include "drive/Driver.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/core/Display.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace trevant {
namespace {

constexpr int finger = 0;
constexpr double touchableWithin = 10;
constexpr float swipeLength = 120;
constexpr double dragSeconds = 0.25;

std::vector<Handle<Object>> named(std::string_view name) {
  auto found = findAllByName(name);
  for (const auto& instance : findAllByName(std::string(name) + "(Clone)")) found.push_back(instance);
  return found;
}

// Works back from the last slash: "A/B/C" finds each C beneath a B that is itself beneath an A, at
// whatever depth `isUnder` accepts.
std::vector<Handle<Object>> matching(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return named(path);
  const auto ancestors = matching(path.substr(0, slash));
  auto found = named(path.substr(slash + 1));
  std::erase_if(found, [&](const Handle<Object>& object) {
    return std::ranges::none_of(ancestors,
                                [&](const auto& above) { return object != above && object->isUnder(*above); });
  });
  return found;
}

Vec2 displayMiddle() { return Vec2(display().size) * 0.5F; }

}  // namespace

void Driver::frame() {
  const double seconds = 1.0 / framesPerSecond;
  // The virtual clock must not outrun the real network.
  if (http().pending() > 0) http().waitForNews(static_cast<float>(seconds));
  if (beforeFrame) beforeFrame();
  application().advance(seconds);
  if (afterFrame) afterFrame();
}

void Driver::wait(double seconds) {
  // Ends early, without an error, when the game asks to quit.
  for (int left = roundHalfEven(seconds * framesPerSecond); left > 0 && !application().quitRequested(); --left) frame();
}

void Driver::waitFor(const std::function<bool()>& done, double limit, std::string_view what) {
  // The condition is tested before the first frame and once more after the last. A limit of 5 s at
  // 60 frames a second allows 300 frames.
  for (int left = roundHalfEven(limit * framesPerSecond); !done(); --left) {
    if (application().quitRequested()) throw DriveError(fmt::format("the game quit while waiting for {}", what));
    if (left <= 0)
      throw DriveError(fmt::format("waited {} s in vain for {}; open: {}", limit, what, openScreens().dump()));
    frame();
  }
}

Handle<Object> Driver::find(std::string_view name) {
  const auto found = matching(name);
  return found.empty() ? Handle<Object>() : found.front();
}

std::optional<Vec2> Driver::touchPoint(const Object& object) {
  const auto rect = object.get<RectTransform>();
  if (!rect) return std::nullopt;
  const Vec2 middle = rect->screenRect().center();
  const Handle<Object> hit = hitTest(middle);
  // A hit on a child, such as a button's label, counts as the object. Something that covers the
  // middle, or a middle off the display, leaves no point.
  if (!hit || !hit->isUnder(object) || !Rect{{}, Vec2(display().size)}.contains(middle)) return std::nullopt;
  return middle;
}

std::optional<Vec2> Driver::touchPoint(std::string_view name) {
  // Several objects may share the name, so the first that can be touched is taken.
  for (const auto& object : matching(name)) {
    if (auto point = touchPoint(*object)) return point;
  }
  return std::nullopt;
}

// Like a player, it lets a button that is still sliding in come to rest.
Vec2 Driver::awaitTouchPoint(std::string_view name) {
  constexpr float restingPixels = 1.5F;
  std::optional<Vec2> point;
  const auto resting = [&] {
    // Compares the points of two successive frames. The first call has none to compare with, so at
    // least one frame passes; a point that vanishes starts this over.
    const std::optional<Vec2> before = std::exchange(point, touchPoint(name));
    return point && before && glm::distance(*point, *before) < restingPixels;
  };
  waitFor(resting, touchableWithin, fmt::format("{} to be touchable", name));
  return point.value_or(Vec2());
}

void Driver::tap(std::string_view name) { tapAt(awaitTouchPoint(name)); }

// The press and the release need separate frames, or the game would get both at once.
void Driver::tapAt(Vec2 pixel) {
  input().feedTouch(finger, TouchPhase::began, pixel);
  frame();
  input().feedTouch(finger, TouchPhase::ended, pixel);
  frame();
}

void Driver::swipe(Swipe direction) {
  // Indexed by the number of the `Swipe`, so the order must match the enum: left, right, up, down.
  constexpr std::array<Vec2, 4> directions{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
  const Vec2 from = displayMiddle();
  input().feedTouch(finger, TouchPhase::began, from);
  frame();
  // The finger lifts 120 pixels away without a move in between. The whole swipe takes two frames,
  // which the bot's latency relies on.
  input().feedTouch(finger, TouchPhase::ended, from + directions.at(static_cast<std::size_t>(direction)) * swipeLength);
  frame();
}

void Driver::doubleTap() {
  tapAt(displayMiddle());
  // Follows without a pause: the second press comes in the frame after the first release.
  tapAt(displayMiddle());
}

void Driver::drag(std::string_view name, Vec2 pixels) { dragFrom(awaitTouchPoint(name), pixels); }

void Driver::dragFrom(Vec2 pixel, Vec2 pixels) {
  // 15 moves at 60 frames a second, and at least one at very low rates, which also keeps the
  // division below valid.
  const int steps = std::max(1, roundHalfEven(dragSeconds * framesPerSecond));
  input().feedTouch(finger, TouchPhase::began, pixel);
  frame();
  for (int step = 1; step <= steps; ++step) {
    input().feedTouch(finger, TouchPhase::moved,
                      pixel + pixels * (static_cast<float>(step) / static_cast<float>(steps)));
    frame();
  }
  input().feedTouch(finger, TouchPhase::ended, pixel + pixels);
  frame();
}

void Driver::back() {
  // Held for one frame and released in the next.
  for (const bool down : {true, false}) {
    input().feedKey(Key::back, down);
    frame();
  }
}

void Driver::background() {
  // One frame passes while paused and one after the return.
  for (const bool paused : {true, false}) {
    application().setPaused(paused);
    frame();
  }
}

void Driver::shot(const std::filesystem::path& file) {
  const Picture picture = graphics().capture();
  // Checked before encoding, so no empty file is written.
  if (picture.pixels.empty()) throw DriveError("nothing is rendered, so there is no picture to save");
  if (!writeFile(file, encodePng(picture))) throw DriveError("cannot write " + file.string());
}

}  // namespace trevant
