/*
 * Dresses a Figure as one of six adventurers by adding clothes, paint, hair and props to it. Each
 * public function starts with dress(), which lays down the body and its colours, and then adds
 * trim, face, hair and headgear. The helpers at the top hold pieces for these looks, some used by
 * more than one. Nothing is kept between calls: everything goes into the Figure passed in. Head
 * pieces use coordinates around the head, while clothing uses heights on the standing body.
 */
#include "content/cast/looks/Looks.h"

namespace trevant::cast::looks {
namespace {

constexpr Color janeHair = rgb(0xE0431F);
constexpr Color noraHair = rgb(0x26223A);
constexpr Color turquoise = rgb(0x1CC8C8);
constexpr Color lapis = rgb(0x2150C8);
constexpr Face janeFace{
    .skin = peachSkin, .iris = rgb(0x1FA08A), .brows = rgb(0x9C2A14), .scowl = 0.7F, .lashes = true, .nose = 0.85F};

/// Long hair that streams down the back and over the left shoulder.
void mane(Figure& f, Color color) {
  f.onHead([&] {
    f.lock(color, Figure::scalp(80, 24, -0.02F), {-0.47F, -0.12F, 0.03F}, {-0.36F, -0.46F, 0.08F}, 0.1F);
    f.on(Bone::hair, [&] {
      for (const float x : {-0.19F, 0.0F, 0.19F}) {
        f.lock(color, {x * 0.8F, 0.2F, -0.22F}, {x * 1.3F, -0.12F, -0.42F + std::abs(x) * 0.4F},
               {x * 1.4F, -0.56F, -0.34F}, 0.145F);
      }
    });
  });
}

/// The broad, ringed collar of the Nile.
void nileCollar(Figure& f, Color inlay) {
  // The inlay stands out 0.022 against the gold's 0.014 and covers only heights 1.03 to 1.08, so
  // gold shows above and below it.
  f.girdle(gold, 0.99F, 1.16F, 0.014F);
  f.girdle(inlay, 1.03F, 1.08F, 0.022F);
}

// Each point is an offset from the given spot, so the caller only picks a place on the brow in
// head coordinates, such as one returned by scalp().
void browCobra(Figure& f, Vec3 at) {
  f.lock(gold, at + Vec3(0, 0.17F, 0.04F), at + Vec3(0, 0.1F, 0), at + Vec3(0, -0.05F, 0.01F), 0.05F);
  f.ball(red, at + Vec3(0, 0.12F, 0.065F), 0.022F, 6);
}

// Modelled upright around its own origin; the pose alone sets its perch, tilt and size. Eye and
// wing are given for one side.
void parrot(Figure& f, const Pose& pose) {
  constexpr Color green = rgb(0x2FCC4A);
  f.placed(pose, [&] {
    f.lock(green, {0, 0.17F, 0.02F}, {0, 0.04F, 0}, {0, -0.08F, -0.16F}, 0.075F);
    f.ball(gold, {0, 0.2F, 0.03F}, 0.062F);
    f.lock(red, {0, 0.21F, 0.06F}, {0, 0.23F, 0.14F}, {0, 0.15F, 0.13F}, 0.028F);
    f.paired([&] {
      f.ball(black, {0.045F, 0.22F, 0.065F}, 0.013F, 5);
      f.lock(lapis, {0.06F, 0.14F, 0.02F}, {0.085F, 0.06F, -0.02F}, {0.05F, -0.02F, -0.12F}, 0.035F);
    });
  });
}

}  // namespace

// The hat, eye patch and parrot are separate pieces: the first two follow the head, and the bird
// follows the chest.
void pirateJane(Figure& f) {
  constexpr Color coat = rgb(0x1F5FA8);
  f.dress(
      {.skin = peachSkin, .top = coat, .sleeves = 1, .bottom = cream, .shoes = leather, .soles = black, .boots = true});
  // The gold edging runs 0.01 outside the shirt panel at top and bottom, following its taper from
  // 0.1 to 0.06.
  f.front()
      .shape(white, {{-0.1F, 1.13F}, {0.1F, 1.13F}, {0.06F, 0.72F}, {-0.06F, 0.72F}})
      .paired()
      .stripe(gold, {{0.11F, 1.13F}, {0.07F, 0.72F}}, 0.022F);
  f.belt(red, gold);
  f.cuffs(gold, 0.72F, 0.07F, 0.034F);
  f.on(Bone::hips, [&] {
    // Angles are measured from the front, so wrapping from 50 to 310 degrees leaves 100 degrees
    // open there and the coat tails do not cover the legs from ahead.
    f.wrap(coat, {{0.3F, 0.38F}, {0.33F, 0.38F}, {0.29F, 0.55F}, {0.22F, 0.7F}, {0.19F, 0.66F}}, 50, 310);
  });
  f.face(janeFace);
  // The high layer number puts the strap and patch above the painted eye. Neither is paired, so
  // only one eye is covered.
  f.headPaint()
      .layer(12)
      .stripe(black, {{-0.46F, -0.1F}, {-0.145F, 0}, {0.2F, 0.24F}}, 0.022F)
      .spot(black, {-0.148F, -0.012F}, {0.108F, 0.106F});
  f.hair(janeHair, {.thickness = 0.025F});
  mane(f, janeHair);
  f.onHead([&] {
    f.placed({.at = {0, 0.2F, 0}, .turn = {-10, 0, 6}}, [&] {
      const Points brim{{-0.6F, 0},     {0, -0.02F}, {0.6F, 0},       {0.52F, 0.13F}, {0.32F, 0.2F},
                        {0.17F, 0.36F}, {0, 0.4F},   {-0.17F, 0.36F}, {-0.32F, 0.2F}, {-0.52F, 0.13F}};
      f.ball(black, {0, 0.06F, 0}, {0.34F, 0.26F, 0.34F}, 12);
      // Turning the profile with just three sides gives a triangular brim. Its sides lie 0.68 *
      // 0.5 = 0.34 from the centre and are about 1.18 long, which fits the three upright flaps
      // placed at 0.35 and 1.2 wide. Changing the radius means changing both of those.
      f.turned(black, {{0, -0.01F}, {0.68F, 0}, {0, 0.02F}}, {.turn = {0, 90, 0}}, 3);
      for (const float yaw : {0.0F, 120.0F, 240.0F}) {
        f.placed({.at = heading(yaw) * 0.35F, .turn = {4, -yaw, 0}, .scale = {1, 0.9F, 1}}, [&] {
          f.plate(black, brim, 0.07F);
          // The gold plate has the same outline but is slightly larger and thinner than the black
          // one, so it shows only as an edging. The white star is thicker than the black plate and
          // therefore stands out from it.
          f.plate(gold, brim, 0.035F, {.at = {0, 0.008F, 0}, .scale = {1.05F, 1.07F, 1}});
          f.plate(white, star({0, 0.19F}, 0.11F, 4), 0.085F);
        });
      }
    });
    f.ring(gold, 0.05F, 0.012F, {Figure::scalp(80, -24, 0.05F), {90, 0, 0}}, 8);
  });
  // Attached to the chest and not to the arm, so the bird stays on the shoulder while the arm
  // swings.
  f.on(Bone::chest, [&] { parrot(f, {{0.4F, 1.04F, 0.04F}, {0, 15, -32}, Vec3(1.15F)}); });
}

// Uses the same face and hair colour as the other Jane, with a mask and a ponytail in place of the
// patch and mane.
void wonderJane(Figure& f) {
  constexpr Color magenta = rgb(0xE82D9C);
  f.dress({.skin = peachSkin,
           .top = white,
           .sleeves = 1,
           .gloves = turquoise,
           .bottom = magenta,
           .shoes = turquoise,
           .boots = true});
  f.girdle(magenta, 0.68F, 0.84F, 0.008F);
  f.belt(gold, turquoise);
  f.cuffs(turquoise, 0.73F, 0.12F, 0.03F);
  f.front().layer(4).spot(turquoise, {0, 0.96F}, Vec2(0.1F)).shape(gold, star({0, 0.96F}, 0.095F, 4));
  f.cape(turquoise, 0.36F);
  f.face(janeFace);
  // The half mask starts at x = 0, so it meets its mirror image over the nose. Its low layer keeps
  // it beneath the eyes although it is painted after the face.
  f.headPaint().paired().layer(2).shape(
      magenta, {{0, -0.06F}, {0, 0.06F}, {0.17F, 0.11F}, {0.35F, 0.14F}, {0.28F, -0.05F}, {0.17F, -0.13F}});
  f.hair(janeHair);
  f.fringe(janeHair, -40, 24, 4, 30, 26);
  f.onHead([&] {
    f.ball(gold, Figure::scalp(180, 62, 0.04F), 0.09F);
    f.on(Bone::hair, [&] {
      // The ponytail begins at the same scalp angles as the gold tie, slightly deeper, so its root
      // stays hidden in the tie when the hair bone swings.
      f.lock(janeHair, Figure::scalp(180, 62, 0.03F), {0, 0.8F, -0.6F}, {0, -0.12F, -0.62F}, 0.16F);
    });
    f.paired([&] { f.plate(gold, star({}, 0.05F, 4), 0.02F, {Figure::scalp(-86, -26, 0.05F)}); });
  });
}

// The snake is built from separate pieces on the chest bone, and the turban from pieces on the
// head.
void snakeEyes(Figure& f) {
  constexpr Color plum = rgb(0x8B2FC9);
  constexpr Color scales = rgb(0x3CC24E);
  f.dress({.skin = brownSkin,
           .top = plum,
           .sleeves = 0.9F,
           .sleeveColor = cream,
           .bottom = cream,
           .legs = 0.9F,
           .baggy = 0.055F,
           .shoes = gold,
           .soles = red});
  // The cream panel reaches 0.055 to each side and the gold stripes are 0.01 wide either way from
  // 0.065, so they meet its edges exactly.
  f.front()
      .stripe(cream, {{0, 1.14F}, {0, 0.76F}}, 0.11F)
      .paired()
      .stripe(gold, {{0.065F, 1.14F}, {0.065F, 0.78F}}, 0.02F);
  f.girdle(red, 0.66F, 0.77F, 0.022F);
  f.onFeet([&] { f.lock(gold, {0, 0.07F, 0.12F}, {0, 0.05F, 0.34F}, {0, 0.2F, 0.28F}, 0.045F); });
  f.face({.skin = brownSkin,
          .iris = rgb(0xC8D820),
          .brows = black,
          .scowl = 0.5F,
          .mouth = Face::Mouth::smile,
          .nose = 1.25F});
  f.hair(black, {.side = -8, .back = -35, .thickness = 0.012F});
  f.onHead([&] {
    f.paired([&] {
      f.lock(black, Figure::scalp(0, -22, 0.005F), Figure::scalp(-26, -30, 0.06F), Figure::scalp(-36, -14, 0.06F),
             0.03F);
      // The roll of the turban is one ring tilted by 13 degrees and paired, so the two rings cross
      // at the front; the ball then fills the crown.
      f.ring(rgb(0xFF9E2B), 0.32F, 0.11F, {{0, 0.24F, -0.03F}, {-12, 0, 13}}, 14);
    });
    f.ball(rgb(0xFFB547), {0, 0.37F, -0.06F}, {0.33F, 0.24F, 0.33F}, 12);
    f.ball(turquoise, {0, 0.33F, 0.39F}, {0.06F, 0.075F, 0.04F});
    f.lock(white, {0, 0.36F, 0.36F}, {0, 0.62F, 0.4F}, {0, 0.74F, 0.2F}, 0.055F);
  });
  f.collar(scales, 0.055F);
  f.on(Bone::chest, [&] {
    // The body climbs from the back over the shoulder and thickens from 0.025 to 0.055. It ends at
    // height 1.5, inside the hood ball centred at 1.46. Hood, head, eyes and tongue are all
    // arranged around x = 0.58 and have to be moved together with that end point.
    f.rod(scales,
          {{0.05F, 0.74F, -0.22F},
           {-0.08F, 0.88F, -0.22F},
           {0.05F, 1.05F, -0.2F},
           {0.34F, 1.14F, -0.14F},
           {0.54F, 1.24F, -0.08F},
           {0.58F, 1.5F, -0.04F}},
          0.025F, 0.055F);
    f.ball(scales, {0.58F, 1.46F, -0.05F}, {0.115F, 0.15F, 0.045F});
    f.ball(gold, {0.58F, 1.43F, -0.01F}, {0.055F, 0.11F, 0.03F});
    f.ball(scales, {0.58F, 1.59F, 0.02F}, {0.07F, 0.055F, 0.1F});
    for (const float x : {0.545F, 0.615F}) f.ball(black, {x, 1.62F, 0.085F}, 0.018F, 5);
    f.rod(red, {{0.58F, 1.575F, 0.1F}, {0.58F, 1.55F, 0.19F}}, 0.01F);
  });
}

// Every part of the body takes the linen colour, and thin bands in the seam colour suggest the
// wrapping.
void mummifiedTut(Figure& f) {
  constexpr Color linen = rgb(0xF2E6C8);
  constexpr Color seam = rgb(0xB8A47C);
  f.dress({.skin = linen, .top = linen, .sleeves = 0, .bottom = linen, .shoes = linen, .soles = seam});
  // The two stripes slope in opposite directions, and front and back get the same pair. The Decals
  // are copied in the loop, yet the stripes still land on the figure.
  for (Decals side : {f.front(), f.back()}) {
    side.stripe(seam, {{-0.35F, 0.78F}, {0.35F, 0.86F}}, 0.012F)
        .stripe(seam, {{-0.35F, 0.95F}, {0.35F, 0.88F}}, 0.012F);
  }
  for (const float y : {0.79F, 0.88F, 0.97F}) f.cuffs(seam, y, 0.012F, 0.004F);
  for (const float y : {0.22F, 0.31F, 0.4F, 0.49F}) f.legBands(seam, y, 0.012F, 0.015F);
  nileCollar(f, lapis);
  f.belt(gold, turquoise);
  f.cuffs(gold, 0.71F, 0.07F);
  f.on(Bone::tail, [&] {
    f.lock(linen, {0.08F, 0.68F, -0.16F}, {0.14F, 0.66F, -0.42F}, {0.08F, 0.36F, -0.52F}, 0.035F);
  });
  // The head is assembled from skull, paint, eyes and mouth instead of one face() call, so that
  // the dark slit and the seams can go between the skin and the eyes.
  f.skull(linen);
  Decals wraps = f.headPaint();
  wraps.stroke(rgb(0x3B3040), {{-0.36F, -0.03F}, {0.36F, 0}}, 0.2F)
      .stripe(seam, {{-0.5F, -0.12F}, {0.5F, -0.17F}}, 0.012F);
  wraps.stripe(seam, {{-0.5F, -0.28F}, {0.5F, -0.23F}}, 0.012F).stripe(seam, {{-0.5F, 0.16F}, {0.5F, 0.11F}}, 0.012F);
  f.eyes({.skin = linen, .iris = rgb(0x3CF0B4)});
  f.mouth({.skin = linen, .mouth = Face::Mouth::smirk});
  f.hair(gold, {.front = 30, .thickness = 0.045F, .grooves = 0});
  f.onHead([&] {
    // Half-width of the headcloth by height, with keys from the bottom edge of the first band to
    // the top edge of the last.
    const Curve width{{-0.42F, 0.44F}, {-0.24F, 0.54F}, {0.1F, 0.47F}, {0.3F, 0.34F}, {0.39F, 0.2F}};
    // Nine bands of 0.09 stack from -0.42 to 0.39. Each takes its widths from the curve at both of
    // its edges, so neighbours meet without a step. Even bands are blue, which puts blue at both
    // top and bottom. The wrap from 72 to 288 degrees leaves 144 degrees open for the face.
    for (int i = 0; i < 9; ++i) {
      const float y = -0.42F + 0.09F * i;
      f.wrap(i % 2 == 0 ? lapis : gold,
             {{0.1F, y}, {width.at(y), y}, {width.at(y + 0.09F), y + 0.09F}, {0.1F, y + 0.09F}}, 72, 288,
             {.scale = {1, 1, 0.9F}});
    }
    browCobra(f, Figure::scalp(0, 35, 0.06F));
    f.lock(lapis, Figure::scalp(0, -50, -0.02F), {0, -0.38F, 0.26F}, {0, -0.5F, 0.3F}, 0.045F);
  });
}

// The bobbed hair covers the sides of the head, so the face is made without ears.
void cleoNora(Figure& f) {
  f.dress(
      {.skin = tanSkin, .top = white, .sleeves = 0, .bottom = white, .legs = 0.4F, .shoes = gold, .soles = leather});
  f.skirt(white, 0.34F, 0.29F, gold);
  nileCollar(f, turquoise);
  f.belt(gold, red);
  f.on(Bone::hips, [&] {
    // The apron panel hangs from the belt and is tipped by 14 degrees to follow the flare of the
    // skirt.
    f.plate(turquoise, {{-0.04F, 0}, {0.04F, 0}, {0.075F, -0.27F}, {0, -0.33F}, {-0.075F, -0.27F}}, 0.02F,
            {{0, 0.68F, 0.215F}, {-14, 0, 0}});
  });
  f.cuffs(gold, 0.71F, 0.08F);
  f.cuffs(turquoise, 0.96F, 0.03F);
  f.face({.skin = tanSkin,
          .brows = noraHair,
          .mouth = Face::Mouth::smile,
          .lips = rgb(0xC92A45),
          .lashes = true,
          .ears = false,
          .nose = 0.85F});
  // The eye shadow is on a low layer so that it shows around the eye and not over it.
  f.headPaint().paired().layer(2).spot(turquoise, {0.16F, 0.02F}, {0.095F, 0.088F});
  f.hair(noraHair, {.front = 25, .thickness = 0.04F});
  f.bob(noraHair, 0.33F);
  f.onHead([&] {
    // A gold band near the ends of the hair, open for 120 degrees at the front to leave the face
    // clear.
    f.wrap(gold, {{0.4F, -0.3F}, {0.452F, -0.3F}, {0.452F, -0.24F}, {0.4F, -0.24F}}, 60, 300);
    f.ring(gold, 0.345F, 0.03F, {.at = {0, 0.22F, 0}, .scale = {1, 1.5F, 1}}, 18);
    browCobra(f, {0, 0.24F, 0.37F});
    // The horns run from height 0.36 to 0.7 and bow out to 0.3, enclosing the red disc, which
    // spans 0.415 to 0.665.
    f.paired([&] { f.lock(gold, {0.02F, 0.36F, 0}, {0.3F, 0.46F, 0}, {0.13F, 0.7F, 0}, 0.04F); });
    f.ball(red, {0, 0.54F, 0}, {0.125F, 0.125F, 0.05F}, 10);
  });
}

// The pack comes before the bedroll and rope, which are placed by hand to sit against it.
void tombNora(Figure& f) {
  constexpr Color khaki = rgb(0xE6C583);
  constexpr Color olive = rgb(0x6F8A3A);
  f.dress({.skin = tanSkin,
           .top = khaki,
           .sleeves = 0.55F,
           .bottom = olive,
           .baggy = 0.015F,
           .shoes = leather,
           .soles = black,
           .boots = true});
  f.front().dots(leather, {{0, 0.98F}, {0, 0.9F}, {0, 0.82F}}, 0.013F);
  f.belt(leather, gold);
  f.collar(red, 0.04F);
  f.backpack(olive, leather);
  f.on(Bone::chest, [&] {
    // The roll is turned as an upright cylinder and laid on its side by the 90 degree turn, so its
    // length of 0.5 runs across the back.
    f.turned(red, {{0, -0.25F}, {0.075F, -0.24F}, {0.075F, 0.24F}, {0, 0.25F}}, {{0, 0.7F, -0.27F}, {0, 0, 90}}, 8);
    f.ring(cream, 0.08F, 0.025F, {{0.19F, 0.9F, -0.25F}, {0, 0, 90}}, 10);
  });
  f.face({.skin = tanSkin, .brows = noraHair, .lashes = true, .ears = false, .nose = 0.85F});
  f.hair(noraHair, {.front = 28, .thickness = 0.02F});
  f.bob(noraHair, 0.24F, 0);
  f.onHead([&] {
    // Hat, band and lamp share one tilted frame, so changing this pose keeps them together.
    f.placed({.at = {0, 0.19F, -0.02F}, .turn = {-13, 0, 0}}, [&] {
      f.turned(
          cream,
          {{0, 0.02F}, {0.52F, -0.05F}, {0.53F, -0.02F}, {0.39F, 0.06F}, {0.35F, 0.22F}, {0.22F, 0.34F}, {0, 0.37F}},
          {}, 16);
      // The band lies just outside the crown: at height 0.13 it has radius 0.385 against about
      // 0.373. Its last point turns inward to 0.34, inside the crown, which closes the upper edge.
      f.turned(leather, {{0.405F, 0.05F}, {0.385F, 0.13F}, {0.34F, 0.135F}}, {}, 16);
      f.ball(leather, {0, 0.37F, 0}, 0.045F, 6);
      f.ring(gold, 0.07F, 0.025F, {{0, 0.16F, 0.39F}, {80, 0, 0}}, 10);
      // The lens has the same centre as the gold ring, so the two must move together; only the
      // lens glows.
      f.glowing([&] { f.ball(rgb(0xFFF7B8), {0, 0.16F, 0.39F}, {0.065F, 0.065F, 0.035F}); });
    });
  });
}

}  // namespace trevant::cast::looks
