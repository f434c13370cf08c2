/*
 * Collects what one camera is to draw, drops what lies outside its view or beyond the fog, and
 * turns the rest into one pass of batches. Positions are relative to the eye, so the view matrix
 * only has to rotate, and floats stay precise far from the world's origin. The add methods store
 * items, while `finish` ranks, sorts and appends them. It does not empty the list, so call it
 * once, after the last add.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/render/Frame.h"

namespace trevant {
namespace {

/// Where the camera is drawn from, without its object's scale.
Placement eyeOf(const Camera& camera) {
  Placement eye = camera.object().drawPlacement();
  for (int column = 0; column < 3; ++column) eye.basis[column] = glm::normalize(eye.basis[column]);
  return eye;
}

/// The six sides of the view; a point is inside where all give a positive product.
std::vector<Vec4> planesOf(const Mat4& viewProjection) {
  // GLM indexes columns, so the transpose gives access to rows. A point is inside where -w <= x <=
  // w, so w + x and w - x are the two sides for x, and likewise for y and z.
  const Mat4 rows = glm::transpose(viewProjection);
  std::vector<Vec4> planes;
  for (int side = 0; side < 3; ++side) {
    planes.push_back(rows[3] + rows[side]);
    planes.push_back(rows[3] - rows[side]);
  }
  return planes;
}

Bounds bent(Bounds box, const Material& material) {
  // Offsets of -1 and -4 in y at the two ends lower the bottom by 4 and the top by 1, so the box
  // covers both.
  const Vec3 atStart(material.bendAt(box.min.z), 0);
  const Vec3 atEnd(material.bendAt(box.max.z), 0);
  return {box.min + glm::min(atStart, atEnd), box.max + glm::max(atStart, atEnd)};
}

float groundDistance(const Bounds& box) {
  // The eye is at zero here. A box from 3 to 5 in x and 4 to 9 in z is 5 away; one straight above
  // or below the eye is 0 away.
  const Vec3 nearest = glm::clamp(Vec3(0), box.min, box.max);
  return glm::length(Vec2(nearest.x, nearest.z));
}

}  // namespace

// `planes_` needs `viewProjection_`, which needs `eye_`, so the class must keep declaring them in
// that order.
DrawList::DrawList(const Camera& camera, Frame& frame)
    : camera_(camera),
      frame_(frame),
      eye_(eyeOf(camera)),
      viewProjection_(camera.projection() * Mat4(glm::transpose(eye_.basis))),
      planes_(planesOf(viewProjection_)) {}

float DrawList::pixelsPerUnit(DVec3 at) const {
  // Places behind the eye or short of the near plane count as lying on it, which keeps a
  // perspective view's divisor above zero.
  const float depth = std::max(glm::dot(Vec3(at - eye_.origin), eye_.basis[2]), camera_.nearPlane);
  return camera_.pixelRect().size().y / (2 * camera_.halfHeightAt(depth));
}

bool DrawList::sees(const Bounds& local, const Placement& placement, const Material& material) const {
  const Mat3& basis = placement.basis;
  const Vec3 middle = Vec3(placement.origin - eye_.origin) + basis * local.center();
  const Vec3 reach = Mat3(glm::abs(basis[0]), glm::abs(basis[1]), glm::abs(basis[2])) * local.extents();
  const Bounds flat{middle - reach, middle + reach};
  if (material.fog && groundDistance(flat) > camera_.atmosphere.fogEnd) return false;

  const Bounds box = camera_.atmosphere.bends ? bent(flat, material) : flat;
  const Vec4 center(box.center(), 1);
  const Vec3 extents = box.extents();
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // The second product is the farthest that the box reaches along the plane's normal. A negative
    // sum puts the whole box outside; near a corner of the view an unseen box can still pass.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0;
  });
}

DrawList::Item& DrawList::add(const Renderer& owner, const Placement& placement) {
  // The owner needs at least one material, which must outlive the items, as they keep its address.
  // The returned reference holds only until the next add.
  const Material& material = *owner.materials.front();
  const Vec3 offset(placement.origin - eye_.origin);
  return items_.emplace_back(Item{.material = &material,
                                  .texture = material.mainTexture(),
                                  .basis = placement.basis,
                                  .offset = offset,
                                  .tint = owner.tint,
                                  .queue = material.queue(),
                                  .order = owner.sortingOrder,
                                  .depth = glm::dot(offset, eye_.basis[2])});
}

void DrawList::addMesh(const Renderer& owner, const MeshPtr& mesh, const Placement& placement) {
  if (!mesh || mesh->indices.empty() || !sees(mesh->bounds, placement, *owner.materials.front())) return;
  Item& item = add(owner, placement);
  item.mesh = mesh;
  // A negative determinant reverses the triangles' winding, so mirrored items get batches of their
  // own.
  item.mirrored = glm::determinant(placement.basis) < 0;
}

void DrawList::addSkinnedMesh(const Renderer& owner, const MeshPtr& mesh, const Placement& placement,
                              std::span<const Mat4> bones) {
  if (!mesh || mesh->indices.empty()) return;
  // A pose keeps the mesh within its own size of wherever the bones have carried its middle.
  const Vec4 middle(mesh->bounds.center(), 1);
  const Vec3 size(2 * glm::length(mesh->bounds.extents()));
  const auto seen = [&](const Mat4& bone) {
    return sees(Bounds::around(Vec3(bone * middle), size), placement, *owner.materials.front());
  };
  if (std::ranges::none_of(bones, seen)) return;

  Item& item = add(owner, placement);
  item.mesh = mesh;
  item.mirrored = glm::determinant(placement.basis) < 0;
  // Bones go straight into the frame and are not moved by the sort, so this index stays valid.
  item.first = frame_.bones.size();
  item.count = bones.size();
  for (const Mat4& bone : bones) frame_.bones.push_back(rowsOf(Mat3(bone), Vec3(bone[3])));
}

void DrawList::addQuads(const Renderer& owner, const TexturePtr& texture, std::span<const QuadVertex> corners,
                        const Placement& placement) {
  if (corners.empty()) return;
  Bounds box{corners.front().position, corners.front().position};
  for (const QuadVertex& corner : corners) box = box.joined({corner.position, corner.position});
  if (!sees(box, placement, *owner.materials.front())) return;

  Item& item = add(owner, placement);
  if (texture) item.texture = texture;
  item.first = corners_.size();
  item.count = corners.size();
  // The normal points at the viewer however the quad is turned, scaled to fit a signed byte.
  const glm::i8vec4 facingViewer(eye_.basis[2] * -127.0F, 0);
  for (const QuadVertex& corner : corners) {
    // Placement and tint are worked in here, so quads of different owners can share one batch.
    corners_.push_back({.position = item.offset + item.basis * corner.position,
                        .uv = corner.uv,
                        .normal = facingViewer,
                        .color = colorBytes(corner.color * owner.tint)});
  }
}

/// Only blended things need to go from back to front; solid and additive ones are grouped to share draw calls.
// By their addresses the order, and so the picture, could differ from one launch to the next.
void DrawList::rankItems() {
  std::unordered_map<const void*, std::size_t> ranks;
  // One counter serves all three kinds: a first item with three distinct parts gets 0, 1 and 2,
  // and a second with only a new mesh gets 0, 1 and 3.
  const auto rank = [&](const void* part) { return ranks.try_emplace(part, ranks.size()).first->second; };
  for (Item& item : items_) item.ranks = {rank(item.material), rank(item.texture.get()), rank(item.mesh.get())};
}

bool DrawList::drawnBefore(const Item& a, const Item& b) {
  const auto key = [](const Item& item) {
    const Blending blending = item.material->blending;
    // Opaque items count as order 0 whatever their owner's. Alpha ones at depths 10 and 4 give -10
    // and -4, so the farther is drawn first.
    return std::tuple(item.queue, blending == Blending::opaque ? 0 : item.order, blending,
                      blending == Blending::alpha ? -item.depth : 0, item.ranks, item.mirrored);
  };
  return key(a) < key(b);
}

void DrawList::append(const Item& item) {
  std::vector<Batch>& batches = frame_.passes.back().batches;
  const std::size_t boneCount = item.mesh ? item.count : 0;
  // Only the last batch is tried, since joining an earlier one would break the sorted order. A
  // skinned item stays alone in its batch.
  const auto continues = [&](const Batch& batch) {
    return batch.material == item.material && batch.texture == item.texture && batch.mesh == item.mesh &&
           batch.mirrored == item.mirrored && batch.boneCount == 0 && boneCount == 0;
  };
  if (batches.empty() || !continues(batches.back())) {
    batches.push_back({.material = item.material,
                       .texture = item.texture,
                       .mesh = item.mesh,
                       .first = item.mesh ? frame_.instances.size() : frame_.corners.size(),
                       .firstBone = item.first,
                       .boneCount = boneCount,
                       .mirrored = item.mirrored});
  }
  if (item.mesh) {
    frame_.instances.push_back({rowsOf(item.basis, item.offset), item.tint});
    ++batches.back().count;
  } else {
    const auto corners = std::span(corners_).subspan(item.first, item.count);
    frame_.corners.insert(frame_.corners.end(), corners.begin(), corners.end());
    batches.back().count += item.count;
  }
}

void DrawList::finish() {
  if (items_.empty() && camera_.clear == Camera::Clear::depthOnly) return;
  frame_.passes.push_back({.viewport = camera_.pixelRect(),
                           .viewProjection = viewProjection_,
                           .clear = camera_.clear,
                           .background = camera_.background,
                           .atmosphere = camera_.atmosphere});
  if (camera_.orthographic) frame_.passes.back().towardsViewer = -eye_.basis[2];

  rankItems();
  std::vector<const Item*> sorted;
  sorted.reserve(items_.size());
  for (const Item& item : items_) sorted.push_back(&item);
  // Stable, so items with equal keys keep the order in which they were added.
  std::ranges::stable_sort(sorted, [](const Item* a, const Item* b) { return drawnBefore(*a, *b); });
  for (const Item* item : sorted) append(*item);
}

}  // namespace trevant
