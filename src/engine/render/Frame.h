#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace trevant {

/// The three rows of a matrix that turns, scales and moves.
using MatrixRows = std::array<Vec4, 3>;

struct Instance {
  /// From the mesh's space to the world's axes around the camera.
  MatrixRows rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
  Color tint{1};
};

/// One draw call: instances of a mesh, or else a run of the frame's corners.
struct Batch {
  const Material* material = nullptr;
  TexturePtr texture;
  MeshPtr mesh;
  /// Into the frame's instances or corners.
  std::size_t first = 0;
  std::size_t count = 0;
  std::size_t firstBone = 0;
  std::size_t boneCount = 0;
  bool mirrored = false;
  std::optional<Rect> clip;
};

/// What one camera, or a run of overlays, draws.
struct Pass {
  /// In pixels.
  Rect viewport;
  Mat4 viewProjection{1};
  /// Overlays neither clear nor test depth.
  bool flat = false;
  Camera::Clear clear = Camera::Clear::depthOnly;
  Color background{0, 0, 0, 1};
  Atmosphere atmosphere;
  /// Towards the viewer, when that is the same everywhere.
  std::optional<Vec3> towardsViewer;
  std::vector<Batch> batches;
};

/// Everything that a frame draws, in order, worked out without GL. It is good until the world next changes.
struct Frame {
  IVec2 size{};
  /// How far the clouds have drifted around the sky, in radians.
  float cloudDrift = 0;
  std::vector<Pass> passes;
  /// The first is the identity, which quads use.
  std::vector<Instance> instances{1};
  /// Four for each quad.
  std::vector<Vertex> corners;
  std::vector<MatrixRows> bones;
};

/// Asks all running cameras, renderers and overlays.
Frame planFrame();

inline MatrixRows rowsOf(const Mat3& basis, Vec3 offset) {
  const Mat3 rows = glm::transpose(basis);
  return {Vec4(rows[0], offset.x), Vec4(rows[1], offset.y), Vec4(rows[2], offset.z)};
}

inline glm::u8vec4 colorBytes(Color color) { return {glm::clamp(color, 0.0F, 1.0F) * 255.0F + 0.5F}; }

}  // namespace trevant
