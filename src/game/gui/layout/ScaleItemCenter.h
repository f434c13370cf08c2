#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace trevant::TQ::GUI {

/// Enlarges the items of a sideways list as they come near its middle.
class ScaleItemCenter final : public Component {
 public:
  /// The items are its children.
  Handle<Object> m_content;
  /// None is this object.
  Handle<Object> m_pivotCenter;
  /// The path, inside each item, of the object that is scaled. An item without one is left alone.
  std::string nameObject;
  /// In units of the world.
  float m_distanceStartScale = 10;
  Vec3 m_scaleCenter{1};
  Vec3 m_scaleNormal{1};

  /// Gathers the items again.
  void UpdateElements();
  void UpdateScale();

  void awake() override;
  void start() override;
  void update() override { UpdateScale(); }

 private:
  std::vector<Handle<Object>> m_objectsToScale;
};

}  // namespace trevant::TQ::GUI
