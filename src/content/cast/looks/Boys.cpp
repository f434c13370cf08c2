/*
 * Turns a Figure into one of several outfits for Roy, Darryl or Paulo. Each public function takes
 * the figure by reference, adds to it and returns nothing, so the figure itself carries the result
 * from step to step. They start with dress for skin, clothes and shoes, go on to bands, collars
 * and painted decals, and finish with the head. The ginger hair colour, the two faces and
 * openJacket serve more than one look, so a change to them shows in several outfits.
 */
#include "content/cast/looks/Looks.h"

namespace trevant::cast::looks {
namespace {

constexpr Color ginger = rgb(0xF2701D);
constexpr Color blackHair = rgb(0x33262B);
// The other two Roy looks copy just the iris and brows from here, so a change to the freckles
// reaches roy alone.
constexpr Face royFace{.skin = fairSkin, .iris = rgb(0x2E9E5B), .brows = rgb(0xB84A12), .freckles = true};
constexpr Face darrylFace{.skin = darkSkin, .brows = rgb(0x21161A), .nose = 1.25F};

/// A wave of hair that rises over the forehead.
void quiff(Figure& f, Color color, float size) {
  f.onHead([&] {
    for (const float yaw : {-34.0F, -12.0F, 12.0F, 34.0F}) {
      // The wave is highest near the middle and falls off to the sides. With size 0.13, a lock at
      // yaw 12 gets 0.13 * (1 - 12 / 90) = 0.113 and one at yaw 34 gets 0.081.
      const float height = size * (1 - std::abs(yaw) / 90);
      // The negative lift sinks the root into the head, so no gap opens under the lock. The tip is
      // shifted by 50 degrees the same way for both sides, which makes the wave sweep across
      // instead of parting.
      f.lock(color, Figure::scalp(yaw, 30, -0.03F), Figure::scalp(yaw, 42, 0.1F + height),
             Figure::scalp(yaw + 50, 74, 0.06F + height), 0.085F + size * 0.15F);
    }
  });
}

// Covers the back of the head with two overlapping rows of tufts centred on yaw 180. The upper row
// ends at pitch 18 with a lift of 0.15, so it hangs over the roots of the lower row, which start
// at pitch 14.
void napeTufts(Figure& f, Color color) {
  f.onHead([&] {
    for (const float yaw : {140.0F, 180.0F, 220.0F}) {
      f.lock(color, Figure::scalp(yaw, 62, -0.03F), Figure::scalp(yaw, 36, 0.06F), Figure::scalp(yaw, 18, 0.15F), 0.1F);
      f.lock(color, Figure::scalp(yaw, 14, -0.03F), Figure::scalp(yaw, -12, 0.05F), Figure::scalp(yaw, -30, 0.1F),
             0.09F);
    }
  });
}

/// The shirt that shows in an open jacket.
Decals openJacket(Figure& f, Color shirt, Color lapel) {
  Decals front = f.front();
  front.shape(shirt, {{-0.11F, 1.13F}, {0.11F, 1.13F}, {0.06F, 0.7F}, {-0.06F, 0.7F}});
  // Mirroring stays on in the Decals object until it is switched off. It is reset here so that a
  // caller who goes on painting, as punkDarryl does with its studs, starts from a plain front.
  front.paired().stroke(lapel, {{0.14F, 1.14F}, {0.11F, 1}, {0.06F, 0.8F}}, 0.06F).paired(false);
  return front;
}

}  // namespace

void roy(Figure& f) {
  constexpr Color teal = rgb(0x12BFB0);
  f.dress({.skin = fairSkin, .top = teal, .sleeves = 1, .bottom = rgb(0x2F4B9E), .baggy = 0.012F, .shoes = red});
  f.girdle(shaded(teal, 0.75F), 0.66F, 0.72F, 0.018F);
  f.cuffs(white, 0.69F, 0.045F, 0.024F);
  f.collar(white, 0.055F);
  f.front()
      .shape(shaded(teal, 0.8F), {{-0.08F, 0.87F}, {0.08F, 0.87F}, {0.12F, 0.75F}, {-0.12F, 0.75F}})
      .paired()
      .stripe(white, {{0.04F, 1.1F}, {0.045F, 0.95F}}, 0.016F);
  f.backpack(rgb(0xFFC21F), rgb(0xF2701D));
  f.face(royFace);
  f.hair(ginger, {.jag = 5});
  quiff(f, ginger, 0.13F);
  napeTufts(f, ginger);
}

void coolRoy(Figure& f) {
  f.dress({.skin = fairSkin, .top = black, .sleeves = 1, .bottom = rgb(0x74A9E8), .shoes = black, .soles = leather});
  openJacket(f, white, rgb(0x55546B));
  f.belt(leather, steel);
  f.legBands(rgb(0xD5E6FA), 0.2F, 0.06F, 0.026F);
  // Angles count from the front, so 70 to 290 is an arc of 220 degrees centred on the back. The
  // collar stands up behind the neck and stays open in front.
  f.on(Bone::chest, [&] { f.wrap(black, {{0.14F, 1.1F}, {0.18F, 1.1F}, {0.27F, 1.25F}, {0.24F, 1.24F}}, 70, 290); });
  f.back().shape(red, star({0, 0.93F}, 0.16F)).shape(gold, star({0, 0.93F}, 0.1F));
  f.face({.skin = fairSkin, .iris = royFace.iris, .brows = royFace.brows, .mouth = Face::Mouth::smirk});
  f.glasses(gold, rgb(0x1B1838));
  f.hair(ginger, {.side = -12});
  f.onHead([&] {
    for (const float x : {-0.13F, 0.0F, 0.13F}) {
      // Subtracting the distance from the middle puts the centre lock highest and furthest
      // forward: its middle point is at y 0.66, that of its neighbours at 0.53.
      f.lock(ginger, {x, 0.26F, 0.52F - std::abs(x)}, {x * 1.4F, 0.66F - std::abs(x), 0.26F}, {x, 0.22F, -0.36F},
             0.14F);
    }
  });
}

void tangoRoy(Figure& f) {
  constexpr Color wine = rgb(0xB81842);
  constexpr Color slate = rgb(0x3B3F5C);
  f.dress({.skin = fairSkin,
           .top = slate,
           .sleeves = 1,
           .sleeveColor = wine,
           .bottom = slate,
           .shoes = white,
           .soles = black});
  f.front().shape(wine, {{-0.12F, 1.13F}, {0.12F, 1.13F}, {0, 0.88F}}).dots(gold, {{0, 0.85F}, {0, 0.79F}}, 0.016F);
  f.back()
      .paired()
      .stripe(steel, {{0.04F, 1.1F}, {0.04F, 0.74F}}, 0.008F)
      .stripe(steel, {{0.13F, 1.1F}, {0.13F, 0.74F}}, 0.008F);
  f.girdle(wine, 0.67F, 0.75F, 0.018F);
  f.cuffs(white, 0.69F, 0.04F, 0.025F);
  f.collar(white, 0.04F);
  f.on(Bone::cape, [&] {
    f.lock(white, {0.08F, 1.14F, -0.14F}, {0.12F, 1.05F, -0.28F}, {0.12F, 0.7F, -0.24F}, 0.05F);
  });
  f.face({.skin = fairSkin, .iris = royFace.iris, .brows = royFace.brows, .scowl = 0.6F, .mouth = Face::Mouth::smirk});
  f.hair(ginger, {.side = -10, .thickness = 0.025F});
  f.onHead([&] {
    // The hat and its band share this pose and tilt together. The stem, ball and ring further down
    // are placed straight on the head, so they stay put when the hat is moved.
    f.placed({.at = {0, 0.21F, 0}, .turn = {-6, 0, -10}}, [&] {
      f.turned(slate, {{0, 0}, {0.53F, 0}, {0.56F, 0.05F}, {0.34F, 0.04F}, {0.3F, 0.27F}, {0.22F, 0.32F}, {0, 0.27F}},
               {}, 16);
      // The band has to lie just outside the crown. At height 0.13 the crown has a radius of about
      // 0.324 and the band 0.337; the last point drops to 0.3, inside the crown, and so closes the
      // upper edge.
      f.turned(wine, {{0.352F, 0.04F}, {0.337F, 0.13F}, {0.3F, 0.135F}}, {}, 16);
    });
    f.rod(rgb(0x2E9E4B), {{-0.16F, -0.2F, 0.31F}, {0, -0.19F, 0.325F}, {0.24F, -0.15F, 0.32F}}, 0.011F);
    f.ball(red, {0.28F, -0.14F, 0.32F}, 0.065F);
    f.ring(wine, 0.03F, 0.014F, {.at = {0.29F, -0.135F, 0.37F}, .turn = {90, 15, 0}}, 8);
  });
}

void darryl(Figure& f) {
  constexpr Color orange = rgb(0xFF8A1E);
  constexpr Color violet = rgb(0x6A3BD1);
  f.dress({.skin = darkSkin,
           .top = orange,
           .sleeves = 0,
           .bottom = violet,
           .legs = 0.5F,
           .baggy = 0.035F,
           .shoes = white,
           .soles = orange});
  f.legBands(white, 0.22F, 0.1F, 0.008F);
  f.legBands(orange, 0.39F, 0.03F, 0.052F);
  f.cuffs(white, 0.7F);
  f.collar(violet, 0.025F);
  for (Decals side : {f.front(), f.back()}) {
    side.spot(white, {0, 0.91F}, {0.125F, 0.125F}).stripe(violet, {{-0.06F, 0.97F}, {0.04F, 0.97F}}, 0.036F);
    side.stripe(violet, {{0.045F, 0.985F}, {-0.02F, 0.83F}}, 0.04F);
  }
  f.face(darrylFace);
  f.hair(blackHair, {.front = 36, .side = 14, .back = -36, .thickness = 0.014F});
  f.onHead([&] {
    f.ball(blackHair, {0, 0.28F, -0.03F}, {0.3F, 0.2F, 0.3F}, 10);
    // The first entry spells out std::pair so that the bare braces after it can take the same
    // type. The lower ring gets ten locks 36 degrees apart, the upper one five at 72 degrees.
    for (const auto& [pitch, count] : {std::pair{50.0F, 10}, {72.0F, 5}}) {
      for (int i = 0; i < count; ++i) {
        // Starting with 360.0F keeps the sum in floating point. Dividing i by count first would be
        // an integer division and give 0 for the whole ring.
        const float yaw = 360.0F * i / count;
        f.lock(blend(blackHair, orange, 0.12F), Figure::scalp(yaw, pitch - 6), Figure::scalp(yaw, pitch, 0.16F),
               Figure::scalp(yaw, pitch - 3, 0.27F), 0.07F);
      }
    }
    f.paired([&] {
      // The turn of -90 degrees lays the profile's axis sideways, so the cup reaches from x 0.33
      // out to 0.45. The white ball ends at 0.465 and therefore shows on its outside.
      f.turned(rgb(0x21D0F0), {{0.14F, 0}, {0.145F, 0.06F}, {0.1F, 0.11F}, {0, 0.12F}},
               {{0.33F, -0.04F, 0}, {0, 0, -90}}, 12);
      f.ball(white, {0.44F, -0.04F, 0}, {0.025F, 0.06F, 0.06F});
    });
    f.wrap(white, {{0.385F, -0.03F}, {0.42F, -0.03F}, {0.42F, 0.04F}, {0.385F, 0.04F}}, 95, 265, {.turn = {14, 0, 0}});
  });
}

void punkDarryl(Figure& f) {
  constexpr Color lime = rgb(0x7BEB2E);
  f.dress({.skin = darkSkin, .top = black, .sleeves = 0, .bottom = red, .shoes = black, .soles = gold, .boots = true});
  openJacket(f, rgb(0xFF4FA8), rgb(0x55546B))
      .paired()
      .dots(steel, {{0.17F, 1.02F}, {0.16F, 0.94F}, {0.15F, 0.86F}}, 0.014F);
  f.back()
      .shape(lime, {{0.07F, 1.08F}, {-0.09F, 0.9F}, {0.02F, 0.9F}})
      .shape(lime, {{-0.07F, 0.75F}, {0.09F, 0.94F}, {-0.02F, 0.94F}});
  for (const float y : {0.37F, 0.46F, 0.55F}) f.legBands(black, y, 0.022F, 0.014F);
  f.belt(black, steel);
  f.cuffs(black, 0.71F, 0.07F);
  f.onArms([&] {
    f.ball(black, {0.01F, 1.07F, 0}, {0.1F, 0.075F, 0.1F});
    for (const float z : {-0.04F, 0.04F}) f.rod(steel, {{0.04F, 1.1F, z}, {0.13F, 1.2F, z * 2}}, 0.028F, 0);
  });
  f.face({.skin = darkSkin, .brows = darrylFace.brows, .scowl = 1, .nose = darrylFace.nose});
  f.headPaint().paired().layer(2).stroke(rgb(0xFF4FA8), {{0.17F, -0.13F}, {0.33F, -0.09F}}, 0.035F);
  f.onHead([&] {
    // Pitches above 90 carry on over the crown and down the back of the head, so yaw 0 serves for
    // the whole crest.
    for (const float pitch : {46.0F, 70.0F, 94.0F, 118.0F, 142.0F, 166.0F, 190.0F}) {
      // The crest is tallest near pitch 95: 0.398 at pitch 94, 0.302 at 46 and 0.21 at 190.
      const float length = 0.4F - std::abs(pitch - 95) / 500;
      f.lock(lime, Figure::scalp(0, pitch, -0.08F), Figure::scalp(0, pitch, length / 2),
             Figure::scalp(0, pitch + 7, length), 0.088F);
    }
    f.paired([&] { f.ring(gold, 0.04F, 0.011F, {Figure::scalp(90, -21, 0.04F), {90, 0, 0}}, 8); });
  });
}

void darrylLuchador(Figure& f) {
  constexpr Color blue = rgb(0x1F6BF0);
  f.dress(
      {.skin = darkSkin, .top = darkSkin, .sleeves = 0, .bottom = blue, .shoes = gold, .soles = red, .boots = true});
  f.front().paired().stroke(shaded(darkSkin, 0.75F), {{0.01F, 0.96F}, {0.08F, 0.92F}, {0.17F, 0.95F}}, 0.016F);
  f.girdle(red, 0.66F, 0.79F, 0.022F);
  f.on(Bone::hips, [&] {
    f.ball(gold, f.onTrunk(0, 0.73F, 0.02F), {0.13F, 0.1F, 0.035F}, 10);
    f.plate(white, star({}, 0.06F), 0.02F, {f.onTrunk(0, 0.73F, 0.052F)});
  });
  f.cuffs(gold, 0.72F, 0.09F);
  f.cape(red);
  f.on(Bone::cape, [&] { f.plate(gold, star({}, 0.14F), 0.04F, {{0, 0.76F, -0.315F}, {11, 0, 0}}); });
  f.skull(blue);
  f.eyes(darrylFace);
  f.mouth(darrylFace);
  Decals mask = f.headPaint();
  mask.spot(gold, {0, -0.185F}, {0.17F, 0.095F}).spot(darkSkin, {0, -0.185F}, {0.145F, 0.075F});
  // The star sits on the middle line, so it is painted before paired. Mirroring and layer 2 then
  // stay on for the gold shape in the next statement, which is listed for one side.
  mask.layer(1).shape(red, star({0, 0.2F}, 0.09F)).paired().layer(2);
  mask.shape(gold, {{0.03F, -0.06F},
                    {0.06F, 0.08F},
                    {0.2F, 0.13F},
                    {0.38F, 0.21F},
                    {0.29F, -0.02F},
                    {0.22F, -0.12F},
                    {0.1F, -0.13F}});
  Decals laces = f.headPaint(180);
  // Mirroring turns a slanted stripe into a cross. The crosses are 0.09 high and start 0.1 apart,
  // so they stack up the back of the head almost without a gap.
  for (const float y : {-0.16F, -0.06F, 0.04F})
    laces.paired().layer(2).stripe(white, {{-0.06F, y}, {0.06F, y + 0.09F}}, 0.018F);
  f.onHead([&] {
    f.ball(darkSkin, Figure::scalp(0, -16), {0.05F, 0.036F, 0.04F});
    // The turn stands the band on edge, so its arc runs over the crown from front to back. Angle
    // 90 comes to lie at the top; the ridge starts 42 degrees before it and ends 70 degrees behind
    // it.
    f.wrap(gold, {{0.3F, -0.035F}, {0.45F, 0}, {0.3F, 0.035F}}, 48, 160, {.turn = {0, 0, -90}});
  });
}

void paulo(Figure& f) {
  constexpr Color yellow = rgb(0xFFDD2B);
  constexpr Color green = rgb(0x16A34A);
  constexpr Color curls = rgb(0x6B3A1E);
  f.dress({.skin = tanSkin,
           .top = green,
           .sleeveColor = white,
           .bottom = white,
           .legs = 0.35F,
           .baggy = 0.025F,
           .shoes = rgb(0xFF5A2B),
           .soles = black});
  f.legBands(green, 0.25F, 0.17F, 0.008F);
  f.legBands(yellow, 0.32F, 0.03F);
  f.collar(yellow, 0.028F);
  f.front().stripe(yellow, {{-0.2F, 1.08F}, {0.2F, 0.74F}}, 0.085F).shape(white, star({0.11F, 1}, 0.05F));
  f.back()
      .spot(yellow, {0, 0.985F}, {0.07F, 0.07F})
      .spot(yellow, {0, 0.87F}, {0.085F, 0.08F})
      .dots(green, {{0, 0.99F}, {0, 0.865F}}, 0.034F);
  f.face({.skin = tanSkin});
  f.hair(curls, {.back = -40});
  f.headband(white, 16, 0.032F);
  f.onHead([&] {
    for (const auto& [pitch, count] : {std::pair{44.0F, 9}, {70.0F, 4}}) {
      for (int i = 0; i < count; ++i) f.ball(curls, Figure::scalp(360.0F * i / count, pitch, 0.04F), 0.15F);
    }
    for (const float yaw : {110.0F, 145.0F, 180.0F, 215.0F, 250.0F})
      f.ball(curls, Figure::scalp(yaw, -14, 0.01F), 0.125F);
  });
}

}  // namespace trevant::cast::looks
