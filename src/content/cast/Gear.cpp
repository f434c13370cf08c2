/*
 * Builds the extras a runner wears or carries, together with its slide dust, portal sparks and
 * shadow. The mesh functions sculpt a shape when it is first needed and hand the same mesh to
 * later callers, while the scene objects are new on each call. The add functions hang an object on
 * a bone, the figure or a given parent, then give it a renderer or particle system. All but the
 * shadow start switched off, and whoever owns them decides when they show.
 */
#include "content/cast/Gear.h"

#include "content/Materials.h"
#include "content/cast/looks/Looks.h"
#include "content/props/Effects.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/BuiltOnce.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace trevant::cast::gear {
namespace {

using namespace looks;

// The trail's emitter area is derived from this too, 2.4 * 0.16 = 0.384, so that the puffs keep to
// the tanks when they move apart.
constexpr float tankX = 0.16F;
// The nozzles' rim, the top of the sculpted flame and the origin of the trail all sit at this
// height, and must stay together.
constexpr float nozzleY = -0.36F;

/// The middle of the jetpack, from the chest bone.
Vec3 jetpackPlace(const Build& build) { return {0, 0.1F, -build.chest - 0.17F}; }

// The object is switched off before it has any components, so whatever is added later joins an
// inactive object.
Object& addHidden(Object& parent, std::string name, Vec3 at = {}) {
  return parent.child(std::move(name), at).setActive(false);
}

// Spin and size curve are overwritten here, so a caller's own values for them are lost. A trail
// puff of size 0.5 starts at 0.2, is full after 0.3 of its life and shrinks to 0.15.
void addPuffs(Object& object, Emitter emitter) {
  emitter.spin = 180;
  emitter.sizeOverLife = {{0, 0.4F}, {0.3F, 1}, {1, 0.3F}};
  object.add<ParticleSystem>(std::move(emitter), materials::worldPuff());
}

// Takes no build, because only the jetpack's place depends on the body; one mesh does for every
// runner.
MeshPtr jetpackMesh() {
  static const MeshPtr mesh = [] {
    Sculpture pack;
    pack.block(black, {0.3F, 0.36F, 0.24F}, {{0, 0, 0.03F}});
    pack.paired([&] {
      pack.placed({{tankX, 0, -0.04F}}, [&] {
        pack.turned(steel, {{0.07F, -0.26F}, {0.14F, -0.18F}, {0.145F, 0.14F}}, {}, 10);
        pack.turned(red, {{0.15F, 0.14F}, {0.11F, 0.26F}, {0, 0.36F}}, {}, 10);
        pack.turned(black, {{0, nozzleY}, {0.11F, nozzleY}, {0.07F, -0.24F}}, {}, 10);
        pack.plate(red, {{0.12F, 0.1F}, {0.38F, -0.16F}, {0.38F, -0.3F}, {0.12F, -0.16F}}, 0.035F);
        pack.glowing([&] {
          // The flame belongs to the mesh, so it shows whenever the jetpack does, with or without
          // the trail.
          pack.model.paint(rgb(0xFF6A1C), rgb(0xFFF3A0)).lathe({{0, -0.95F}, {0.1F, -0.5F}, {0.08F, nozzleY}}, {}, 8);
        });
      });
    });
    return pack.model.build();
  }();
  return mesh;
}

// The mesh is kept by waist alone, so builds with equal waists share one. A build that needs other
// shoes must also differ in its waist.
MeshPtr shoesMesh(const Build& build) {
  return builtOnce(std::to_string(build.waist), [&] {
    constexpr Color lime = rgb(0x52E03A);
    Sculpture shoes(runnerRig(build));
    shoes.onFeet([&] {
      shoes.ball(lime, {0, 0.09F, 0.08F}, {0.145F, 0.125F, 0.24F}, 10);
      shoes.turned(lime, {{0.135F, 0.06F}, {0.14F, 0.28F}, {0.06F, 0.29F}}, {}, 10);
      shoes.ring(white, 0.125F, 0.035F, {{0, 0.28F, 0}}, 10);
      shoes.glowing([&] { shoes.block(gold, {0.29F, 0.09F, 0.48F}, {{0, 0, 0.08F}}, 0.45F); });
      // Both locks grow from one point and fan out: the second passes 0.11 higher and ends at 0.24
      // + 0.11 * 1.6 = 0.416 instead of 0.24.
      for (const float rise : {0.0F, 0.11F}) {
        shoes.lock(white, {0.12F, 0.16F, 0}, {0.22F, 0.18F + rise, -0.1F}, {0.28F, 0.24F + rise * 1.6F, -0.26F},
                   0.048F);
      }
    });
    return shoes.finish();
  });
}

MeshPtr magnetMesh() {
  static const MeshPtr mesh = [] {
    Sculpture magnet;
    magnet.paired([&] {
      // The rod starts at x = 0, so the two halves meet there and form a horseshoe. The white tips
      // begin where the red ends and are slightly thicker, which covers the joint.
      magnet.rod(red, {{0, 0, 0}, {0.09F, -0.02F, 0}, {0.16F, -0.1F, 0}, {0.17F, -0.28F, 0}}, 0.068F);
      magnet.glowing([&] { magnet.rod(white, {{0.17F, -0.28F, 0}, {0.17F, -0.39F, 0}}, 0.072F); });
    });
    return magnet.model.build();
  }();
  return mesh;
}

MeshPtr starsMesh() {
  static const MeshPtr mesh = [] {
    constexpr int count = 5;
    // Wide enough to circle the hair of the biggest heads, not to sink into it.
    constexpr float ring = 0.64F;
    MeshBuilder stars;
    stars.paint(gold).glow(0.7F);
    for (int i = 0; i < count; ++i) {
      // Five stars stand 72 degrees apart. Large and small alternate, but as five is odd, the last
      // and the first are both large.
      const float yaw = 360.0F * static_cast<float>(i) / count;
      stars.extrude(star({}, i % 2 == 0 ? 0.12F : 0.09F), 0.05F, {heading(yaw) * ring, {0, -yaw, yaw}}, 0.015F);
    }
    return stars.build();
  }();
  return mesh;
}

}  // namespace

Object& addJetpack(const Skeleton& skeleton, const Build& build) {
  Object& jetpack = addHidden(skeleton[Bone::chest], "Jetpack", jetpackPlace(build));
  jetpack.add<MeshRenderer>(jetpackMesh(), materials::world());
  return jetpack;
}

Object& addJetpackTrail(const Skeleton& skeleton, const Build& build) {
  // Hung from the chest beside the jetpack and not under it, so that each can be shown without the
  // other.
  Object& trail = addHidden(skeleton[Bone::chest], "EstelaJetpack", jetpackPlace(build) + axis::up * nozzleY);
  addPuffs(trail.setLocalEuler({90, 0, 0}), {.rate = 60,
                                             .area = {2.4F * tankX, 0.1F, 0},
                                             .spread = 7,
                                             .startSpeed = 6,
                                             .lifetime = 0.4F,
                                             .size = 0.5F,
                                             .colors = {rgb(0xFF6A1C), rgb(0xFFA826), rgb(0xFFE066)}});
  return trail;
}

Object& addShoes(const Skeleton& skeleton, const Build& build) {
  Object& shoes = addHidden(*skeleton.figure, "SuperShoes");
  // The bones move the vertices of both feet, so the object hangs from the figure and not from a
  // foot.
  shoes.add<SkinnedMeshRenderer>(shoesMesh(build), materials::world(), shoes, skeleton.bones);
  return shoes;
}

Object& addMagnet(const Skeleton& skeleton) {
  Object& magnet = addHidden(skeleton[Bone::rightForearm], "HeldMagnet", {0, -0.3F, 0});
  magnet.setLocalEuler({0, 70, 0}).setLocalScale(1.2F).add<MeshRenderer>(magnetMesh(), materials::world());
  return magnet;
}

Object& addStars(const Skeleton& skeleton) {
  // The last key is a whole turn, which looks like the first, and linear easing keeps the speed at
  // 225 degrees a second, so the loop has no visible seam.
  static const ClipPtr circling = share(AnimationClip("estrellas", 1.6F, AnimationClip::Wrap::loop)
                                            .rotation("", {{0, {}, Ease::linear}, {1.6F, {0, 360, 0}}}));
  Object& stars = addHidden(skeleton[Bone::head], "Estrellas", {0, 0.9F, 0});
  stars.add<MeshRenderer>(starsMesh(), materials::world());
  stars.add<ClipPlayer>().addClip(circling).playAutomatically = true;
  return stars;
}

void addSlideDust(const Skeleton& skeleton) {
  // No reference is returned: the name from the header is the handle by which the dust is found.
  addPuffs(addHidden(*skeleton.figure, slideDust, {0, 0.1F, -0.3F}).setLocalEuler({-12, 180, 0}),
           {.rate = 50,
            .burst = 5,
            .area = {1.2F, 0, 0.4F},
            .spread = 20,
            .startSpeed = 7,
            .lifetime = 0.3F,
            .size = 0.4F,
            .colors = {rgb(0xFFFFFF, 0.8F), rgb(0xF2E6D0, 0.8F)}});
}

// Returns the system and not its object, because showing the object is not enough: it does not
// play on enable, and each burst must be started. Unscaled time keeps it moving while the game's
// clock is slowed or stopped.
ParticleSystem& addPortalSparks(Object& body) {
  return props::addSparks(addHidden(body, "BonusPortal", {0, 0.4F, 0}).setLocalEuler({-90, 0, 0}),
                          {.rate = 70,
                           .burst = 30,
                           .loop = false,
                           .playOnEnable = false,
                           .unscaledTime = true,
                           .area = {1.8F, 1.8F, 0.6F},
                           .spread = 14,
                           .startSpeed = 5,
                           .lifetime = 0.7F,
                           .size = 0.8F,
                           .colors = {rgb(0x7BE8FF), rgb(0xD58BFF), rgb(0xFFFFFF)}});
}

SpriteRenderer& addShadow(Object& root, float size, std::string_view picture) {
  auto& shadow =
      root.child("Shadow").setLocalEuler({90, 0, 0}).add<SpriteRenderer>(loadSprite(picture), materials::worldSprite());
  shadow.size = Vec2(size);
  shadow.tint.a = 0;
  return shadow;
}

}  // namespace trevant::cast::gear
