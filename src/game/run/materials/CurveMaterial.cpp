/*
 * Registers materials with a `MaterialsController` shared through a slot and removes them at the
 * end; apart from that, scrolls a texture.
 */
#include "game/run/materials/CurveMaterial.h"

#include "engine/scene/Scene.h"
#include "game/run/materials/MaterialsController.h"

namespace trevant {
namespace {

Handle<MaterialsController>& mController() { return slot<Handle<MaterialsController>>(); }

}  // namespace

void CurveMaterial::start() {
  if (!mController()) mController() = findOn<MaterialsController>("MaterialsController");
  if (!mController()) return;
  for (const MaterialPtr& material : materialsToCurve) mController()->AddMaterial(material);
  // Lets `onDestroy` take back only what was really added.
  registered_ = true;
}

void CurveMaterial::onDestroy() {
  if (!registered_ || !mController()) return;
  for (const MaterialPtr& material : materialsToCurve) mController()->RemoveMaterial(material);
}

// Worked out from the total time, so no rounding errors add up.
void MaterialScroller::update() { mat->textureOffset = glm::dvec2(scrollSpeedX, scrollSpeedY) * gameTime().now(); }

}  // namespace trevant
