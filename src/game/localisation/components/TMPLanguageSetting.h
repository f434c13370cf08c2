#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace trevant {

/// Fills the label on its object once, when it starts; it does not follow a change of language.
class TMPLanguageSetting final : public Component {
 public:
  std::string id;

  void start() override;
};

}  // namespace trevant
