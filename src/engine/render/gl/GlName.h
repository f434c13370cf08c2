/*
 * Ties the life of a GL object to a C++ value that can be moved but not copied.
 */
#pragma once

#include <utility>

namespace trevant {

enum class GlKind { buffer, texture, renderbuffer, framebuffer, vertexArray };

unsigned createGlObject(GlKind kind);
void deleteGlObject(GlKind kind, unsigned name);

/// Owns one GL object.
template <GlKind kind>
class GlName {
 public:
  GlName() = default;
  // The source is left with 0, a name that GL ignores on deletion.
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  // The object held before passes to the other side and is deleted with it.
  GlName& operator=(GlName&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlName() { deleteGlObject(kind, name_); }
  operator unsigned() const { return name_; }

 private:
  // Runs on default construction, which therefore needs a current context.
  unsigned name_ = createGlObject(kind);
};

using GlBuffer = GlName<GlKind::buffer>;
using GlTexture = GlName<GlKind::texture>;
using GlRenderbuffer = GlName<GlKind::renderbuffer>;
using GlFramebuffer = GlName<GlKind::framebuffer>;
using GlVertexArray = GlName<GlKind::vertexArray>;

}  // namespace trevant
