#pragma once

#include <memory>

#include "engine/Application.h"

struct SDL_Window;
union SDL_Event;

namespace trevant {

/// A window, or a surface that nobody sees, with a current OpenGL ES 3.0 context.
class Window {
 public:
  /// Throws `StartError`.
  explicit Window(const ApplicationOptions& options);

  /// Hands what happened since the last call to the input, the display and the application.
  void pumpEvents();
  /// The game's picture within the window, in pixels: everything but the bars at the sides.
  Rect picture() const;
  void swap();

 private:
  struct VideoDriver {
    explicit VideoDriver(bool offscreen);
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;
    ~VideoDriver();
  };

  void handle(const SDL_Event& event);
  void handleWindowEvent(int kind);
  Vec2 drawableSize() const;
  /// From fractions of the window, y down, to pixels of the display.
  Vec2 toDisplay(Vec2 fraction) const;
  Vec2 mouseToDisplay(int x, int y) const;

  VideoDriver driver_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  bool mouseDown_ = false;
};

}  // namespace trevant
