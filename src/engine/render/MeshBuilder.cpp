/*
 * Assembles one mesh from shapes. A shape notes a `Mark`, appends vertices and indices, and ends
 * in `finish`, which moves and paints only what was added since that mark. `group`, `mirrored` and
 * `add` use marks too but call just `place`, so colours already painted stay. Nested groups work
 * from the inside out, since inner shapes are placed before the outer pose is applied. `build`
 * copies the result, so the builder can go on afterwards.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace trevant {
namespace {

constexpr float normalScale = 127;
constexpr float colorScale = 255;

bool coincide(Vec3 a, Vec3 b) {
  constexpr float tolerance = 1e-12F;
  return glm::dot(a - b, a - b) < tolerance;
}

/// Turns normals as `basis` turns surfaces, also when it flattens them.
Mat3 normalBasis(const Mat3& basis) {
  // Cross products need no division, so a scale of 0 is allowed. A scale of (2, 1, 1) gives
  // normals a scale of (1, 2, 2), which leans them away from the stretched axis.
  return {glm::cross(basis[1], basis[2]), glm::cross(basis[2], basis[0]), glm::cross(basis[0], basis[1])};
}

std::uint8_t toByte(float fraction) { return static_cast<std::uint8_t>(std::lround(clamp01(fraction) * colorScale)); }

}  // namespace

glm::i8vec4 packNormal(Vec3 direction) {
  const float length = glm::length(direction);
  // Also catches a length that is not a number; such a normal points up.
  if (!(length > 0)) return {0, normalScale, 0, 0};
  const Vec3 scaled = direction * (normalScale / length);
  // The cast cuts towards zero, so half is added away from zero first: -89.8 becomes -90.
  const auto nearest = [](float part) { return static_cast<std::int8_t>(part + std::copysign(0.5F, part)); };
  return {nearest(scaled.x), nearest(scaled.y), nearest(scaled.z), 0};
}

Vec3 unpackNormal(glm::i8vec4 normal) { return Vec3(normal) / normalScale; }

glm::u8vec4 packColor(Color color) { return {glm::clamp(color, 0.0F, 1.0F) * colorScale + 0.5F}; }

MeshBuilder& MeshBuilder::paint(Color color) { return paint(color, color); }

MeshBuilder& MeshBuilder::paint(Color bottom, Color top) {
  brush_.bottom = bottom;
  brush_.top = top;
  return *this;
}

MeshBuilder& MeshBuilder::glow(float amount) {
  brush_.glow = toByte(amount);
  return *this;
}

MeshBuilder& MeshBuilder::bone(int index) {
  brush_.bone = static_cast<std::uint8_t>(index);
  return *this;
}

MeshBuilder& MeshBuilder::smooth(bool on) {
  brush_.smooth = on;
  return *this;
}

MeshBuilder& MeshBuilder::texel(Vec2 uv) {
  brush_.texel = uv;
  return *this;
}

MeshBuilder& MeshBuilder::add(const Mesh& mesh, const Pose& pose) {
  const Mark from = mark();
  mesh_.vertices.insert(mesh_.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  for (const std::uint32_t index : mesh.indices) mesh_.indices.push_back(index + from.vertex);
  place(from, pose);
  return *this;
}

MeshBuilder& MeshBuilder::group(const Pose& pose, const std::function<void()>& shapes) {
  const Mark from = mark();
  const Brush outer = brush_;
  shapes();
  brush_ = outer;
  place(from, pose);
  return *this;
}

MeshBuilder& MeshBuilder::mirrored(const std::function<void()>& shapes) {
  const Mark from = mark();
  shapes();
  // Fixed before copying, as the loops below lengthen the mesh. If the shapes added vertices 10 to
  // 13, their image starts at 14 and index 12 is copied as 16.
  const Mark image = mark();
  for (std::size_t i = from.vertex; i < image.vertex; ++i) mesh_.vertices.push_back(mesh_.vertices[i]);
  for (std::size_t i = from.index; i < image.index; ++i) {
    mesh_.indices.push_back(mesh_.indices[i] + (image.vertex - from.vertex));
  }
  place(image, {.scale = {-1, 1, 1}});
  return *this;
}

MeshBuilder& MeshBuilder::reshape(const std::function<void(Vertex&)>& change) {
  for (Vertex& vertex : mesh_.vertices) change(vertex);
  return *this;
}

MeshBuilder& MeshBuilder::groundShade(float height, float strength) {
  for (Vertex& vertex : mesh_.vertices) {
    if (vertex.position.y >= height) continue;
    // For `height` 2 and `strength` 0.4, a vertex at y 1 is halfway between 0.6 and 1, a light of
    // 0.8. A second call darkens what the first left.
    const float light = blend(1 - strength, 1.0F, vertex.position.y / height);
    vertex.color = packColor(shaded(Color(vertex.color) / colorScale, light));
  }
  return *this;
}

MeshPtr MeshBuilder::build() const {
  auto mesh = std::make_shared<Mesh>(mesh_);
  if (mesh->vertices.empty()) return mesh;
  mesh->bounds = {mesh->vertices.front().position, mesh->vertices.front().position};
  for (const Vertex& vertex : mesh->vertices) mesh->bounds = mesh->bounds.joined({vertex.position, vertex.position});
  return mesh;
}

std::uint32_t MeshBuilder::addVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  mesh_.vertices.push_back({.position = position,
                            .uv = brush_.texel.value_or(uv),
                            .normal = packNormal(normal),
                            .bone = brush_.bone,
                            .glow = brush_.glow});
  return mesh_.vertices.size() - 1;
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const auto at = [this](std::uint32_t index) { return mesh_.vertices[index].position; };
  // Compares places, not indices, as two vertices may share a spot and still differ in normal.
  if (coincide(at(a), at(b)) || coincide(at(b), at(c)) || coincide(at(c), at(a))) return;
  for (const std::uint32_t index : {a, b, c}) mesh_.indices.push_back(index);
}

void MeshBuilder::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  addTriangle(a, b, c);
  addTriangle(a, c, d);
}

void MeshBuilder::addFace(std::span<const Vec3> corners) {
  Vec3 normal{};
  for (std::size_t i = 2; i < corners.size(); ++i) {
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  // Also the way out for fewer than three corners, before `corners[0]` is read.
  if (normal == Vec3(0)) return;
  const std::uint32_t first = addVertex(corners[0], normal);
  Vertex vertex = mesh_.vertices.back();
  for (std::uint32_t i = 1; i < corners.size(); ++i) {
    vertex.position = corners[i];
    mesh_.vertices.push_back(vertex);
    if (i > 1) addTriangle(first, first + i - 1, first + i);
  }
}

void MeshBuilder::place(Mark from, const Pose& pose) {
  const auto vertices = std::span(mesh_.vertices).subspan(from.vertex);
  if (pose.turn == Vec3(0) && pose.scale == Vec3(1)) {
    for (Vertex& vertex : vertices) vertex.position += pose.at;
    return;
  }
  Mat3 basis = glm::mat3_cast(fromEuler(pose.turn));
  for (int axis = 0; axis < 3; ++axis) basis[axis] *= pose.scale[axis];
  // One or three negative scales mirror the shape. The cross products then point inwards and the
  // triangles run the wrong way round, so the normals are negated and two indices of each triangle
  // are swapped.
  const bool insideOut = pose.scale.x * pose.scale.y * pose.scale.z < 0;
  const Mat3 normals = normalBasis(basis) * (insideOut ? -1.0F : 1.0F);
  for (Vertex& vertex : vertices) {
    vertex.position = basis * vertex.position + pose.at;
    vertex.normal = packNormal(normals * Vec3(vertex.normal));
  }
  if (!insideOut) return;
  for (std::size_t i = from.index; i < mesh_.indices.size(); i += 3) {
    std::swap(mesh_.indices[i + 1], mesh_.indices[i + 2]);
  }
}

MeshBuilder& MeshBuilder::finish(Mark from, const Pose& pose) {
  // Comes first, so that the colours run along y as the shape stands after turning.
  place(from, pose);
  const auto vertices = std::span(mesh_.vertices).subspan(from.vertex);
  if (vertices.empty() || brush_.bottom == brush_.top) {
    const glm::u8vec4 color = packColor(brush_.top);
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
  }
  const auto [lowest, highest] = std::ranges::minmax(vertices, {}, [](const Vertex& v) { return v.position.y; });
  const float height = highest.position.y - lowest.position.y;
  for (Vertex& vertex : vertices) {
    // A shape from y 1 to 5 has a rise of 0.25 at y 2; a level one takes the top colour.
    const float rise = height > 0 ? (vertex.position.y - lowest.position.y) / height : 1;
    vertex.color = packColor(blend(brush_.bottom, brush_.top, rise));
  }
  return *this;
}

}  // namespace trevant
