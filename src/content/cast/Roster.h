#pragma once

#include <vector>

#include "content/cast/clips/RunnerClips.h"
#include "content/cast/modelling/Figure.h"

namespace trevant::cast {

struct Look {
  void (*model)(Figure&);
  Temper temper;
};

struct Runner {
  eCharacterType type;
  Build build;
  float scale;
  /// By skin.
  std::vector<Look> looks;
};

/// Characters 1 to 14.
const std::vector<Runner>& roster();
/// Built when first asked for.
MeshPtr lookMesh(const Runner& runner, std::size_t skin);

}  // namespace trevant::cast
