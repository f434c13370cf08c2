#pragma once

#include <optional>

#include "engine/animation/Curve.h"
#include "engine/core/Random.h"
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
  /// Emitting, or some are still flying.
  bool isPlaying() const;

  Bounds bounds() const override;
  void submit(DrawList& list) override;
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  struct Particle {
    DVec3 position;
    Vec3 velocity;
    Color color;
    float lifetime;
    float size;
    float angle;
    float spin;
    float age = 0;
  };

  void fly(float seconds);
  void emit(float seconds);
  /// In the object's space.
  Particle newParticle();
  /// From the placement's origin, along the world's axes.
  Vec3 offsetOf(const Particle& particle, const Placement& placement) const;

  std::vector<Particle> particles_;
  Random random_;
  std::optional<DVec3> lastOrigin_;
  float elapsed_ = 0;
  float due_ = 0;
  bool emitting_ = false;
};

}  // namespace trevant
