#pragma once

#include <unordered_map>

#include "engine/render/Frame.h"
#include "engine/render/gl/GlName.h"

namespace trevant {

/// The GL copies of meshes and textures, kept for as long as their originals live, and of a frame's own data.
class Uploads {
 public:
  /// Also lets go of the copies whose originals are gone.
  void beginFrame(const Frame& frame);
  /// These make the vertex array current, with its instances starting at that one of the frame.
  void bindMesh(const MeshPtr& mesh, std::size_t firstInstance);
  void bindCorners();
  void bindTexture(const TexturePtr& texture);

 private:
  struct Geometry {
    Geometry();
    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
    std::weak_ptr<const Mesh> original;
  };
  struct Image {
    GlTexture name;
    std::size_t writesSeen = 0;
    std::weak_ptr<const Texture> original;
  };

  void pointAtInstances(std::size_t first);
  void indexQuads(std::size_t count);

  std::unordered_map<const Mesh*, Geometry> meshes_;
  std::unordered_map<const Texture*, Image> textures_;
  GlBuffer instances_;
  Geometry corners_;
  std::size_t indexedQuads_ = 0;
};

/// The indices that one quad takes.
inline constexpr std::size_t indicesPerQuad = 6;

/// GL takes offsets into buffers as pointers.
inline const void* bufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the cast is what GL asks for
}

}  // namespace trevant
