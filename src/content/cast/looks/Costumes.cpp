/*
 * Builds animal costumes for Zoey, Shao and Paulo from a shared suit and hood. A look calls
 * furSuit for the body, then face for the wearer, then animalHood, and adds its own ears, markings
 * and tail. The wearer's ears are switched off in face because the hood covers the sides of the
 * head. Tails hang from the tail bone, apart from the rest of the body.
 */
#include "content/cast/looks/Looks.h"

namespace trevant::cast::looks {
namespace {

// Serves both as the thickness of the hood and as the lift of the paint on it. The two must stay
// equal, or the animal's eyes and the tiger's stripes would sink into the hood or float above it.
constexpr float hoodThickness = 0.06F;

void furSuit(Figure& f, Color skin, Color fur, Color belly, Color paws) {
  f.dress({.skin = skin,
           .top = fur,
           .sleeves = 1,
           .gloves = paws,
           .bottom = fur,
           .baggy = 0.018F,
           .shoes = paws,
           .soles = belly});
  // The width follows the chest of the figure's build, so the belly patch keeps its proportion on
  // broad and narrow bodies.
  f.front().spot(belly, {0, 0.89F}, {f.build.chest * 0.62F, 0.18F});
}

/// A hood that leaves the face free, with the animal's own eyes and snout above it.
void animalHood(Figure& f, Color fur, Color muzzle) {
  f.hair(fur, {.front = 33, .side = -52, .back = -75, .thickness = hoodThickness, .grooves = 0});
  f.headPaint(0, hoodThickness)
      .paired()
      .spot(black, {0.24F, 0.36F}, {0.05F, 0.036F})
      .spot(white, {0.225F, 0.372F}, Vec2(0.012F));
  f.onHead([&] {
    f.paired([&] { f.ball(muzzle, Figure::scalp(-11, 38, 0.07F), {0.085F, 0.06F, 0.08F}); });
    f.ball(black, Figure::scalp(0, 42, 0.135F), {0.05F, 0.036F, 0.04F});
  });
}

void roundEars(Figure& f, Color fur, Color inside, float lift) {
  f.onHead([&] {
    f.paired([&] {
      const Vec3 ear = Figure::scalp(-78, 50, lift);
      f.ball(fur, ear, {0.125F, 0.125F, 0.06F}, 10);
      // The inner ball has to stand out in front of the fur. Its front is at 0.035 + 0.035 = 0.07,
      // just past the outer ball's half depth of 0.06.
      f.ball(inside, ear + Vec3(0, 0, 0.035F), {0.075F, 0.075F, 0.035F});
    });
  });
}

}  // namespace

void foxyZoey(Figure& f) {
  constexpr Color rust = rgb(0xFF7020);
  constexpr Color socks = rgb(0x4A2C2A);
  furSuit(f, brownSkin, rust, cream, socks);
  f.collar(cream, 0.05F);
  f.face({.skin = brownSkin, .iris = rgb(0x8A4A1C), .lashes = true, .ears = false});
  animalHood(f, rust, cream);
  f.onHead([&] {
    f.paired([&] {
      f.lock(rust, {0.19F, 0.22F, 0}, {0.31F, 0.45F, 0}, {0.36F, 0.74F, 0}, 0.135F);
      f.lock(cream, {0.23F, 0.32F, 0.075F}, {0.31F, 0.47F, 0.09F}, {0.34F, 0.64F, 0.04F}, 0.068F);
      f.lock(cream, Figure::scalp(-70, -4), {0.43F, -0.14F, 0.12F}, {0.53F, -0.24F, 0.1F}, 0.085F);
      f.lock(cream, Figure::scalp(-66, -22), {0.36F, -0.25F, 0.13F}, {0.4F, -0.38F, 0.12F}, 0.075F);
    });
  });
  f.on(Bone::tail, [&] {
    f.lock(rust, {0, 0.64F, -0.12F}, {0, 0.5F, -0.6F}, {0, 1.02F, -0.72F}, 0.17F);
    // Starts partway up the rust lock and ends above it, at y 1.14 against 1.02, so the tip of the
    // tail is cream.
    f.lock(cream, {0, 0.76F, -0.63F}, {0, 0.92F, -0.72F}, {0, 1.14F, -0.7F}, 0.115F);
  });
}

void tigerShao(Figure& f) {
  constexpr Color orange = rgb(0xFF9A1C);
  furSuit(f, peachSkin, orange, white, white);
  for (const float y : {0.82F, 0.93F, 1.04F}) {
    f.back().stroke(black, {{-0.26F, y - 0.03F}, {0, y + 0.015F}, {0.26F, y - 0.03F}}, 0.05F);
    f.front().paired().stroke(black, {{0.2F, y - 0.02F}, {0.46F, y + 0.01F}}, 0.05F);
  }
  for (const float y : {0.76F, 0.94F}) f.cuffs(black, y, 0.035F, 0.021F);
  for (const float y : {0.28F, 0.46F}) f.legBands(black, y, 0.035F, 0.028F);
  f.belt(red, gold);
  f.face({.skin = peachSkin, .brows = black, .scowl = 1, .ears = false, .nose = 1.3F});
  f.headPaint()
      .paired()
      .layer(2)
      .stroke(black, {{0.2F, -0.13F}, {0.33F, -0.11F}}, 0.022F)
      .stroke(black, {{0.21F, -0.18F}, {0.33F, -0.18F}}, 0.022F);
  animalHood(f, orange, white);
  for (const float y : {-0.2F, -0.04F, 0.12F, 0.28F}) {
    f.headPaint(180, hoodThickness).stroke(black, {{-0.42F, y - 0.05F}, {0, y + 0.02F}, {0.42F, y - 0.05F}}, 0.07F);
  }
  roundEars(f, orange, white, 0.1F);
  f.on(Bone::tail, [&] {
    const std::vector<Vec3> spine{
        {0, 0.64F, -0.18F}, {0, 0.55F, -0.4F}, {0, 0.6F, -0.56F}, {0, 0.74F, -0.66F}, {0, 0.88F, -0.66F}};
    f.rod(orange, spine, 0.05F);
    // The balls reuse the points of the rod and stand out by 0.058 - 0.05 = 0.008 as dark rings.
    // Point 0 is skipped because it is the root at the body.
    for (std::size_t i = 1; i < spine.size(); ++i) f.ball(black, spine[i], 0.058F, 6);
  });
}

void lionPaulo(Figure& f) {
  constexpr Color tawny = rgb(0xF7BE4B);
  constexpr Color mane = rgb(0xC4561B);
  furSuit(f, tanSkin, tawny, cream, rgb(0xE09A30));
  f.face({.skin = tanSkin, .ears = false});
  animalHood(f, tawny, cream);
  f.onHead([&] {
    constexpr int locks = 12;
    for (int i = 0; i < locks; ++i) {
      // Turning about z sets the locks round the face like the hours on a clock, 30 degrees apart.
      f.placed({.turn = {0, 0, 360.0F * i / locks}}, [&] {
        f.lock(mane, {0, 0.26F, 0}, {0, 0.48F, 0.04F}, {0.05F, 0.68F, -0.08F}, 0.15F);
        // The even steps add a darker lock further back, so this second layer has half as many, 60
        // degrees apart.
        if (i % 2 == 0)
          f.lock(shaded(mane, 0.85F), {0, 0.1F, -0.3F}, {0.05F, 0.34F, -0.34F}, {0.14F, 0.5F, -0.36F}, 0.17F);
      });
    }
    f.ball(mane, {0, 0, -0.16F}, {0.42F, 0.42F, 0.33F}, 12);
    // Moves the ears forward by 0.1 to bring them out of the mane.
    f.placed({.at = {0, 0, 0.1F}}, [&] {
      f.paired([&] { f.ball(tawny, Figure::scalp(-80, 48, 0.11F), {0.1F, 0.1F, 0.06F}); });
    });
  });
  f.on(Bone::tail, [&] {
    f.rod(tawny, {{0, 0.64F, -0.14F}, {0, 0.52F, -0.36F}, {0, 0.58F, -0.54F}, {0, 0.72F, -0.6F}}, 0.032F);
    f.lock(mane, {0, 0.68F, -0.59F}, {0, 0.8F, -0.63F}, {0, 0.94F, -0.58F}, 0.08F);
  });
}

}  // namespace trevant::cast::looks
