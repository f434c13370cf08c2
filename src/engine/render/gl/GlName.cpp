/*
 * Creates and deletes GL objects through a table of function pairs indexed by the kind's value, so
 * a new kind needs its row at the same position.
 */
#include "engine/render/gl/GlName.h"

#include <GLES3/gl3.h>

#include <array>

namespace trevant {
namespace {

struct Calls {
  void (*create)(GLsizei, GLuint*);
  void (*remove)(GLsizei, const GLuint*);
};

/// In the order of `GlKind`.
constexpr std::array<Calls, 5> calls{{{glGenBuffers, glDeleteBuffers},
                                      {glGenTextures, glDeleteTextures},
                                      {glGenRenderbuffers, glDeleteRenderbuffers},
                                      {glGenFramebuffers, glDeleteFramebuffers},
                                      {glGenVertexArrays, glDeleteVertexArrays}}};

}  // namespace

unsigned createGlObject(GlKind kind) {
  GLuint name = 0;
  // A kind without a row throws std::out_of_range instead of calling through a stray pointer.
  calls.at(static_cast<std::size_t>(kind)).create(1, &name);
  return name;
}

void deleteGlObject(GlKind kind, unsigned name) { calls.at(static_cast<std::size_t>(kind)).remove(1, &name); }

}  // namespace trevant
