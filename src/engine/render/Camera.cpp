/*
 * Converts between world positions, display pixels and view rays, for perspective and orthographic
 * cameras alike. Both directions scale by half the view's height at the given depth, so away from
 * the camera's own plane they undo each other. A ray runs through one pixel's places on the near
 * and far planes.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Display.h"
#include "engine/scene/Scene.h"

namespace trevant {

Rect Camera::pixelRect() const {
  const Vec2 size = display().size;
  return {viewport.min * size, viewport.max * size};
}

float Camera::aspect() const {
  const Vec2 size = pixelRect().size();
  return fixedAspect.value_or(size.x / size.y);
}

float Camera::halfHeightAt(float distance) const {
  // At 60 degrees and 10 units away this is about 5.77; an orthographic view is equally high at
  // every distance.
  return orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
}

Mat4 Camera::projection() const {
  if (!orthographic) return glm::perspective(glm::radians(fieldOfView), aspect(), nearPlane, farPlane);
  const float halfWidth = orthographicSize * aspect();
  return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  const Vec3 seen = glm::inverse(object().rotation()) * (world - object().position());
  const Vec2 half = Vec2(aspect(), 1) * halfHeightAt(seen.z);
  const Rect pixels = pixelRect();
  // On the camera's own plane a perspective view has no height to divide by, so the middle stands
  // in.
  if (half.y == 0) return {pixels.center(), seen.z};
  return {pixels.center() + Vec2(seen) / half * pixels.size() * 0.5F, seen.z};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
  const Vec2 half = Vec2(aspect(), 1) * halfHeightAt(screen.z);
  const Rect pixels = pixelRect();
  const Vec2 across = (Vec2(screen) - pixels.center()) / (pixels.size() * 0.5F) * half;
  return object().position() + object().rotation() * Vec3(across, screen.z);
}

Ray Camera::screenRay(Vec2 screen) const {
  const Vec3 origin = screenToWorld({screen, nearPlane});
  return {origin, glm::normalize(screenToWorld({screen, farPlane}) - origin)};
}

Handle<Camera> mainCamera() {
  const Handle<Object> object = findByTag("MainCamera");
  return object ? object->get<Camera>() : Handle<Camera>();
}

}  // namespace trevant
