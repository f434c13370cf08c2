/*
 * Copies meshes, textures and per-frame data into GL buffers and binds them for drawing.
 * beginFrame has to run before the frame's draws, because it refills the shared instance and
 * corner buffers that the bind methods point at. Meshes and textures are uploaded when first
 * bound; later a texture gets only the regions written since. The maps find copies by the address
 * of the original, and a weak pointer beside each copy tells when that original is gone.
 */
#include "engine/render/gl/Uploads.h"

#include <GLES3/gl3.h>

#include <bit>
#include <cstddef>

namespace trevant {
namespace {

struct Attribute {
  GLint size;
  GLenum type;
  GLboolean normalized;
  std::size_t offset;
};

/// In the order of the shaders' locations; the four vectors of an instance follow.
constexpr std::array<Attribute, 5> vertexAttributes{{{3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
                                                     {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
                                                     {4, GL_BYTE, GL_TRUE, offsetof(Vertex, normal)},
                                                     {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
                                                     {4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, bone)}}};
constexpr GLuint firstInstanceLocation = vertexAttributes.size();
// Counts on an instance being made of nothing but Vec4s.
constexpr GLuint instanceVectors = sizeof(Instance) / sizeof(Vec4);

template <class T>
void fill(GLenum target, GLuint buffer, const std::vector<T>& values, GLenum usage) {
  // The element buffer binding belongs to the current vertex array, so callers that fill indices
  // bind theirs first.
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

/// Colours are multiplied by their alpha, or filtering would give every soft edge a dark fringe.
void uploadPart(const Picture& picture, const Texture::Region& part) {
  std::vector<Pixel> pixels;
  pixels.reserve(static_cast<std::size_t>(part.size.x) * part.size.y);
  for (int y = 0; y < part.size.y; ++y) {
    for (int x = 0; x < part.size.x; ++x) {
      const Pixel pixel = picture.at(part.topLeft.x + x, part.topLeft.y + y);
      // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100, and 255
      // at any alpha gives that alpha.
      const auto weighed = [&](int channel) { return (channel * pixel.a + 127) / 255; };
      pixels.emplace_back(weighed(pixel.r), weighed(pixel.g), weighed(pixel.b), pixel.a);
    }
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, part.topLeft.x, part.topLeft.y, part.size.x, part.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.data());
}

void createImage(const Texture& texture) {
  const Texture::Sampling sampling = texture.sampling();
  const IVec2 size = texture.picture().size;
  const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
  // Only reserves the storage; uploadPart fills it below.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // With mipmaps, the smooth setting decides only how the texture is magnified.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, direction, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  uploadPart(texture.picture(), {{0, 0}, size});
}

}  // namespace

Uploads::Geometry::Geometry() {
  // The vertex array records the index buffer and, for each attribute, the array buffer bound when
  // its pointer is set. Hence it is bound first.
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  for (GLuint location = 0; const Attribute& attribute : vertexAttributes) {
    glVertexAttribPointer(location, attribute.size, attribute.type, attribute.normalized, sizeof(Vertex),
                          bufferOffset(attribute.offset));
    glEnableVertexAttribArray(location++);
  }
  // These advance once per instance. Their pointers are left to pointAtInstances, since they
  // change from draw to draw.
  for (GLuint vector = 0; vector < instanceVectors; ++vector) {
    glEnableVertexAttribArray(firstInstanceLocation + vector);
    glVertexAttribDivisor(firstInstanceLocation + vector, 1);
  }
}

void Uploads::beginFrame(const Frame& frame) {
  const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
  // Goes before any binding, so that a new object at an old address does not find a stale copy.
  std::erase_if(meshes_, orphaned);
  std::erase_if(textures_, orphaned);
  fill(GL_ARRAY_BUFFER, instances_, frame.instances, GL_STREAM_DRAW);
  fill(GL_ARRAY_BUFFER, corners_.vertices, frame.corners, GL_STREAM_DRAW);
  indexQuads(frame.corners.size() / 4);
}

void Uploads::indexQuads(std::size_t count) {
  // The indices depend only on the number of quads, so they are kept between frames and rebuilt
  // only to grow.
  if (count <= indexedQuads_) return;
  // Rounding 5 quads up to 8 spares a rebuild for each small increase.
  indexedQuads_ = std::bit_ceil(count);
  std::vector<std::uint32_t> indices;
  for (std::uint32_t first = 0; first < indexedQuads_ * 4; first += 4) {
    // Two triangles share a diagonal: the second quad gets 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  // Otherwise the index buffer would be attached to whichever vertex array came last.
  glBindVertexArray(corners_.array);
  fill(GL_ELEMENT_ARRAY_BUFFER, corners_.indices, indices, GL_STATIC_DRAW);
}

// OpenGL ES 3.0 draws take no first instance, so the offset goes into the pointers of the current
// vertex array. With four vectors an instance, vector 2 of instance 3 starts at 3 * 64 + 2 * 16 =
// 224 bytes.
void Uploads::pointAtInstances(std::size_t first) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (GLuint vector = 0; vector < instanceVectors; ++vector) {
    glVertexAttribPointer(firstInstanceLocation + vector, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          bufferOffset(first * sizeof(Instance) + vector * sizeof(Vec4)));
  }
}

void Uploads::bindMesh(const MeshPtr& mesh, std::size_t firstInstance) {
  const auto [entry, added] = meshes_.try_emplace(mesh.get());
  Geometry& geometry = entry->second;
  glBindVertexArray(geometry.array);
  if (added) {
    geometry.original = mesh;
    fill(GL_ARRAY_BUFFER, geometry.vertices, mesh->vertices, GL_STATIC_DRAW);
    fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, mesh->indices, GL_STATIC_DRAW);
  }
  pointAtInstances(firstInstance);
}

void Uploads::bindCorners() {
  glBindVertexArray(corners_.array);
  // A draw without instancing reads the first element of such attributes, so every quad uses the
  // frame's instance 0.
  pointAtInstances(0);
}

void Uploads::bindTexture(const TexturePtr& texture) {
  const auto [entry, added] = textures_.try_emplace(texture.get());
  Image& image = entry->second;
  glBindTexture(GL_TEXTURE_2D, image.name);
  const std::vector<Texture::Region>& writes = texture->writes();
  if (added) {
    image.original = texture;
    createImage(*texture);
  } else if (image.writesSeen == writes.size()) {
    // Leaving here also spares an unchanged texture the new mipmaps.
    return;
  } else {
    // With 3 writes seen out of 5, regions 3 and 4 are sent. Their pixels come from the picture as
    // it is now, so overlapping writes end up right.
    for (std::size_t i = image.writesSeen; i < writes.size(); ++i) uploadPart(texture->picture(), writes[i]);
  }
  // A new image took the whole picture, earlier writes included, so it skips the log up to here.
  image.writesSeen = writes.size();
  // Uploads touch only level 0, so the smaller levels are derived again.
  if (texture->sampling().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace trevant
