/*
 * Builds short-lived effects and the street sign, and gives other props their glow and spark
 * components. A template here creates named children, and the clip that animates them finds them
 * by those names, so a child and its tracks must be renamed together. The clip and the sign's mesh
 * are built on first use and then shared. registerProps() puts the splash and the boards where
 * they can be looked up by name.
 */
#include "content/props/Effects.h"

#include "content/Materials.h"
#include "content/Outlines.h"
#include "content/props/Props.h"
#include "content/props/boards/BoardDesigns.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Resources.h"
#include "game/run/utilities/TutorialTriggers.h"

namespace trevant::props {
namespace {

// Needs a Renderer on the object, since the result of get() is used unchecked. The colour stays
// and only its alpha changes.
void setAlpha(Object& object, float alpha) { object.get<Renderer>()->tint.a = alpha; }

// The picture grows from 0.6 to 1.6 while it fades out. The step holds it active until 0.44 s,
// just inside the clip's 0.45 s, so that it is switched off before the clip ends.
ClipPtr flashClip() {
  static const ClipPtr clip = share(AnimationClip("destello", 0.45F)
                                        .active("Flash", {{0, 1, Ease::step}, {0.44F, 0}})
                                        .scale("Flash", {{0, Vec3(0.6F), Ease::out}, {0.45F, Vec3(1.6F)}})
                                        .property("Flash", setAlpha, {{0, 1, Ease::out}, {0.45F, 0}}));
  return clip;
}

Template waterSplash() {
  // A crown of drops thrown up and out from the runner's feet. They stay below about 2 units, under the camera
  // that follows the runner over the puddle, and are gone before it gets there at a slow run.
  return {"WaterSplash", [](Object& splash) {
            // The turn by -90 about x points the emitter's +z upwards. With no rate and no loop,
            // all 30 drops come from the one burst. A drop thrown straight up at 7 rises 7² / (2 ·
            // 24), about 1 unit, and would be back after 0.58 s, just past its lifetime of 0.55 s.
            splash.child("Drops", {0, 0.1F, 0.8F})
                .setLocalEuler({-90, 0, 0})
                .add<ParticleSystem>(Emitter{.rate = 0,
                                             .burst = 30,
                                             .loop = false,
                                             .area = {2, 1.2F, 0},
                                             .spread = 40,
                                             .startSpeed = 7,
                                             .lifetime = 0.55F,
                                             .size = 0.34F,
                                             .variation = 0.35F,
                                             .gravity = 24,
                                             .colors = {rgb(0xFFFFFF), rgb(0xA8E6FF), rgb(0x58C2FF), rgb(0x58C2FF)},
                                             .sizeOverLife = {{0, 0.7F}, {0.3F, 1}, {1, 0.5F}}},
                                     materials::worldDrop());
          }};
}

MeshPtr signMesh() {
  static const MeshPtr mesh = [] {
    // Points towards -x, with its tip at -1.7.
    const outlines::Outline arrow{{-1.7F, 0},     {-0.5F, 1.1F},   {-0.5F, 0.55F}, {1.4F, 0.55F},
                                  {1.4F, -0.55F}, {-0.5F, -0.55F}, {-0.5F, -1.1F}};
    const Pose board{.at = {0, 4, 0}, .turn = {0, 0, 14}};
    MeshBuilder sign;
    sign.paint(rgb(0x3A4466))
        .cylinder(0.12F, 4, {.at = {0.4F, 2, 0.2F}}, 8)
        .cone(0.4F, 0.2F, 0.4F, {.at = {0.4F, 0.2F, 0.2F}}, 8);
    // The group tilts the arrow, its studs and its stars as one; the pole was added before it and
    // stays upright.
    return sign
        .group(board,
               [&] {
                 sign.glow(0.3F).paint(rgb(0x7B3BF2)).extrude(arrow, 0.26F, {}, 0.06F);
                 sign.glow(1).paint(rgb(0xFFF6C2));
                 for (const Vec2& corner : arrow) sign.sphere(0.13F, {.at = {corner * 0.86F, -0.14F}}, 6);
                 // The stars are 0.32 deep and the arrow 0.26, so they stand out from its face.
                 for (const float x : {-0.65F, 0.05F, 0.75F})
                   sign.extrude(outlines::star(0.3F), 0.32F, {.at = {x, 0, 0}});
               })
        .build();
  }();
  return mesh;
}

}  // namespace

SpriteRenderer& addGlow(Object& object, std::string_view picture, float size, Color color) {
  auto& glow = object.add<SpriteRenderer>(loadSprite(picture), materials::worldGlow());
  glow.size = Vec2(size);
  glow.tint = color;
  return glow;
}

// The size curve set here replaces any that the caller put into the emitter.
ParticleSystem& addSparks(Object& object, Emitter emitter) {
  emitter.sizeOverLife = {{0, 0.3F}, {0.2F, 1}, {1, 0.1F}};
  return object.add<ParticleSystem>(std::move(emitter), materials::worldSpark());
}

Template boardFlash() {
  // It lights the whole view just ahead of the camera, so it is a soft pale blue: the runner and the street stay
  // readable through it.
  return {"DestelloBoard", [](Object& holder) {
            // Starts switched off; the "Flash" track of the clip turns it on.
            addGlow(holder.child("Flash").setActive(false), "effects/flare.svg", 3.4F, rgb(0x86AEC8));
            holder.add<ClipPlayer>().addClip(flashClip());
          }};
}

Template indicatorSign() {
  return {"Indicator", [](Object& indicator) {
            constexpr int runsShown = 5;
            Object& sign = indicator.child("Cartel");
            sign.add<MeshRenderer>(signMesh(), materials::world());
            auto& arrow = indicator.add<ArrowIndicator>();
            arrow.cartel = sign;
            arrow.numberRunAfterDestroy = runsShown;
          }};
}

void registerProps() {
  resources().add("WaterSplash", waterSplash());
  // Each board is stored under "Boards/" and its template's own name, not its number, so renaming
  // a design changes its key.
  for (int number = 0; number < boardCount; ++number) {
    const Template source = board(number);
    resources().add("Boards/" + source.name(), source);
  }
}

}  // namespace trevant::props
