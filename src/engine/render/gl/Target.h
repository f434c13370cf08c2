#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/GlName.h"

namespace trevant {

/// The buffers that a frame is drawn into.
class Target {
 public:
  /// With `smooth`, edges are multisampled.
  Target(IVec2 size, bool smooth);

  bool matches(IVec2 size, bool smooth) const { return size == size_ && smooth == smooth_; }
  void bind() const;
  /// Copies the frame to that part of the window and blacks out the rest.
  void show(const Rect& place) const;
  Picture read() const;

 private:
  /// Makes the frame, with one sample a pixel, the one that is read.
  void resolve() const;

  IVec2 size_;
  bool smooth_;
  GlRenderbuffer color_;
  GlRenderbuffer depth_;
  GlRenderbuffer resolvedColor_;
  GlFramebuffer drawn_;
  GlFramebuffer resolved_;
};

}  // namespace trevant
