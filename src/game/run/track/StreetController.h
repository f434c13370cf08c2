#pragma once

#include "engine/scene/Component.h"
#include "game/run/Enums.h"

namespace trevant {

/// The root of a street template. A street reaches from its own z to z + `streetLength`, and brings one obstacle
/// complex of its type.
class StreetController final : public Component {
 public:
  eStreetType StreetType = eStreetType::city;
  float streetLength = 120;
  bool DontSpawnObjects = false;

  void spawnObtacles();

  void start() override;
};

/// The root of an obstacle complex's template.
class ObstacleController final : public Component {
 public:
  eStreetType StreetType = eStreetType::city;
};

}  // namespace trevant
