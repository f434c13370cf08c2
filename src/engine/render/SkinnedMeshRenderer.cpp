/*
 * Poses a mesh with one matrix for each bone. The constructor stores the way from the mesh's space
 * into each bone at rest, and a submit follows it with the bone's present placement as seen from
 * the object. A bone that has not moved relative to the object therefore gives the identity.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <stdexcept>

#include "engine/render/DrawList.h"

namespace trevant {
namespace {

/// `part` as seen from within `space`.
Mat4 within(const Placement& space, const Placement& part) {
  const Mat3 inward = glm::inverse(space.basis);
  Mat4 matrix(inward * part.basis);
  // The origins are subtracted before the result is narrowed, which keeps precision far from the
  // world's centre.
  matrix[3] = Vec4(inward * Vec3(part.origin - space.origin), 1);
  return matrix;
}

}  // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr shape, MaterialPtr material, const Object& space,
                                         std::vector<Handle<Object>> bones)
    : mesh(std::move(shape)), bones_(std::move(bones)) {
  if (bones_.size() > maxBones) throw std::length_error("A skinned mesh has too many bones");
  materials = {std::move(material)};
  for (const Handle<Object>& bone : bones_) {
    intoBone_.push_back(glm::inverse(within(space.placement(), bone->placement())));
  }
}

Bounds SkinnedMeshRenderer::bounds() const { return object().placement().bounds(mesh ? mesh->bounds : Bounds{}); }

void SkinnedMeshRenderer::submit(DrawList& list) {
  const Placement& space = object().drawPlacement();
  // A flattened basis has no inverse, which `within` needs.
  if (glm::determinant(space.basis) == 0) return;
  std::vector<Mat4> pose(bones_.size(), Mat4(1));
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    // A bone whose handle is empty keeps the identity, so its vertices stay as modelled.
    if (bones_[i]) pose[i] = within(space, bones_[i]->drawPlacement()) * intoBone_[i];
  }
  list.addSkinnedMesh(*this, mesh, space, pose);
}

}  // namespace trevant
