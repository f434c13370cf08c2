#pragma once

#include "engine/scene/Component.h"

namespace trevant {

class ResourcesLoader;

/// The lasting root of what the loading scene creates. It starts the loading once the remote parameters are
/// active, their fetch has failed, or it has waited long enough.
class Main final : public Component {
 public:
  bool _testVersion = false;

  void awake() override;
  void start() override;
  void update() override;

  void LoadGame();

 private:
  Handle<ResourcesLoader> loader;
  bool m_initialized = false;
  float waited_ = 0;
};

}  // namespace trevant
