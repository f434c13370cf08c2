/*
 * Builds the robots, a one-piece-suited alien and a demon. The robots share tinBody and tinHead,
 * then paint a face with display on the flat screen that tinHead has put in place; both take the
 * screen's depth from screenZ. The alien and the demon are dressed and given a head of their own
 * instead. Decals keep their bone, layer, glow and mirroring from one call to the next, so the
 * order of the calls in a chain decides what a shape gets.
 */
#include "content/cast/looks/Looks.h"

namespace trevant::cast::looks {
namespace {

constexpr Color screen = rgb(0x16233F);
constexpr float screenZ = 0.322F;

/// A tin body with ribbed limbs, a dial in front and a wind-up key behind.
void tinBody(Figure& f, Color tin, Color trim, Color light) {
  const Color hose = rgb(0x66708A);
  f.dress({.skin = hose,
           .top = tin,
           .sleeves = 0,
           .gloves = trim,
           .bottom = hose,
           .legs = 0.1F,
           .shoes = tin,
           .soles = trim,
           .boots = true});
  for (const float y : {0.78F, 0.87F, 0.96F}) f.cuffs(steel, y, 0.03F, 0.012F);
  for (const float y : {0.38F, 0.47F}) f.legBands(steel, y, 0.03F, 0.012F);
  f.onArms([&] { f.ball(trim, {0.01F, 1.05F, 0}, 0.1F); });
  f.on(Bone::chest, [&] {
    f.block(tin, {0.48F, 0.4F, 0.42F}, {{0, 0.92F, 0}}, 0.2F);
    f.block(screen, {0.28F, 0.15F, 0.04F}, {{0, 0.88F, 0.205F}});
    f.glowing([&] {
      // The middle light is the gold one. The comparison with 0 is exact because x comes straight
      // from the literals in the list.
      for (const float x : {-0.08F, 0.0F, 0.08F})
        f.ball(x == 0 ? gold : light, {x, 0.88F, 0.225F}, {0.028F, 0.028F, 0.012F}, 6);
    });
    // Starts at z -0.2, just inside the back of the chest block at -0.21, so the key's shaft joins
    // it without a gap.
    f.rod(gold, {{0, 0.92F, -0.2F}, {0, 0.92F, -0.34F}}, 0.03F);
    f.paired([&] { f.ring(gold, 0.07F, 0.028F, {{0.09F, 0.92F, -0.36F}, {60, 0, 0}}, 10); });
  });
}

void tinHead(Figure& f, Color tin, Color trim, float rounding) {
  f.onHead([&] {
    f.block(tin, {0.72F, 0.62F, 0.6F}, {}, rounding);
    // The box is 0.1 deep, so setting it back by 0.05 puts its front exactly at screenZ. That is
    // 0.022 in front of the head block, whose face is at 0.3.
    f.model.paint(screen).bevelBox({0.56F, 0.42F, 0.1F}, 0.045F, {{0, -0.01F, screenZ - 0.05F}});
    f.paired([&] {
      f.turned(trim, {{0.13F, 0}, {0.12F, 0.07F}, {0.05F, 0.09F}, {0, 0.14F}}, {{0.34F, 0, 0}, {0, 0, -90}}, 10);
    });
    for (const float y : {-0.1F, 0.0F, 0.1F}) f.block(screen, {0.34F, 0.04F, 0.03F}, {{0, y, -0.3F}});
  });
}

/// What the robot's screen shows.
Decals display(Figure& f) {
  // Maps flat decal points onto the screen rather than onto a round head. The position is worked
  // out from the head's centre outside onHead, so the depth has to be multiplied by the head's
  // scale here. The x axis is flipped: a point at x 0.13 lands at -0.13.
  Decals pixels(f.model, Bone::eyes, [](Vec2 point, float lift) {
    return Figure::headCentre + Vec3(-point.x, point.y, screenZ * Figure::headScale.z + lift);
  });
  return pixels.glow(1);
}

void aerial(Figure& f, Color stalk, Color bulb, Vec3 root, Vec3 tip) {
  // Pulling x in by 15 percent bends the stalk. With a root at x 0.36 and a tip at 0.48, the point
  // at 0.6 of the way is 0.432 and becomes 0.367, so the stalk rises first and then leans out.
  f.rod(stalk, {root, blend(root, tip, 0.6F) * Vec3(0.85F, 1, 1), tip}, 0.022F, 0.014F);
  f.glowing([&] { f.ball(bulb, tip, 0.062F); });
}

}  // namespace

void mrRoboto(Figure& f) {
  constexpr Color tin = rgb(0x6FB8EE);
  constexpr Color cyan = rgb(0x62F5FF);
  tinBody(f, tin, red, cyan);
  tinHead(f, tin, red, 0.14F);
  Decals face = display(f);
  // The eyes are painted on the eye bone that display sets. Switching to the head bone at the end
  // keeps the mouth from moving with them, while mirroring stays on, so the mouth is listed from
  // the middle line outwards.
  face.paired().spot(cyan, {0.13F, 0.05F}, {0.06F, 0.08F}).spot(white, {0.145F, 0.08F}, Vec2(0.02F)).on(Bone::head);
  face.stroke(white, {{0, -0.09F}, {0.06F, -0.12F}, {0.13F, -0.125F}, {0.19F, -0.08F}}, 0.06F);
  f.on(Bone::chest, [&] {
    // The lock runs to x -0.02, past the middle, so the two mirrored halves of the bow overlap at
    // the knot.
    f.paired([&] { f.lock(red, {0.14F, 1.06F, 0.22F}, {0.07F, 1.07F, 0.22F}, {-0.02F, 1.06F, 0.22F}, 0.055F); });
  });
  f.onHead([&] {
    f.placed({{0.1F, 0.3F, 0}, {0, 0, -10}}, [&] {
      f.turned(black, {{0, 0}, {0.25F, 0}, {0.25F, 0.03F}, {0.15F, 0.04F}, {0.17F, 0.28F}, {0, 0.28F}});
      f.turned(red, {{0.16F, 0.04F}, {0.165F, 0.11F}, {0.14F, 0.112F}});
    });
    aerial(f, steel, gold, {-0.22F, 0.3F, 0}, {-0.3F, 0.56F, 0});
  });
}

void mrsRoboto(Figure& f) {
  constexpr Color tin = rgb(0xFF8FC2);
  constexpr Color glow = rgb(0xFFB8EC);
  tinBody(f, tin, white, glow);
  f.skirt(rgb(0xB45CF0), 0.44F, 0.37F, white);
  tinHead(f, tin, white, 0.24F);
  Decals face = display(f);
  face.paired()
      .spot(glow, {0.125F, 0.03F}, {0.06F, 0.075F})
      .stroke(glow, {{0.15F, 0.08F}, {0.19F, 0.09F}, {0.23F, 0.13F}}, 0.025F);
  face.spot(white, {0.14F, 0.06F}, Vec2(0.02F)).on(Bone::head);
  face.shape(rgb(0xFF4068), {{0, -0.1F}, {0.03F, -0.08F}, {0.075F, -0.11F}, {0.035F, -0.15F}, {0, -0.155F}});
  f.on(Bone::chest, [&] {
    // The square of i lets the string of beads sag: the middle one is at y 1.02 and the outer
    // ones, at i = -3 and 3, at 1.11.
    for (int i = -3; i <= 3; ++i) f.ball(white, {0.055F * i, 1.02F + 0.01F * i * i, 0.22F}, 0.03F, 6);
  });
  f.onHead([&] {
    for (const float z : {-0.16F, 0.0F, 0.16F}) {
      f.turned(gold, {{0, -0.22F}, {0.08F, -0.2F}, {0.085F, 0.2F}, {0, 0.22F}}, {{0, 0.35F, z}, {0, 0, 90}}, 8);
    }
    f.paired([&] { aerial(f, steel, rgb(0xFF4068), {0.36F, 0.1F, 0}, {0.48F, 0.46F, 0}); });
  });
}

void blackOBot(Figure& f) {
  constexpr Color armour = rgb(0x3A3A4E);
  constexpr Color ember = rgb(0xFF3B2E);
  tinBody(f, armour, gold, ember);
  tinHead(f, armour, gold, 0.1F);
  Decals face = display(f);
  face.paired().shape(ember, {{0.03F, 0.02F}, {0.23F, 0.12F}, {0.21F, 0}, {0.08F, -0.035F}}).on(Bone::head);
  // Starting at half of the 0.05 step keeps the spacing even across the middle once the bars are
  // mirrored.
  for (const float x : {0.025F, 0.075F, 0.125F}) face.stripe(ember, {{x, -0.1F}, {x, -0.16F}}, 0.024F);
  f.onArms([&] { f.block(armour, {0.24F, 0.1F, 0.26F}, {{0.05F, 1.13F, 0}, {0, 0, -20}}); });
  f.onHead([&] {
    f.paired([&] { f.plate(gold, {{0.3F, 0.08F}, {0.44F, 0.12F}, {0.52F, 0.6F}, {0.33F, 0.32F}}, 0.07F); });
    f.glowing([&] {
      // The quarter turn about y makes the outline run from front to back, as a fin over the head.
      f.plate(ember, {{-0.28F, 0.28F}, {0.26F, 0.28F}, {0.34F, 0.5F}, {-0.1F, 0.41F}}, 0.06F, {.turn = {0, 90, 0}});
    });
  });
}

void it(Figure& f) {
  constexpr Color green = rgb(0x86E04A);
  constexpr Color suit = rgb(0xEDE9FF);
  constexpr Color violet = rgb(0x8A4DF0);
  f.dress({.skin = green, .top = suit, .sleeves = 1, .bottom = suit, .shoes = violet, .soles = gold, .boots = true});
  f.belt(violet, gold);
  f.collar(violet, 0.06F);
  f.cuffs(violet, 0.7F, 0.06F, 0.03F);
  f.front().spot(gold, {0, 0.92F}, Vec2(0.06F)).stroke(violet, {{-0.11F, 0.88F}, {0.11F, 0.96F}}, 0.026F);
  f.on(Bone::chest, [&] {
    f.paired([&] { f.glowing([&] { f.ball(rgb(0x4DE8FF), {0.085F, 0.9F, -0.24F}, {0.085F, 0.18F, 0.085F}); }); });
    f.block(violet, {0.36F, 0.06F, 0.2F}, {{0, 0.9F, -0.235F}});
  });
  const Face face{.skin = green, .iris = violet};
  f.skull(green);
  f.eyes(face);
  f.mouth(face);
  // Paints a third eye from the outside in, and a later spot covers the earlier ones. Glow is on
  // for the white and the iris and goes back to 0 so that the pupil stays dark.
  f.headPaint()
      .spot(black, {0, 0.167F}, {0.076F, 0.07F})
      .glow(0.5F)
      .spot(white, {0, 0.16F}, {0.07F, 0.064F})
      .spot(violet, {0, 0.155F}, Vec2(0.045F))
      .glow(0)
      .spot(black, {0, 0.155F}, Vec2(0.026F));
  f.headPaint(180).dots(shaded(green, 0.75F), {{0, 0.2F}, {0.17F, 0.08F}, {-0.14F, 0.04F}, {0.03F, -0.08F}}, 0.055F);
  f.onHead([&] {
    f.paired([&] {
      aerial(f, green, rgb(0xFF5CC8), Figure::scalp(-90, 64, -0.02F), {0.3F, 0.66F, 0.03F});
      for (const float rise : {-0.12F, 0.0F, 0.12F}) {
        // Spreads the three feelers like a fan. For a rise of 0.12 the tip is at x 0.5 and y 0.16,
        // while the middle one reaches x 0.56 at y -0.02.
        f.lock(rgb(0xFF5CC8), {0.32F, -0.04F, 0}, {0.44F, rise * 0.6F - 0.04F, 0},
               {0.56F - std::abs(rise) / 2, rise * 1.5F - 0.02F, -0.05F}, 0.042F);
      }
    });
  });
}

void demon(Figure& f) {
  constexpr Color hide = rgb(0xF2453A);
  constexpr Color plum = rgb(0x54206E);
  f.dress({.skin = hide,
           .top = hide,
           .sleeves = 0,
           .bottom = plum,
           .legs = 0.7F,
           .baggy = 0.025F,
           .shoes = black,
           .soles = black});
  f.front().spot(rgb(0xFF9A62), {0, 0.9F}, {0.12F, 0.15F});
  f.belt(black, gold);
  f.cuffs(gold, 0.71F, 0.06F);
  f.face({.skin = hide, .iris = gold, .brows = black, .scowl = 1.3F, .ears = false, .nose = 0.8F});
  // Puts the fangs on the mouth bone so that they move with it, and on a high layer so that they
  // show over the mouth.
  f.headPaint()
      .on(Bone::mouth)
      .layer(8)
      .paired()
      .glow(0.4F)
      .shape(white, {{0.045F, -0.17F}, {0.085F, -0.165F}, {0.066F, -0.225F}});
  f.hair(black, {.front = 44, .side = 20, .back = -30, .thickness = 0.02F, .jag = 10});
  f.onHead([&] {
    f.paired([&] {
      f.lock(cream, Figure::scalp(-52, 42, -0.05F), {0.46F, 0.36F, 0.16F}, {0.3F, 0.68F, 0.1F}, 0.085F);
      f.lock(hide, {0.3F, -0.06F, 0}, {0.44F, -0.04F, -0.02F}, {0.6F, 0.1F, -0.08F}, 0.07F);
    });
  });
  f.on(Bone::chest, [&] {
    // The first three points are the upper edge of the wing. The plum rod below repeats them as
    // its bone, so they have to be changed in both places.
    const Points wing{{0, 0},          {0.26F, 0.3F},   {0.62F, 0.14F}, {0.5F, 0.05F}, {0.48F, -0.14F},
                      {0.35F, -0.06F}, {0.26F, -0.24F}, {0.16F, -0.1F}, {0, -0.14F}};
    f.paired([&] {
      f.placed({{0.05F, 0.98F, -0.18F}, {0, 24, 0}}, [&] {
        f.plate(rgb(0x8A35B0), wing, 0.02F);
        f.rod(plum, {{0, 0, 0}, {0.26F, 0.3F, 0}, {0.62F, 0.14F, 0}}, 0.034F, 0.014F);
      });
    });
  });
  f.on(Bone::tail, [&] {
    f.rod(hide, {{0, 0.64F, -0.14F}, {0, 0.48F, -0.36F}, {0, 0.52F, -0.55F}, {0, 0.66F, -0.62F}}, 0.035F, 0.02F);
    // The notch in the arrowhead is at y 0.62 + 0.03 = 0.65, just below the end of the tail at
    // 0.66, so the two stay joined.
    f.plate(black, {{-0.09F, 0}, {0, 0.03F}, {0.09F, 0}, {0, 0.19F}}, 0.035F, {{0, 0.62F, -0.62F}});
  });
}

}  // namespace trevant::cast::looks
