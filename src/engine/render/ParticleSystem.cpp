/*
 * Emits, moves and draws particles that face the camera. `play` arms the emission; `lateUpdate`
 * then lets the living fly before it emits, so a new particle is first drawn where it was born.
 * `due_` carries the fraction of a particle from frame to frame. Positions are in the world or in
 * the object's space as `emitter.worldSpace` says, and `offsetOf` brings both to the same terms
 * for `bounds` and `submit`.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameTime.h"
#include "engine/render/DrawList.h"

namespace trevant {
namespace {

constexpr std::size_t mostParticles = 1000;

/// Evenly from the cone of that half angle around +z.
Vec3 directionWithin(float degrees, Random& random) {
  // Drawing the cosine evenly spreads directions evenly over the cone, where an even angle would
  // crowd them around the axis. 180 degrees gives the whole sphere.
  const float along = random.range(std::cos(glm::radians(degrees)), 1.0F);
  const float across = std::sqrt(std::max(0.0F, 1 - along * along));
  const float around = random.range(0.0F, 2 * pi);
  return {across * std::cos(around), across * std::sin(around), along};
}

}  // namespace

ParticleSystem::ParticleSystem(Emitter settings, MaterialPtr material) : emitter(std::move(settings)) {
  materials = {std::move(material)};
}

void ParticleSystem::onEnable() {
  random_ = Random(serial() + gameTime().frame());
  if (emitter.playOnEnable) play();
}

void ParticleSystem::onDisable() {
  stop();
  particles_.clear();
}

// Starts the clock again but keeps particles that still fly. The burst waits in `due_` for the
// next `lateUpdate`, and forgetting the last origin stops a trail from being drawn from where the
// previous run ended.
void ParticleSystem::play() {
  emitting_ = true;
  elapsed_ = 0;
  due_ = static_cast<float>(emitter.burst);
  lastOrigin_.reset();
}

void ParticleSystem::stop() { emitting_ = false; }

bool ParticleSystem::isPlaying() const { return emitting_ || !particles_.empty(); }

void ParticleSystem::lateUpdate() {
  if (!isPlaying()) return;
  const float seconds = emitter.unscaledTime ? gameTime().unscaledDelta() : gameTime().delta();
  fly(seconds);
  if (emitting_) emit(seconds);
}

void ParticleSystem::fly(float seconds) {
  // Gravity pulls down in the world, so for particles kept in the object's space it is turned into
  // that space.
  const Vec3 down = emitter.worldSpace ? axis::down : glm::inverse(object().rotation()) * axis::down;
  // The exponential makes drag independent of the frame rate: a drag of 1 keeps 0.37 of the speed
  // after a second, in however many steps.
  const float kept = std::exp(-emitter.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + down * (emitter.gravity * seconds);
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::emit(float seconds) {
  // The last frame counts for what is left of the duration: with 0.9 of 1 second gone, a frame of
  // 0.25 emits for 0.1.
  const float emittingFor = emitter.loop ? seconds : std::clamp(emitter.duration - elapsed_, 0.0F, seconds);
  elapsed_ += seconds;
  emitting_ = emitter.loop || elapsed_ < emitter.duration;
  due_ += emitter.rate * emittingFor;

  const Placement& now = object().drawPlacement();
  for (; due_ >= 1; --due_) {
    // When full, the particle is still taken off `due_`, so that missed ones do not pile up and
    // burst out later.
    if (particles_.size() >= mostParticles) continue;
    Particle& particle = particles_.emplace_back(newParticle());
    if (!emitter.worldSpace) continue;
    // Anywhere along this frame's move, so that a fast trail has no beads.
    const DVec3 origin = glm::mix(lastOrigin_.value_or(now.origin), now.origin, random_.range(0.0F, 1.0F));
    particle.position = origin + DVec3(now.basis * Vec3(particle.position));
    particle.velocity = now.basis * particle.velocity;
    // The object's scale goes into the size once, here, which is why `submit` uses a scale of 1
    // for these.
    particle.size *= glm::length(now.basis[0]);
  }
  lastOrigin_ = now.origin;
}

ParticleSystem::Particle ParticleSystem::newParticle() {
  const auto either = [this](float amount) { return random_.range(-amount, amount); };
  // A variation of 0.3 gives 0.7 to 1.3 times the value.
  const auto varied = [&](float value) { return value * (1 + either(emitter.variation)); };
  const Vec3 place{either(emitter.area.x), either(emitter.area.y), either(emitter.area.z)};
  const Vec3 direction = directionWithin(emitter.spread, random_);
  return {.position = place * 0.5F,
          .velocity = direction * varied(emitter.startSpeed),
          .color = emitter.colors.empty() ? Color(1) : random_.pick(emitter.colors),
          .lifetime = varied(emitter.lifetime),
          .size = varied(emitter.size),
          .angle = emitter.spin == 0 ? 0 : either(pi),
          .spin = glm::radians(either(emitter.spin))};
}

Vec3 ParticleSystem::offsetOf(const Particle& particle, const Placement& placement) const {
  // Subtracting in doubles before narrowing keeps particles steady far from the world's origin.
  return emitter.worldSpace ? Vec3(particle.position - placement.origin) : placement.basis * Vec3(particle.position);
}

Bounds ParticleSystem::bounds() const {
  const Placement& placement = object().placement();
  Bounds box;
  for (const Particle& particle : particles_) {
    box = box.joined(Bounds::around(offsetOf(particle, placement), Vec3(particle.size)));
  }
  // The offsets already run along the world's axes, so just the origin is added, without rotation
  // or scale.
  return Placement{.origin = placement.origin}.bounds(box);
}

void ParticleSystem::submit(DrawList& list) {
  const Placement& placement = object().drawPlacement();
  const float scale = emitter.worldSpace ? 1 : glm::length(placement.basis[0]);
  std::vector<QuadVertex> corners;
  corners.reserve(particles_.size() * 4);
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float angle = particle.angle + particle.spin * particle.age;
    const float half = 0.5F * scale * particle.size * emitter.sizeOverLife.at(life);
    const Vec3 right = list.cameraAxes() * Vec3(std::cos(angle), std::sin(angle), 0) * half;
    const Vec3 up = list.cameraAxes() * Vec3(-std::sin(angle), std::cos(angle), 0) * half;
    const Vec3 middle = offsetOf(particle, placement);
    const Color color = withAlpha(particle.color, particle.color.a * emitter.alphaOverLife.at(life));
    corners.insert(corners.end(), {{middle - right + up, {0, 0}, color},
                                   {middle + right + up, {1, 0}, color},
                                   {middle + right - up, {1, 1}, color},
                                   {middle - right - up, {0, 1}, color}});
  }
  list.addQuads(*this, nullptr, corners, {.origin = placement.origin});
}

}  // namespace trevant
