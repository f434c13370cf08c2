#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace trevant {

/// Once reported its screen to a retired service; now it only removes itself when the ads bridge exists.
class ScreenAnalytics final : public Component {
 public:
  std::string m_nameScreen;

  void start() override;

 private:
  Routine waitForAds();
};

}  // namespace trevant
