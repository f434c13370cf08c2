#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"

namespace trevant {

struct PortraitView {
  /// How the model is turned before it is seen from -z.
  Vec3 turn{};
  /// The part of the turned model that fills the picture; all of it when empty.
  Rect frame;
  int side = 192;
  Color outline = rgb(0x14204A);
};

/// A lit, outlined picture of a model on a clear ground, drawn without GL: an icon that always matches its model.
Picture portrait(const Mesh& mesh, const PortraitView& view);

}  // namespace trevant
