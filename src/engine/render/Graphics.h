#pragma once

#include "engine/Application.h"
#include "engine/render/Picture.h"

namespace trevant {

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// The window or off-screen surface, and the drawing of all cameras and overlays into it. A window also feeds
/// input, resizing, focus loss and its close button to the application at the beginning of each frame.
class Graphics final : public System {
 public:
  /// Throws `StartError` without a display or GL.
  explicit Graphics(const ApplicationOptions& options);
  ~Graphics() override;

  void draw();
  /// Draws the frame and reads it back; empty without a video output.
  Picture capture();
  /// What drawing the world as it stands costs, interface included; needs no GL.
  DrawStats measure();

  void beginFrame() override;

 private:
  struct Output;
  std::unique_ptr<Output> output_;
};

Graphics& graphics();

}  // namespace trevant
