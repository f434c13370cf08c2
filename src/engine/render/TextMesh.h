#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextGeometry.h"

namespace trevant {

/// Text in the world, in its object's xy plane. `tint` is its colour.
class TextMesh final : public Renderer {
 public:
  TextMesh();

  std::string text;
  TextStyle style;
  /// A line is `style.size` times this, divided by 10, units high.
  float characterSize = 1;
  float offsetZ = 0;

  Bounds bounds() const override;
  void submit(DrawList& list) override;

 private:
  float unitsPerPoint() const;

  mutable TextGeometry geometry_;
};

}  // namespace trevant
