/*
 * Holds an offscreen frame with colour and depth, and brings it to the window or back into memory.
 * Drawing goes between bind() and either show() or read(), which both call resolve() first to get
 * a framebuffer that can be read.
 */
#include "engine/render/gl/Target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace trevant {
namespace {

/// Every OpenGL ES 3.0 driver has at least this many.
constexpr GLsizei smoothSamples = 4;

// Works on the framebuffer bound at the time; 0 samples gives plain storage.
void attach(GLuint buffer, GLenum attachment, GLenum format, IVec2 size, GLsizei samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void copy(IVec2 size, IVec2 from, IVec2 to) {
  glBlitFramebuffer(0, 0, size.x, size.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Target::Target(IVec2 size, bool smooth) : size_(size), smooth_(smooth) {
  const GLsizei samples = smooth ? smoothSamples : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  if (!smooth) return;
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  attach(resolvedColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 0);
}

void Target::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawn_); }

void Target::resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
  if (!smooth_) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // OpenGL ES 3.0 cannot scale or read back multisampled pixels directly, so they are first copied
  // at equal size.
  copy(size_, {0, 0}, size_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
}

void Target::show(const Rect& place) const {
  // Has to come before the window is bound, as it changes the draw framebuffer as well.
  resolve();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  copy(size_, place.min, place.max);
}

Picture Target::read() const {
  resolve();
  Picture picture{size_, std::vector<Pixel>(static_cast<std::size_t>(size_.x) * size_.y)};
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // GL's first row is the bottom one. With a height of 5, rows 0 and 4 and rows 1 and 3 change
  // places, and row 2 stays.
  for (int y = 0; y < size_.y / 2; ++y) {
    std::swap_ranges(&picture.at(0, y), &picture.at(0, y + 1), &picture.at(0, size_.y - 1 - y));
  }
  // The alpha left by drawing is not meant as transparency of the finished picture.
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace trevant
