/*
 * Builds seven looks, each as one run of calls on the Figure it is handed. Every look starts with
 * dress, which gives the body, its clothes and its shoes, then adds bands, skirts or decals at
 * heights that must agree with the hems dress worked out. The face and hair follow, and onHead
 * comes last for parts measured from the middle of the head. Changing sleeves, legs or baggy in an
 * outfit therefore means moving the cuffs and leg bands that sit on those hems.
 */
#include "content/cast/looks/Looks.h"

namespace trevant::cast::looks {
namespace {

constexpr Color blonde = rgb(0xFFD24A);
constexpr Color auburn = rgb(0xA63A22);
constexpr Color darkHair = rgb(0x3A2430);
constexpr Face katieFace{.skin = fairSkin, .iris = rgb(0x2F8FE8), .brows = rgb(0xC98A22), .lashes = true, .nose = 0.8F};
constexpr Face zoeyFace{.skin = brownSkin, .iris = rgb(0x8A4A1C), .lashes = true};
// The brows reuse the hair colour, so both change together. Designated initialisers must keep the
// order in which Face declares its fields.
constexpr Face maryFace{.skin = peachSkin,
                        .iris = rgb(0x3AA66B),
                        .brows = auburn,
                        .scowl = -0.4F,
                        .mouth = Face::Mouth::smile,
                        .lips = rgb(0xE0344C),
                        .lashes = true,
                        .freckles = true,
                        .nose = 0.8F};

// Each wing ends at x -0.02, just past the middle, so the two mirrored halves overlap beneath the
// knot.
void bow(Figure& f, Color color, const Pose& pose) {
  f.placed(pose, [&] {
    f.paired([&] { f.lock(color, {0.17F, 0.02F, 0}, {0.08F, 0.02F, 0}, {-0.02F, 0, 0}, 0.07F); });
    f.ball(shaded(color, 0.85F), {}, 0.042F, 6);
  });
}

// The tie stays on the head, while the tail hangs on the hair bone and can move on its own. Both
// start from the same scalp point, which keeps the tail's root inside the tie at any pitch.
void ponytail(Figure& f, Color color, Color tie, float pitch) {
  f.onHead([&] {
    const Vec3 root = Figure::scalp(180, pitch, 0.02F);
    f.ball(tie, root, 0.085F);
    f.on(Bone::hair,
         [&] { f.lock(color, root, root + Vec3(0, 0.14F, -0.36F), root + Vec3(0, -0.52F, -0.2F), 0.135F); });
  });
}

// Each shape raises the layer by one, so from layer 3 the bib, pocket, straps and buttons lie at
// 3, 4, 5 and 6. The bib is lifted 0.0168 from the trunk, enough to cover the top of the girdle,
// which stands out by 0.012. Only what follows paired is mirrored.
void dungarees(Figure& f, Color color, Color buttons) {
  f.girdle(color, 0.68F, 0.8F);
  f.front()
      .layer(3)
      .shape(color, {{-0.11F, 1}, {0.11F, 1}, {0.14F, 0.78F}, {-0.14F, 0.78F}})
      .shape(shaded(color, 0.8F), {{-0.06F, 0.93F}, {0.06F, 0.93F}, {0.05F, 0.84F}, {-0.05F, 0.84F}})
      .paired()
      .stripe(color, {{0.085F, 0.98F}, {0.15F, 1.14F}}, 0.045F)
      .spot(buttons, {0.085F, 0.975F}, Vec2(0.02F));
  // The strap starts at x -0.1 and ends at 0.16, so it and its mirror image cross on the back at a
  // height of about 0.92.
  f.back().layer(3).paired().stripe(color, {{-0.1F, 0.78F}, {0.07F, 1.02F}, {0.16F, 1.14F}}, 0.05F);
}

}  // namespace

void katie(Figure& f) {
  constexpr Color pink = rgb(0xFF5C9E);
  constexpr Color sky = rgb(0x4CC9F5);
  f.dress({.skin = fairSkin, .top = white, .bottom = pink, .legs = 0.55F, .baggy = 0.015F, .shoes = sky});
  dungarees(f, pink, gold);
  f.legBands(white, 0.21F, 0.08F, 0.01F);
  // Sleeves of 0.3 end at 1.04 - 0.3 * 0.36 = 0.932, inside this band of 0.925 to 0.955. It stands
  // out by 0.024 to cover the sleeve's edge, which stands out by 0.02.
  f.cuffs(sky, 0.94F, 0.03F, 0.024F);
  f.face(katieFace);
  f.hair(blonde);
  f.fringe(blonde, -46, 46, 5, 26, 8);
  f.onHead([&] {
    f.paired([&] {
      f.ball(pink, Figure::scalp(-100, 32, 0.04F), 0.08F);
      f.lock(blonde, Figure::scalp(-100, 32, 0.04F), {0.62F, 0.36F, -0.1F}, {0.52F, -0.34F, -0.14F}, 0.125F);
    });
  });
}

void hipHopKatie(Figure& f) {
  constexpr Color purple = rgb(0x8B3DF0);
  constexpr Color mint = rgb(0x35F0B8);
  f.dress({.skin = fairSkin,
           .top = purple,
           .sleeves = 1,
           .sleeveColor = mint,
           .bottom = black,
           .baggy = 0.05F,
           .shoes = white,
           .soles = mint});
  f.girdle(white, 0.68F, 0.73F, 0.018F);
  // With baggy at 0.05 the trousers stand 0.062 off the leg at their hem, so the band needs 0.064
  // to show.
  f.legBands(mint, 0.2F, 0.035F, 0.064F);
  f.front().stripe(gold, {{-0.13F, 1.12F}, {-0.08F, 0.98F}, {0, 0.92F}, {0.08F, 0.98F}, {0.13F, 1.12F}}, 0.026F);
  f.on(Bone::chest, [&] { f.plate(gold, star({}, 0.075F), 0.03F, {f.onTrunk(0, 0.88F, 0.025F)}); });
  f.back().shape(
      gold,
      {{-0.12F, 0.82F}, {0.12F, 0.82F}, {0.14F, 0.98F}, {0.06F, 0.92F}, {0, 1.02F}, {-0.06F, 0.92F}, {-0.14F, 0.98F}});
  // Iris and brows are read from katieFace, so a change there reaches this look too.
  f.face({.skin = fairSkin,
          .iris = katieFace.iris,
          .brows = katieFace.brows,
          .scowl = 0.5F,
          .mouth = Face::Mouth::smirk,
          .lips = rgb(0xE0448C),
          .lashes = true,
          .nose = 0.8F});
  f.hair(blonde, {.thickness = 0.025F});
  f.fringe(blonde, -40, 10, 3, 16, -22);
  ponytail(f, blonde, mint, -4);
  f.onHead([&] {
    // Crown, peak and button turn as one, which keeps the peak joined to the crown while it points
    // to one side. The earrings below stay outside this turn.
    f.placed({.turn = {-14, -50, 0}}, [&] {
      f.turned(purple, {{0.36F, 0.12F}, {0.41F, 0.13F}, {0.385F, 0.28F}, {0.25F, 0.42F}, {0, 0.46F}}, {}, 16);
      f.ball(mint, {0, 0.16F, 0.42F}, {0.26F, 0.028F, 0.25F}, 12, {-10, 0, 0});
      f.ball(mint, {0, 0.46F, 0}, 0.04F, 6);
    });
    f.paired([&] { f.ring(gold, 0.07F, 0.012F, {Figure::scalp(90, -26, 0.06F), {90, 20, 0}}, 10); });
  });
}

void schoolgirlKatie(Figure& f) {
  constexpr Color navy = rgb(0x27408F);
  f.dress({.skin = fairSkin, .top = navy, .sleeves = 1, .bottom = black, .shoes = leather, .soles = black});
  f.skirt(rgb(0xC92C3E), 0.4F, 0.32F, gold);
  f.legBands(white, 0.22F, 0.12F, 0.018F);
  f.cuffs(white, 0.69F, 0.035F, 0.024F);
  f.collar(white, 0.032F);
  f.front()
      .shape(white, {{-0.12F, 1.13F}, {0.12F, 1.13F}, {0, 0.86F}})
      .shape(red, {{0, 1.1F}, {0.034F, 0.95F}, {0, 0.89F}, {-0.034F, 0.95F}})
      .dots(gold, {{0, 0.82F}, {0, 0.76F}}, 0.015F);
  f.backpack(leather, rgb(0xC98A4B));
  f.face({.skin = fairSkin,
          .iris = katieFace.iris,
          .brows = katieFace.brows,
          .mouth = Face::Mouth::smile,
          .lashes = true,
          .nose = 0.8F});
  f.glasses(red, std::nullopt);
  f.hair(blonde);
  f.fringe(blonde, -44, 44, 5, 28);
  f.onHead([&] {
    f.paired([&] {
      // As y falls, the balls move outwards and shrink: y -0.16 gives x 0.325 and radius 0.096, y
      // -0.39 gives x 0.376 and radius 0.075. Their spacing is less than two radii, so the plait
      // has no gaps.
      for (const float y : {-0.16F, -0.28F, -0.39F}) f.ball(blonde, {0.29F - y * 0.22F, y, -0.12F}, 0.11F + y * 0.09F);
      f.ball(red, {0.39F, -0.46F, -0.12F}, 0.05F, 6);
      f.lock(blonde, {0.39F, -0.46F, -0.12F}, {0.4F, -0.54F, -0.12F}, {0.46F, -0.62F, -0.13F}, 0.055F);
    });
    f.ball(navy, {0.05F, 0.35F, -0.04F}, {0.36F, 0.12F, 0.35F}, 14, {-10, 0, -14});
    f.ball(red, {0.08F, 0.48F, -0.06F}, 0.05F, 6);
  });
}

void zoey(Figure& f) {
  constexpr Color yellow = rgb(0xFFD426);
  constexpr Color violet = rgb(0x7B45E0);
  f.dress({.skin = brownSkin,
           .top = yellow,
           .sleeves = 0.75F,
           .gloves = violet,
           .bottom = violet,
           .legs = 0.8F,
           .shoes = rgb(0x19CFC0)});
  f.girdle(white, 0.86F, 0.9F, 0.008F);
  f.girdle(rgb(0xFF5A5F), 0.91F, 0.96F, 0.008F);
  f.collar(violet, 0.035F);
  // Centred at knee height and pushed forward, so that only the front of the ball stands clear of
  // the trouser leg.
  f.onLegs([&] { f.ball(rgb(0xFF5A5F), {0, 0.37F, 0.06F}, {0.075F, 0.08F, 0.055F}); });
  f.face(zoeyFace);
  f.hair(darkHair, {.front = 40, .thickness = 0.025F});
  f.headband(rgb(0x19CFC0), 27, 0.026F);
  f.onHead([&] {
    f.paired([&] {
      // The middle lies 0.51 from that of the head, so a ball of radius 0.2 sinks 0.05 into the
      // head and leaves no gap.
      const Vec3 puff = Figure::scalp(-98, 46, 0.15F);
      f.ball(darkHair, puff, 0.2F, 10);
      // Five smaller balls, 72 degrees apart and alternately high and low, reach 0.24 from the
      // middle and break up the round outline.
      for (int i = 0; i < 5; ++i) f.ball(darkHair, puff + heading(72.0F * i, i % 2 == 0 ? 35 : -5) * 0.12F, 0.12F, 6);
      f.ball(gold, Figure::scalp(-88, -21, 0.03F), 0.028F, 6);
    });
  });
}

void rastaZoey(Figure& f) {
  constexpr Color green = rgb(0x1BA548);
  f.dress({.skin = brownSkin,
           .top = green,
           .sleeves = 0.3F,
           .bottom = rgb(0xE3C58F),
           .legs = 0.75F,
           .baggy = 0.04F,
           .shoes = red,
           .soles = cream});
  // Each side is a separate Decals that starts at layer 1, so front and back are lifted alike. The
  // spot comes second to lie over the star.
  for (Decals side : {f.front(), f.back()})
    side.shape(gold, star({0, 0.92F}, 0.14F, 10)).spot(red, {0, 0.92F}, Vec2(0.05F));
  f.cuffs(red, 0.69F, 0.025F);
  f.cuffs(gold, 0.725F, 0.025F);
  f.face(zoeyFace);
  f.hair(darkHair, {.thickness = 0.02F});
  f.onHead([&] {
    // Nine locks run from yaw 68 to 292 with the fifth at 180, which leaves the face free. Even
    // ones are shorter with gold beads, so the pattern is the same on both sides.
    for (int i = 0; i <= 8; ++i) {
      const float yaw = 68 + 28.0F * i;
      const Vec3 tip = heading(yaw) * 0.44F + axis::down * (i % 2 == 0 ? 0.4F : 0.47F);
      // The five locks at the back, yaw 124 to 236, follow the hair bone; the two on each side of
      // the face stay with the head. The bead is drawn in the same call so that it moves with its
      // lock.
      f.on(i > 1 && i < 7 ? Bone::hair : Bone::head, [&] {
        f.rod(darkHair, {Figure::scalp(yaw, 25), Figure::scalp(yaw, -4, 0.06F), tip}, 0.058F, 0.042F);
        f.ball(i % 2 == 0 ? gold : red, tip, 0.05F, 6);
      });
    }
    // Each band starts at the very point where the one before it ends, and all have 16 sides, so
    // the colours meet without a gap. Move such a point in both bands.
    f.placed({.turn = {-18, 0, 0}}, [&] {
      f.turned(green, {{0.33F, 0.1F}, {0.39F, 0.11F}, {0.43F, 0.2F}}, {}, 16);
      f.turned(gold, {{0.43F, 0.2F}, {0.48F, 0.28F}, {0.485F, 0.34F}}, {}, 16);
      f.turned(red, {{0.485F, 0.34F}, {0.43F, 0.45F}, {0.31F, 0.52F}}, {}, 16);
      f.turned(green, {{0.31F, 0.52F}, {0.16F, 0.56F}, {0, 0.57F}}, {}, 16);
    });
  });
}

void mary(Figure& f) {
  constexpr Color coral = rgb(0xFF5449);
  constexpr Color straw = rgb(0xFAD98A);
  f.dress(
      {.skin = peachSkin, .top = coral, .sleeves = 0, .bottom = white, .legs = 0.5F, .shoes = coral, .soles = cream});
  f.skirt(coral, 0.38F, 0.37F, white);
  // With sleeves at 0 the shoulder is bare, and this ball swallows its joint of radius 0.068.
  f.onArms([&] { f.ball(white, {0, 1.04F, 0}, 0.098F); });
  for (Decals side : {f.front(), f.back()})
    side.paired().dots(white, {{0.05F, 0.84F}, {0.16F, 0.88F}, {0.08F, 0.97F}, {0.17F, 1.02F}}, 0.022F);
  f.girdle(white, 0.7F, 0.77F, 0.02F);
  f.on(Bone::hips, [&] { bow(f, white, {f.onTrunk(180, 0.75F, 0.05F)}); });
  f.collar(white, 0.028F);
  f.face(maryFace);
  f.hair(auburn, {.thickness = 0.025F});
  f.bob(auburn, 0.3F, 0.05F);
  f.fringe(auburn, -30, 40, 4, 24, 18);
  f.onHead([&] {
    // The straw profile starts and ends on the axis, so the hat is closed and its brim can be seen
    // from above and below. The ribbon stands about 0.01 off the crown.
    f.placed({.at = {0, 0.22F, -0.06F}, .turn = {-20, 0, 5}}, [&] {
      f.turned(straw,
               {{0, 0.02F},
                {0.4F, 0},
                {0.66F, -0.04F},
                {0.66F, -0.01F},
                {0.35F, 0.05F},
                {0.32F, 0.2F},
                {0.2F, 0.28F},
                {0, 0.29F}},
               {}, 18);
      f.turned(rgb(0x28B5E8), {{0.365F, 0.045F}, {0.345F, 0.13F}, {0.3F, 0.135F}}, {}, 18);
      f.plate(white, star({}, 0.11F, 8), 0.025F, {{0.27F, 0.13F, 0.26F}, {0, 45, 0}});
      f.ball(gold, {0.28F, 0.13F, 0.27F}, 0.042F, 6);
    });
  });
}

void jeanyMary(Figure& f) {
  f.dress({.skin = peachSkin,
           .top = gold,
           .sleeves = 0.3F,
           .bottom = denim,
           .legs = 0.85F,
           .baggy = 0.02F,
           .shoes = leather,
           .soles = cream});
  dungarees(f, denim, steel);
  // The trousers end at 0.226, inside this band of 0.21 to 0.27. It must stand out further than
  // their hem, which is 0.012 of cloth plus 0.02 of baggy.
  f.legBands(rgb(0xB9D3F7), 0.24F, 0.06F, 0.042F);
  f.cuffs(white, 0.935F, 0.035F, 0.028F);
  f.onLegs([&] { f.block(red, {0.08F, 0.08F, 0.02F}, {{0, 0.42F, 0.098F}, {0, 0, 15}}); });
  f.face(maryFace);
  f.hair(auburn);
  f.fringe(auburn, -36, 30, 4, 27, -16);
  ponytail(f, auburn, red, 26);
  f.onHead([&] {
    f.placed({.turn = {-42, 0, 0}}, [&] {
      f.ring(red, 0.385F, 0.04F, {.at = {0, 0.06F, 0}, .scale = {1, 1.7F, 1}}, 16);
    });
    bow(f, red, {Figure::scalp(-24, 56, 0.1F), {0, 10, -18}, Vec3(1.35F)});
  });
}

}  // namespace trevant::cast::looks
