#pragma once

#include "engine/animation/Curve.h"
#include "engine/render/Renderer.h"

namespace trevant {

struct Emitter {
  /// Particles a second while playing, and at once on `play`.
  float rate = 20;
  int burst = 0;
  /// Without `loop`, emission ends after `duration`.
  bool loop = true;
  float duration = 1;
  bool playOnEnable = true;
  bool unscaledTime = false;
  /// Particles stay behind in the world rather than moving with the object.
  bool worldSpace = false;
  /// They start within this box and fly along +z, within `spread` degrees of it.
  Vec3 area{};
  float spread = 20;
  float startSpeed = 2;
  float lifetime = 1;
  float size = 0.3F;
  /// The share by which speed, lifetime and size vary.
  float variation = 0.3F;
  float gravity = 0;
  float drag = 0;
  float spin = 0;
  /// Each particle takes one of these.
  std::vector<Color> colors{Color(1)};
  Curve sizeOverLife{{0, 1}};
  Curve alphaOverLife{{0, 1}, {0.6F, 1}, {1, 0}};
};

/// Camera-facing particles that show the material's texture.
class ParticleSystem final : public Renderer {
 public:
  ParticleSystem(Emitter settings, MaterialPtr material);

  Emitter emitter;

  void play();
  /// Those already flying live on.
  void stop();
  bool isPlaying() const;

  Bounds bounds() const override;
  void submit(DrawList& list) override;
};

}  // namespace trevant
