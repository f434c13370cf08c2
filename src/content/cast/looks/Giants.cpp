/*
 * Builds the looks of the big men, with the gear they carry. The figure is dressed first, then
 * gets painted and modelled details on the body, and the head comes last. Gear on the back goes
 * through onBack, which gives it a slanted frame of its own, so an axe, staff or saw can be drawn
 * upright and level. The two looks with joeHair share that colour, and muscles shades its lines
 * from the skin it is given.
 */
#include "content/cast/looks/Looks.h"

namespace trevant::cast::looks {
namespace {

constexpr Color joeHair = rgb(0xF5B02E);
constexpr Color wood = rgb(0xB9793C);

void muscles(Figure& f, Color skin) {
  const Color line = shaded(skin, 0.76F);
  f.front()
      .paired()
      .stroke(line, {{0.01F, 0.96F}, {0.1F, 0.91F}, {0.22F, 0.95F}}, 0.018F)
      .stroke(line, {{0.01F, 0.83F}, {0.05F, 0.82F}, {0.1F, 0.83F}}, 0.014F);
}

/// Hangs what `shapes` draws aslant on the back.
void onBack(Figure& f, float slant, const Figure::Shapes& shapes) {
  // Puts the origin 0.06 off the surface of the back and turns about z, so x and y lie flat along
  // the back and negative z points away from the body. Parts meant to lie on top need a lower z.
  f.on(Bone::chest, [&] { f.placed({f.onTrunk(180, 0.92F, 0.06F), {0, 0, slant}}, shapes); });
}

}  // namespace

void barbarianJoe(Figure& f) {
  constexpr Color fur = rgb(0x7A4A2B);
  constexpr Color fleece = rgb(0xEADCC3);
  f.dress({.skin = peachSkin,
           .top = peachSkin,
           .sleeves = 0,
           .bottom = fur,
           .legs = 0.3F,
           .shoes = fur,
           .soles = black,
           .boots = true});
  muscles(f, peachSkin);
  for (Decals side : {f.front(), f.back()}) side.layer(3).stripe(leather, {{-0.24F, 1.1F}, {0.26F, 0.73F}}, 0.065F);
  f.skirt(fur, 0.47F, 0.33F, fleece);
  f.belt(black, gold);
  f.legBands(fleece, 0.3F, 0.06F, 0.046F);
  f.cuffs(leather, 0.73F, 0.11F);
  f.onArms([&] { f.ball(fleece, {0.01F, 1.08F, 0}, {0.14F, 0.1F, 0.14F}); });
  onBack(f, -48, [&] {
    f.rod(wood, {{0, -0.4F, 0}, {0, 0.62F, 0}}, 0.028F);
    // The plate is half of an axe head that starts at x 0; mirroring adds the other blade.
    f.paired([&] {
      f.plate(steel, {{0, 0.42F}, {0.16F, 0.32F}, {0.24F, 0.4F}, {0.25F, 0.54F}, {0.16F, 0.64F}, {0, 0.54F}}, 0.04F);
    });
    // The turn of -90 degrees about x points the dome away from the back. The gold ball at z -0.09
    // sits on its middle, 0.06 further out.
    f.turned(red, {{0.22F, 0}, {0.2F, 0.04F}, {0, 0.07F}}, {{0, -0.04F, -0.03F}, {-90, 0, 0}});
    f.ring(steel, 0.22F, 0.025F, {{0, -0.04F, -0.03F}, {90, 0, 0}});
    f.ball(gold, {0, -0.04F, -0.09F}, 0.06F);
  });
  f.face({.skin = peachSkin, .iris = rgb(0x2F8FE8), .brows = rgb(0xC97F14), .scowl = 1.2F, .nose = 1.5F});
  f.hair(joeHair, {.side = -10, .back = -58, .thickness = 0.025F, .jag = 10});
  f.beard(joeHair, 0.24F);
  f.onHead([&] {
    f.placed({.turn = {-12, 0, 0}}, [&] {
      f.turned(steel, {{0.385F, 0.12F}, {0.34F, 0.27F}, {0.2F, 0.4F}, {0.04F, 0.45F}, {0, 0.54F}}, {}, 16);
      f.ring(leather, 0.38F, 0.04F, {{0, 0.13F, 0}}, 16);
      f.paired([&] { f.lock(cream, {0.24F, 0.24F, 0}, {0.66F, 0.24F, 0}, {0.55F, 0.66F, 0.04F}, 0.089F); });
    });
  });
}

void johnBeach(Figure& f) {
  constexpr Color aqua = rgb(0x19BEE6);
  constexpr Color pink = rgb(0xFF6FA5);
  f.dress({.skin = tanSkin, .top = aqua, .bottom = red, .legs = 0.5F, .baggy = 0.02F, .shoes = tanSkin, .soles = gold});
  f.front()
      .shape(tanSkin, {{-0.13F, 1.14F}, {0.13F, 1.14F}, {0.06F, 0.72F}, {-0.06F, 0.72F}})
      .paired()
      .shape(white, star({0.22F, 0.98F}, 0.06F, 6));
  f.back().shape(gold, star({0, 0.97F}, 0.085F, 6)).paired().shape(white, star({0.19F, 0.9F}, 0.07F, 6));
  f.legBands(white, 0.39F, 0.03F, 0.038F);
  f.on(Bone::chest, [&] {
    // The ring, neck, head and tail are all on the chest bone, so the float moves as one piece
    // with the body.
    f.ring(pink, 0.31F, 0.088F, {.at = {0, 0.72F, 0}, .scale = {0.95F, 1, 1}}, 14);
    f.rod(pink, {{0, 0.74F, 0.36F}, {0, 0.84F, 0.46F}, {0, 0.98F, 0.45F}}, 0.055F, 0.045F);
    f.ball(pink, {0, 1.02F, 0.48F}, 0.078F);
    f.lock(gold, {0, 1.02F, 0.52F}, {0, 1.03F, 0.64F}, {0, 0.93F, 0.66F}, 0.04F);
    f.paired([&] { f.ball(black, {0.06F, 1.045F, 0.52F}, 0.017F, 5); });
    f.lock(pink, {0, 0.72F, -0.32F}, {0, 0.74F, -0.48F}, {0, 0.9F, -0.52F}, 0.07F);
  });
  f.face({.skin = tanSkin, .brows = rgb(0xC97F14), .nose = 1.5F});
  f.glasses(white, rgb(0xF0542B));
  f.hair(joeHair, {.back = -55, .jag = 9});
  f.fringe(joeHair, -44, 30, 4, 30, 30);
  f.onHead([&] {
    for (const float yaw : {100.0F, 140.0F, 180.0F, 220.0F, 260.0F}) {
      f.lock(joeHair, Figure::scalp(yaw, 40, -0.03F), Figure::scalp(yaw, -8, 0.08F), Figure::scalp(yaw, -32, 0.16F),
             0.11F);
    }
    f.lock(joeHair, Figure::scalp(0, -44, -0.02F), {0, -0.31F, 0.27F}, {0, -0.4F, 0.27F}, 0.055F);
  });
}

void chenShao(Figure& f) {
  constexpr Color saffron = rgb(0xFFA51F);
  constexpr Color maroon = rgb(0xA82434);
  f.dress({.skin = peachSkin,
           .top = saffron,
           .sleeves = 0.7F,
           .bottom = saffron,
           .legs = 0.7F,
           .baggy = 0.035F,
           .socks = white,
           .shoes = black});
  for (Decals side : {f.front(), f.back()}) side.stripe(maroon, {{0.2F, 1.12F}, {-0.24F, 0.74F}}, 0.13F);
  f.girdle(maroon, 0.65F, 0.75F, 0.022F);
  f.legBands(black, 0.23F, 0.02F, 0.006F);
  f.on(Bone::chest, [&] {
    // Beads follow the curve of the trunk, 14 degrees apart, and hang lowest in the middle: y is
    // 0.93 at i = 0 and 0.93 + 0.017 * 9 = 1.083 at both ends.
    for (int i = -3; i <= 3; ++i) f.ball(leather, f.onTrunk(14.0F * i, 0.93F + 0.017F * i * i, 0.03F), 0.042F, 6);
  });
  onBack(f, 40, [&] {
    f.rod(red, {{0, -0.62F, 0}, {0, 0.8F, 0}}, 0.026F);
    for (const float y : {-0.62F, 0.8F}) f.ball(gold, {0, y, 0}, 0.05F, 6);
    // A straw hat with a woven rim and crown, so that from behind it reads as a hat and not a plate.
    constexpr Color straw = rgb(0xF0D48A);
    // Shared by the hat and its rim, so they can't drift apart. The turn makes the peak point away
    // from the back.
    const Pose hat{{0, 0, -0.02F}, {-90, 0, 0}};
    f.turned(straw, {{0, 0}, {0.3F, 0}, {0.16F, 0.09F}, {0, 0.2F}}, hat);
    f.ring(shaded(straw, 0.72F), 0.3F, 0.022F, hat, 14);
    // The offset is added without being turned, so moving up the crown by 0.12 means -0.12 in z.
    // At that height the straw has a radius of about 0.116, and the ring of 0.12 fits closely
    // round it.
    f.ring(shaded(straw, 0.6F), 0.12F, 0.02F, {hat.at + Vec3(0, 0, -0.12F), hat.turn}, 12);
  });
  f.face({.skin = peachSkin, .brows = black, .scowl = -0.3F, .mouth = Face::Mouth::smile, .nose = 1.3F});
  f.hair(black, {.front = 58, .side = 34, .back = -12, .thickness = 0.014F});
  f.headband(maroon, 21, 0.02F);
  f.onHead([&] {
    f.ball(black, {0, 0.48F, -0.08F}, 0.12F, 10);
    f.ring(gold, 0.075F, 0.026F, {{0, 0.385F, -0.07F}}, 10);
    f.rod(gold, {{-0.2F, 0.46F, -0.08F}, {0.2F, 0.52F, -0.08F}}, 0.014F);
    f.lock(black, Figure::scalp(0, -43, -0.02F), {0, -0.32F, 0.28F}, {0, -0.44F, 0.3F}, 0.045F);
    // The tails of the headband are given to the hair bone, so they move with the hair and not
    // stiffly with the head.
    f.on(Bone::hair, [&] {
      f.paired([&] { f.lock(maroon, {0, 0.06F, -0.39F}, {0.1F, 0, -0.48F}, {0.16F, -0.26F, -0.44F}, 0.038F); });
    });
  });
}

void jakesaw(Figure& f) {
  constexpr Color brown = rgb(0x6B3A1E);
  constexpr Color check = rgb(0x7A1826);
  constexpr Color moss = rgb(0x2E9E5B);
  f.dress({.skin = peachSkin,
           .top = red,
           .sleeves = 0.7F,
           .gloves = rgb(0xF2C265),
           .bottom = denim,
           .shoes = wood,
           .soles = black,
           .boots = true});
  // The level stripes come first, while mirroring is off, because they span the full width. The
  // upright ones switch on mirroring and layer 2, and both settings still hold for the gold brace
  // after them.
  for (Decals side : {f.front(), f.back()}) {
    for (const float y : {0.8F, 0.91F, 1.02F}) side.layer(1).stripe(check, {{-0.48F, y}, {0.48F, y}}, 0.04F);
    for (const float x : {0.05F, 0.28F}) side.paired().layer(2).stripe(check, {{x, 0.72F}, {x, 1.12F}}, 0.04F);
    side.stripe(gold, {{0.16F, 0.7F}, {0.17F, 1.14F}}, 0.05F);
  }
  f.cuffs(check, 0.98F, 0.04F, 0.016F);
  f.cuffs(white, 0.77F, 0.04F, 0.03F);
  f.belt(black, steel);
  onBack(f, 28, [&] {
    constexpr int teeth = 10;
    // The outline starts with the straight upper edge, from right to left. The loop then adds the
    // teeth from left to right, so the edge closes without crossing itself.
    Points blade{{0.52F, 0.07F}, {-0.52F, 0.07F}};
    for (int i = 0; i <= 2 * teeth; ++i) {
      // The cast keeps the fraction. With ten teeth, i runs from 0 to 20 and x from -0.52 to 0.52
      // in steps of 0.052.
      const float x = 0.52F * (static_cast<float>(i) / teeth - 1);
      // Odd steps are the tips of the teeth, even ones the gaps between them. The x * x term
      // raises the ends by 0.068, which gives the blade a belly in the middle.
      blade.emplace_back(x, (i % 2 == 0 ? -0.09F : -0.16F) + x * x * 0.25F);
    }
    f.plate(steel, blade, 0.025F);
    // The grips stand at 0.54, and their radius of 0.036 reaches back over the end of the blade at
    // 0.52.
    f.paired([&] { f.rod(wood, {{0.54F, -0.06F, 0}, {0.54F, 0.26F, 0}}, 0.036F); });
  });
  f.face({.skin = peachSkin, .iris = rgb(0x4F7FB8), .brows = brown, .scowl = 0.3F, .nose = 1.6F});
  f.hair(brown, {.side = -8, .thickness = 0.02F, .jag = 6});
  f.beard(brown, 0.16F);
  f.onHead([&] {
    f.placed({.turn = {-16, 0, 0}}, [&] {
      f.turned(moss, {{0.36F, 0.16F}, {0.33F, 0.34F}, {0.2F, 0.48F}, {0, 0.52F}}, {}, 16);
      // Stretching the ring 1.8 times in height turns a round cord into the broad fold of a
      // knitted cap.
      f.ring(shaded(moss, 0.8F), 0.355F, 0.045F, {.at = {0, 0.16F, 0}, .scale = {1, 1.8F, 1}}, 16);
      f.ball(cream, {0, 0.57F, 0}, 0.09F);
    });
  });
}

}  // namespace trevant::cast::looks
