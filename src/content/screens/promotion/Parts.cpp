#include "content/screens/promotion/Parts.h"

namespace trevant::screens::promotion {

using namespace kit;

Camera& viewCamera(Object& view) {
  // A canvas stands this far in front of its camera, and so at the view's own depth.
  auto& camera = view.child("Camera", {0, 0, -10}).add<Camera>();
  camera.orthographic = true;
  camera.setEnabled(false);
  return camera;
}

Object& veil(Object& parent) {
  // Far larger than its parent, which may be scaled down.
  Image& sheet = image(parent, "Veil", nullptr, fill(-canvasSize.y), rgb(0x08102E, 0.72F));
  sheet.raycastTarget = true;
  return sheet.object();
}

Object& infoWindow(Object& parent, const Action& close) {
  Object& frame = window(parent, {920, 760}, "promo_info_title", Tone::blue);
  closeButton(frame, close);
  iconImage(frame, "info", top({0, -205}, Vec2(140)));
  return card(frame, "Page", inset(60, 70, 60, 305));
}

SpritePtr waitingArt() { return loadSprite("promotion/waiting.svg"); }

}  // namespace trevant::screens::promotion
