/*
 * Opens an SDL window with an OpenGL ES context and translates its events for the engine.
 * Construction starts the video driver, then makes the window, then the context, and each step
 * needs the one before. From then on pumpEvents drains the queue, passing keys and touches to the
 * input and focus changes to the application, and refreshes the display's size. Mouse and finger
 * positions both go through fractions of the window to pixels of the picture, which is centred
 * between side bars when the window is too wide.
 */
#include "engine/render/gl/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Display.h"
#include "engine/input/Input.h"

namespace trevant {
namespace {

constexpr float widestAspect = 0.75F;
constexpr IVec2 smallestSize{180, 320};
/// Leaves room on the desktop for the title bar.
constexpr float largestShareOfDesktop = 0.92F;
// Real fingers are numbered from 1, so the mouse never shares a number with them.
constexpr int mouseFinger = 0;

constexpr std::array<std::pair<SDL_Keycode, Key>, 7> keys{{{SDLK_ESCAPE, Key::back},
                                                           {SDLK_AC_BACK, Key::back},
                                                           {SDLK_LEFT, Key::left},
                                                           {SDLK_RIGHT, Key::right},
                                                           {SDLK_UP, Key::up},
                                                           {SDLK_DOWN, Key::down},
                                                           {SDLK_SPACE, Key::space}}};

[[noreturn]] void fail(const std::string& what) { throw StartError(what + " (" + SDL_GetError() + ")"); }

// Only the height decides, and a size that fits is not enlarged: 920 by 1840 on a desktop 1000
// high is scaled by 0.5 to 460 by 920. If the desktop is unknown, the size stays as asked.
IVec2 fittedToDesktop(IVec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const float scale = largestShareOfDesktop * static_cast<float>(desktop.h) / static_cast<float>(size.y);
  return glm::max(IVec2(Vec2(size) * std::min(scale, 1.0F)), smallestSize);
}

SDL_Window* openWindow(const ApplicationOptions& options) {
  // SDL reads these attributes when it creates the window and context, so they are set beforehand.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Target has its own depth buffer and copies only colour to the window.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const bool shown = options.video == VideoOutput::window;
  const IVec2 size = shown ? fittedToDesktop(options.size) : smallestSize;
  const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | flags);
}

/// A graphics driver that is unloaded with its window loses what its globals point to, anew for every window.
void keepLibrariesLoaded() {
  std::vector<std::string> paths;
  const auto collect = [](dl_phdr_info* library, std::size_t /*size*/, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    // Any other value would end the walk at this library.
    return 0;
  };
  dl_iterate_phdr(collect, &paths);
  // RTLD_NOLOAD brings in nothing new; RTLD_NODELETE makes what is already loaded stay for the
  // life of the process.
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

TouchPhase phaseOf(Uint32 fingerEvent) {
  if (fingerEvent == SDL_FINGERMOTION) return TouchPhase::moved;
  return fingerEvent == SDL_FINGERDOWN ? TouchPhase::began : TouchPhase::ended;
}

void feedKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : keys) {
    // Repeats are dropped, so a held key is reported as pressed once.
    if (code == event.keysym.sym && event.repeat == 0) input().feedKey(key, event.state == SDL_PRESSED);
  }
}

}  // namespace

Window::VideoDriver::VideoDriver(bool offscreen) {
  // With a window, SDL turns an interrupt into a quit event; offscreen, the signal keeps its usual
  // effect.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  // Otherwise SDL would report each touch a second time as a mouse, and it would be fed twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool chosenByUser = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  if (offscreen) {
    // Only this priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!chosenByUser) {
    // Left to itself SDL falls back to a driver that shows nothing, and complains about those that it tries.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11");
  }
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // Reset before the check, so that the choice does not linger for a later window even when this
  // one fails.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (failed != 0) fail("There is no display to open a window on");
}

Window::VideoDriver::~VideoDriver() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The members are destroyed in reverse: context, window, driver. A window that could not be opened
// leaves the context null too, so one check covers both failures.
Window::Window(const ApplicationOptions& options)
    : driver_(options.video == VideoOutput::offscreen),
      window_(openWindow(options), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!context_) fail("OpenGL ES 3.0 is not available");
  // By now creating the context has loaded the graphics driver, so it is among the libraries
  // found.
  keepLibrariesLoaded();
  SDL_SetWindowMinimumSize(window_.get(), smallestSize.x, smallestSize.y);
  SDL_StopTextInput();
  SDL_GL_SetSwapInterval(1);
}

Vec2 Window::drawableSize() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  // At least 1 each way, so that a window without area still gives sizes to divide by.
  return glm::max(size, 1);
}

Rect Window::picture() const {
  const Vec2 size = drawableSize();
  // A window of 1600 by 1000 gives a width of 750 and a left edge at 425. At 700 by 1000 the whole
  // width is used and there are no bars. Rounding keeps the edges on whole pixels.
  const float width = std::min(size.x, std::ceil(size.y * widestAspect));
  const float left = std::floor((size.x - width) / 2);
  return {{left, 0}, {left + width, size.y}};
}

void Window::swap() { SDL_GL_SwapWindow(window_.get()); }

Vec2 Window::toDisplay(Vec2 fraction) const {
  // Flips y to point up and counts x from the picture's left edge. In a window of 1600 by 1000,
  // (0.5, 0.25) becomes (375, 750); touches on the left bar get a negative x.
  return Vec2(fraction.x, 1 - fraction.y) * drawableSize() - picture().min;
}

Vec2 Window::mouseToDisplay(int x, int y) const {
  IVec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  // Mouse positions are in window units, which can be larger than pixels on dense screens, so they
  // go by fractions. The half aims at the middle of the unit.
  return toDisplay((Vec2(x, y) + 0.5F) / Vec2(glm::max(size, 1)));
}

void Window::pumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
  // Set after the events, so that a resize among them already counts.
  display().size = picture().size();
  display().keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: application().quit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: feedKey(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = event.button.state == SDL_PRESSED;
      input().feedTouch(mouseFinger, mouseDown_ ? TouchPhase::began : TouchPhase::ended,
                        mouseToDisplay(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Movement without the left button held is no touch.
      if (mouseDown_) input().feedTouch(mouseFinger, TouchPhase::moved, mouseToDisplay(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // The id is cut to 16 bits to fit an int, giving numbers from 1 to 65536.
      input().feedTouch(mouseFinger + 1 + static_cast<std::uint16_t>(event.tfinger.fingerId), phaseOf(event.type),
                        toDisplay({event.tfinger.x, event.tfinger.y}));
      break;
    default: break;
  }
}

void Window::handleWindowEvent(int kind) {
  if (kind == SDL_WINDOWEVENT_FOCUS_LOST) application().setPaused(true);
  if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) application().setPaused(false);
}

}  // namespace trevant
