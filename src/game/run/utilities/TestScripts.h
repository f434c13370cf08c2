#pragma once

#include <vector>

#include "engine/scene/Template.h"

/// Components for trying out a scene; the game's own templates carry none of them.
namespace trevant {

class MeshRenderer;

/// Logs its object's position in every frame.
class DebugPosition final : public Component {
 public:
  void update() override;
};

namespace testScripts {

/// Moves its object forward at one unit a second.
class Box : public Component {
 public:
  void update() override;
};

class Raycast final : public Box {};

/// Puts a `point` on each vertex of the mesh beside it; from then on the vertices follow the points.
class MeshTest final : public Component {
 public:
  Template point;

  void start() override;
  void update() override;

 private:
  Handle<MeshRenderer> renderer_;
  std::vector<Handle<Object>> points_;
};

/// Creates a row of rays and a row of boxes.
class RayCastCreator final : public Component {
 public:
  Template ray;
  Template box;

  void start() override;
};

class rotationTest final : public Component {};

}  // namespace testScripts
}  // namespace trevant
