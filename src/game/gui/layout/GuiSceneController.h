#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Template.h"

namespace trevant {

/// The screen list of the scene "GUI". When it starts it opens the screen that the scene was loaded for.
class GuiSceneController final : public Component {
 public:
  std::vector<Template> Gui;

  /// Empty when the list has no such screen.
  Template getGui(std::string_view pName) const;

  void start() override;
};

}  // namespace trevant
