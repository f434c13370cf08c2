#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"

namespace trevant {
namespace {

using Polygon = std::vector<std::uint32_t>;

/// A cut this near to a vertex would only leave a sliver.
constexpr float margin = 1e-3F;

Vertex between(const Vertex& from, const Vertex& to, float z) {
  const float share = (z - from.position.z) / (to.position.z - from.position.z);
  Vertex vertex = from;
  vertex.position = {Vec2(blend(from.position, to.position, share)), z};
  vertex.uv = blend(from.uv, to.uv, share);
  vertex.normal = packNormal(blend(Vec3(from.normal), Vec3(to.normal), share));
  vertex.color = blend(Vec4(from.color), Vec4(to.color), share) + 0.5F;
  return vertex;
}

class Slicer {
 public:
  Slicer(Mesh& mesh, float step) : vertices_(mesh.vertices), step_(step) {}

  std::vector<std::uint32_t> slice(std::span<const std::uint32_t> indices) {
    while (!indices.empty()) {
      rest_.assign(indices.begin(), indices.begin() + 3);
      indices = indices.subspan(3);
      // Cutting a quad whole leaves half the triangles that cutting its halves would.
      if (firstCut() < farthest() && !indices.empty() && joinTriangle(indices.first(3))) indices = indices.subspan(3);
      const float end = farthest();
      for (float z = firstCut(); z < end; z += step_) cutOff(z);
      emit(rest_);
    }
    return std::move(sliced_);
  }

 private:
  Vec3 at(std::uint32_t index) const { return vertices_[index].position; }
  std::ranges::minmax_result<float> extent() const {
    const auto [near, far] = std::ranges::minmax(rest_, {}, [this](std::uint32_t index) { return at(index).z; });
    return {at(near).z, at(far).z};
  }
  float firstCut() const { return (std::floor((extent().min + margin) / step_) + 1) * step_; }
  float farthest() const { return extent().max - margin; }

  /// Makes the triangle in hand a quad, when the two share an edge and are flat and convex together.
  bool joinTriangle(std::span<const std::uint32_t> other) {
    if (other[0] != rest_[0]) return false;
    Polygon quad;
    if (other[1] == rest_[2]) quad = {rest_[0], rest_[1], rest_[2], other[2]};
    if (other[2] == rest_[1]) quad = {rest_[0], other[1], rest_[1], rest_[2]};
    if (quad.empty() || !isFlatAndConvex(quad)) return false;
    rest_ = quad;
    return true;
  }

  bool isFlatAndConvex(const Polygon& quad) const {
    constexpr float parallel = 0.9999F;
    const auto normalAt = [&](std::size_t i) {
      return glm::normalize(glm::cross(at(quad[(i + 1) % 4]) - at(quad[i]), at(quad[(i + 3) % 4]) - at(quad[i])));
    };
    const Vec3 normal = normalAt(0);
    return std::ranges::all_of(std::initializer_list<std::size_t>{1, 2, 3},
                               [&](std::size_t i) { return glm::dot(normal, normalAt(i)) > parallel; });
  }

  /// Emits what lies before `z` and keeps the rest.
  void cutOff(float z) {
    near_.clear();
    far_.clear();
    for (std::size_t i = 0; i < rest_.size(); ++i) {
      const std::uint32_t from = rest_[i];
      const std::uint32_t to = rest_[(i + 1) % rest_.size()];
      if (at(from).z <= z) near_.push_back(from);
      if (at(from).z >= z) far_.push_back(from);
      const bool rising = at(from).z < z && at(to).z > z;
      const bool falling = at(from).z > z && at(to).z < z;
      if (!rising && !falling) continue;
      // Always from the near end, so that the faces on both sides of an edge get the very same point.
      vertices_.push_back(between(vertices_[rising ? from : to], vertices_[rising ? to : from], z));
      near_.push_back(vertices_.size() - 1);
      far_.push_back(vertices_.size() - 1);
    }
    emit(near_);
    rest_.swap(far_);
  }

  void emit(const Polygon& polygon) {
    for (std::size_t i = 2; i < polygon.size(); ++i) {
      for (const std::uint32_t index : {polygon[0], polygon[i - 1], polygon[i]}) sliced_.push_back(index);
    }
  }

  std::vector<Vertex>& vertices_;
  float step_;
  std::vector<std::uint32_t> sliced_;
  Polygon rest_;
  Polygon near_;
  Polygon far_;
};

}  // namespace

MeshBuilder& MeshBuilder::slice(float step) {
  mesh_.indices = Slicer(mesh_, step).slice(mesh_.indices);
  return *this;
}

}  // namespace trevant
