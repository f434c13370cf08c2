/*
 * Helpers for experiments, among them a mesh whose vertices can be dragged by points: start()
 * creates the points as children of the object, and update() reads them back.
 */
#include "game/run/utilities/TestScripts.h"

#include "engine/render/Renderer.h"
#include "game/progress/base/Logger.h"

namespace trevant {

void DebugPosition::update() {
  const Vec3 at = object().position();
  Pellonix::log("DebugPosition", fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z));
}

namespace testScripts {

void Box::update() { object().translate(object().forward() * gameTime().delta()); }

void MeshTest::start() {
  renderer_ = object().get<MeshRenderer>();
  for (const Vertex& vertex : renderer_->mesh->vertices) {
    points_.emplace_back(instantiate(point, {object(), object().toWorld(vertex.position)}));
  }
}

void MeshTest::update() {
  // The shared mesh is const, so a changed copy replaces it and other holders of the old mesh are
  // unaffected.
  Mesh mesh = *renderer_->mesh;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Vec3 at = mesh.vertices[i].position = points_[i]->localPosition();
    // Joined to the previous bounds, so they grow with the points but do not shrink again.
    mesh.bounds = mesh.bounds.joined({at, at});
  }
  renderer_->mesh = std::make_shared<const Mesh>(std::move(mesh));
}

void RayCastCreator::start() {
  constexpr int rowLength = 100;
  constexpr float rowGap = 10;
  for (int i = 0; i < rowLength; ++i) {
    instantiate(ray, {.position = Vec3(i, 0, 0)});
    instantiate(box, {.position = Vec3(i, 0, rowGap)});
  }
}

}  // namespace testScripts
}  // namespace trevant
