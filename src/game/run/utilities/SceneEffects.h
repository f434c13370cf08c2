#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Template.h"

namespace trevant {

class MeshRenderer;
class ParticleSystem;

/// Lets a hoverboard's particles leave at a share of the character's base speed.
class ControllerSpeedBoard final : public Component {
 public:
  Handle<ParticleSystem> particle;
  float playerVelocityScale = 0;

  void update() override;
};

/// Swaps the materials of the mesh beside it, once, when the main camera comes near.
class FadeOutEffects final : public Component {
 public:
  std::vector<MaterialPtr> materials;
  float distanceFadeOut = 0;

  void start() override;
  void update() override;

 private:
  Handle<MeshRenderer> renderer;
  bool materialsReplaced = false;
};

/// Attaches the jetpack's trail to the character's chest, "Chest.001".
class EstelaJetpackInitializer final : public Component {
 public:
  void start() override;
};

/// Adds an instance of a template as a child, after a delay.
class InstantiateChildObject final : public Component {
 public:
  Template obj;
  float timeInstantiate = 0;
  /// The instance stands where its template does; otherwise at the place below.
  bool transformOriginal = true;
  Vec3 positionInstantiate{};
  Vec3 rotationInstantiate{};

  void start() override;

 private:
  void instantiateObject();
};

/// These only mark an object.
class IndicatorMainMenu final : public Component {};
class CollisionsAnalyticalEvents final : public Component {};
class UtilsTransform final : public Component {};
class MAT final : public Component {};

}  // namespace trevant
