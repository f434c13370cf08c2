#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace trevant {

class Renderer;
class TextMesh;

/// Keeps writing one alpha into its object's renderer and the listed ones.
class Transparent final : public Component {
 public:
  Handle<TextMesh> _text;
  Handle<TextMesh> _text2;
  Handle<TextMesh> _text3;
  std::vector<Handle<Renderer>> _renderers;
  float Alpha = 1;
  /// Fades the materials themselves, and so everything else that uses them.
  bool _sharedMaterial = false;

  void start() override;
  void update() override;

 private:
  void fade(const Handle<Renderer>& renderer) const;

  Handle<Renderer> own_;
};

}  // namespace trevant
