/*
 * Stages objects before a camera and gathers the captured pictures as cells of one sheet. What is
 * placed stays in the world over any number of pictures until it is cleared, while the cells pile
 * up until they are joined.
 */
#include "sheets/Studio.h"

#include <algorithm>
#include <cmath>

#include "content/Materials.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace trevant::sheets {
namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr int gap = 4;

}  // namespace

void Studio::addCamera() {
  camera_ = createObject("Main Camera").setTag("MainCamera").add<Camera>();
  camera_->fieldOfView = 30;
  camera_->clear = Camera::Clear::color;
  camera_->background = rgb(0x8FC1E8);
}

Object& Studio::place(const Template& source, Vec3 at) {
  return *placed_.emplace_back(instantiate(source, {.position = at}));
}

Object& Studio::place(const MeshPtr& mesh, Vec3 at) {
  return place(Template("Model", [mesh](Object& model) { model.add<MeshRenderer>(mesh, materials::world()); }), at);
}

void Studio::frame(const Object& subject, Vec3 from) {
  std::optional<Bounds> whole;
  for (const Handle<Renderer>& renderer : subject.getAllInChildren<Renderer>()) {
    whole = renderer->bounds().joined(whole.value_or(renderer->bounds()));
  }
  if (!whole) return;
  // The narrower side of the view decides the distance. With a half height of 0.4 at distance 1
  // and an aspect of 0.5 this is 0.2, so extents of length 2 are seen from 10 away.
  const float narrowHalf = camera_->halfHeightAt(1) * std::min(camera_->aspect(), 1.0F);
  const float distance = glm::length(whole->extents()) / narrowHalf;
  look(whole->center() + glm::normalize(from) * distance, whole->center());
}

void Studio::look(Vec3 from, Vec3 at) { camera_->object().setPosition(from).lookAt(at); }

void Studio::advance(double seconds) {
  // At least one frame runs, even for 0 seconds. The step is stretched to fit: 0.04 seconds become
  // two frames of 0.02.
  const double frames = std::max(1.0, std::round(seconds / frameSeconds));
  for (int frame = 0; frame < frames; ++frame) application().advance(seconds / frames);
}

void Studio::snap() {
  // A frame of no duration lets the latest changes be drawn without moving time on.
  advance(0);
  cells_.push_back(graphics().capture());
}

void Studio::clear() {
  for (const Handle<Object>& object : std::exchange(placed_, {})) destroy(object);
  advance(0);
}

Picture Studio::sheet(int columns) const {
  if (cells_.empty()) return {};
  const int count = static_cast<int>(cells_.size());
  // The first cell sets the pitch, so all cells must share its size. Ten cells of 100 by 100 in 4
  // columns make 3 rows and a sheet of 420 by 316, gaps at the edges included.
  const IVec2 pitch = cells_.front().size + gap;
  const IVec2 size = pitch * IVec2(std::min(columns, count), (count + columns - 1) / columns) + gap;
  Texture sheet(Picture{size, std::vector(static_cast<std::size_t>(size.x) * size.y, Pixel(24, 30, 54, 255))});
  for (int i = 0; i < count; ++i) sheet.write(pitch * IVec2(i % columns, i / columns) + gap, cells_[i]);
  return sheet.picture();
}

}  // namespace trevant::sheets
