#pragma once

#include <string>

#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace trevant {

class ResourcesLoader;
class TextMesh;

/// Fills the 3D text on its object as soon as the loading scene begins to load.
class SplashSceneLanguage final : public Component {
 public:
  FontPtr RussianFont;
  /// None leaves the text's own.
  MaterialPtr RussianMaterial;
  Handle<ResourcesLoader> loader;
  std::string _idText;

  void start() override;

 private:
  Routine WaitFirstFrame();

  Handle<TextMesh> text;
};

}  // namespace trevant
