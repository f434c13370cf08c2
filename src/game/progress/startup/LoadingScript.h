#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace trevant {

class TextMesh;

/// The progress bar of the loading scene and its percentage.
class LoadingScript final : public Component {
 public:
  /// May be absent.
  Handle<TextMesh> text;
  MaterialPtr _progressBar;
  bool WebPlayer = false;
  /// In tenths; the bar is full from 10 on.
  int state = 0;

  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace trevant
