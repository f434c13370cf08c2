/*
 * Draws the thirty boards, one function each, and lists them in a table with their glow colour and
 * riding style. Outlines have x across and y towards the nose, while shapes put straight on the
 * mesh have y up and z towards the nose. The order of calls matters: a later decal lies over an
 * earlier one, and the mesh keeps its paint, glow and smoothing until they are changed. A rocker
 * bends only what is already built, so a design that has one calls it last.
 */
#include "content/props/boards/BoardDesigns.h"

#include <array>

namespace trevant::props {
namespace {

using namespace outlines;
using cast::RidingStyle;
using Shaper = BoardShaper&;

// Shared by many boards, so a change here recolours all that use the name. The other colours stand
// in the designs themselves.
constexpr std::uint32_t white = 0xF7F9FF;
constexpr std::uint32_t ink = 0x232A45;
constexpr std::uint32_t gold = 0xFFC81E;
constexpr std::uint32_t red = 0xF23B3B;
constexpr std::uint32_t steel = 0xC2CDE0;
// Lays the upright axis of a lathe, cylinder or cone along the board, so that its heights run from
// tail to nose. The shape's own z then points up and down, which is why flattened bodies are
// squashed through the z of their scale.
constexpr Vec3 alongTheBoard{90, 0, 0};

// Lists the right half only, from nose to tail, and lets symmetric add the left. A size of 0.72 by
// 1.9 puts the corners at 0.36 across and 0.95 along, with two more points on the straight side at
// 0.38 and -0.38.
Outline pill(Vec2 size) {
  return rounded(
      symmetric({size * Vec2(0.5F), size * Vec2(0.5F, 0.2F), size * Vec2(0.5F, -0.2F), size * Vec2(0.5F, -0.5F)}));
}
// The foot is one size long and centred on the origin, and the tip lies 0.7 behind it, so the fin
// rakes back. At size 0.26 it is 0.26 high.
Outline sweptFin(float size) { return moved({{0.5F, 0}, {-0.3F, 0.9F}, {-0.7F, 1}, {-0.5F, 0}}, {}, Vec2(size)); }
// The width is the reach to each side, so 0.25 gives a mark 0.5 across. It points to the nose; a
// negative y scale turns it towards the tail.
Outline chevron(float width) { return symmetric({{0, 0.14F}, {width, -0.04F}, {width, -0.16F}, {0, 0.02F}}); }

void starter(Shaper b) {
  b.deck(pill({0.72F, 1.9F}), 0xFF7A1F, 0x1E6FE8).decal(rectangle({0.2F, 1.7F}), white);
  b.decal(ellipse(Vec2(0.24F)), 0x1E6FE8).decal(star(0.2F), gold).rocker(0.14F);
}

void surf(Shaper b) {
  b.deck(rounded(symmetric({{0, 1.25F}, {0.34F, 0.6F}, {0.42F, -0.2F}, {0.24F, -0.95F}})), 0x25D0E8, white);
  // The colour follows from the place: 0.5 takes the first, 0.2 the second and -0.1 the third.
  // Moving a stripe across 0.3 or 0 changes its colour too.
  for (const float y : {0.5F, 0.2F, -0.1F})
    b.decal(chevron(0.25F), y > 0.3F ? 0xFFE04A : (y > 0 ? 0xFF8A3D : 0xFF4F8B), {0, y});
  b.fin(sweptFin(0.26F), 0xFF4F8B, {0, -0.72F}).rocker(0.08F);
}

void lightning(Shaper b) {
  // Written out whole instead of through symmetric, because the halves are not mirror images: each
  // point has its opposite through the centre, such as 0.52, 0.32 and -0.52, -0.32.
  b.deck({{0.1F, 1.2F}, {0.2F, 0.25F}, {0.52F, 0.32F}, {-0.1F, -1.2F}, {-0.2F, -0.25F}, {-0.52F, -0.32F}}, 0xFFE12E,
         ink);
  b.decal(moved(bolt(1.2F), {}, {0.7F, 1}), white, {}, 1);
}

void hotRod(Shaper b) {
  b.deck(rounded(symmetric({{0.2F, 1.05F}, {0.42F, 0.5F}, {0.34F, -0.9F}})), ink, steel);
  // The large flame goes on first, since the small one would vanish beneath it.
  b.decal(flame({0.56F, 1.4F}), red, {0, 0.2F}, 0.6F).decal(flame({0.34F, 0.9F}), gold, {0, 0.4F}, 0.8F);
  // The deck is about 0.36 wide to each side here, so the jets at 0.38 straddle its edge and show
  // from above.
  for (const float x : {-0.38F, 0.38F}) b.thruster({x, -0.62F}, steel, 0.11F);
}

void leaf(Shaper b) {
  b.deck(
      symmetric({{0, 1.15F}, {0.2F, 0.8F}, {0.4F, 0.4F}, {0.5F, -0.1F}, {0.42F, -0.55F}, {0.2F, -0.8F}, {0, -0.82F}}),
      0x63D63F, 0x2A9A35);
  // The negative scale flips the chevrons and flattens them to 0.55, so the veins climb outwards
  // towards the nose.
  for (const float y : {0.45F, 0.1F, -0.25F, -0.55F}) b.decal(moved(chevron(0.27F), {}, {1, -0.55F}), 0xC2F77A, {0, y});
  // After .mesh the chain goes on in the mesh builder, where positions have three parts and no
  // coat height is added. The stem must be there before the rocker, which lifts it together with
  // the tail.
  b.decal(rectangle({0.05F, 1.6F}), 0xC2F77A, {0, 0.08F})
      .mesh.paint(rgb(0x2A9A35))
      .tube({{0, -0.05F, -0.75F}, {0, 0, -1}, {0.08F, 0.14F, -1.15F}}, 0.05F);
  b.rocker(0.12F);
}

void rocket(Shaper b) {
  // The widest radius, 0.38, shrinks to 0.114 in height. With the axis at -0.11 the hull's top
  // comes out at 0.004, close to the height 0 on which the rider stands.
  const Pose flattened{.at = {0, -0.11F, 0}, .turn = alongTheBoard, .scale = {1, 1, 0.3F}};
  b.mesh.smooth(true)
      .paint(rgb(white))
      .lathe({{0, -0.8F}, {0.26F, -0.8F}, {0.38F, -0.1F}, {0.32F, 0.55F}}, flattened, 12);
  // The cone starts at 0.54 with radius 0.33, just inside the hull's end at 0.55 with 0.32, so no
  // gap opens between them. Smoothing is switched off again for the flat plates that follow.
  b.mesh.paint(rgb(red)).lathe({{0.33F, 0.54F}, {0.22F, 0.88F}, {0, 1.2F}}, flattened, 12).smooth(false);
  b.deck(symmetric({{0.2F, -0.15F}, {0.62F, -0.65F}, {0.68F, 1}, {0.2F, -0.72F}}), red, 0xB82430);
  b.dots({{0, 0.25F}}, 0.03F, white)
      .dots({{0, 0.25F}}, 0.17F, steel)
      .dots({{0, 0.25F}}, 0.12F, 0x58D8FF, 0.8F)
      .thruster({0, -0.8F}, ink, 0.15F);
}

void melon(Shaper b) {
  // The deck's pale top is 0.86 of 0.48 wide, about 0.41 to each side. The red ends at 0.35, which
  // leaves a pale ring inside the green rim.
  b.deck(ellipse({0.48F, 1}, 18), 0xE6FFC2, 0x22A045).decal(ellipse({0.35F, 0.85F}, 18), 0xFF4F63);
  b.dots({{0, 0.6F}, {0.16F, 0.3F}, {-0.16F, 0.3F}, {0, 0}, {0.16F, -0.3F}, {-0.16F, -0.3F}, {0, -0.6F}}, 0.045F, ink)
      .rocker(0.16F);
}

void shark(Shaper b) {
  b.deck(symmetric({{0, 1.1F},
                    {0.22F, 0.92F},
                    {0.35F, 0.5F},
                    {0.37F, 0.25F},
                    {0.72F, -0.15F},
                    {0.33F, -0.08F},
                    {0.12F, -0.72F},
                    {0.4F, -1.15F},
                    {0, -0.96F}}),
         0x5E8FCB, white);
  // The pupils need a second call to lie above the whites, and sit 0.02 further forward so that
  // the eyes look ahead.
  b.dots({{-0.16F, 0.72F}, {0.16F, 0.72F}}, 0.075F, white).dots({{-0.16F, 0.74F}, {0.16F, 0.74F}}, 0.04F, ink);
  for (const float y : {0.42F, 0.28F}) b.decal(moved(chevron(0.22F), {}, {1, 0.4F}), 0x3C659E, {0, y});
  b.fin(sweptFin(0.36F), 0x3C659E, {0, -0.6F});
}

void guitar(Shaper b) {
  b.deck(rounded(
             symmetric({{0.1F, 0.3F}, {0.42F, 0.55F}, {0.42F, 0.1F}, {0.24F, -0.1F}, {0.56F, -0.5F}, {0.35F, -0.98F}})),
         0xE82E5A, white);
  // The neck runs from -0.05 to 1.05 and the head from 0.95 to 1.29, far past the body, which ends
  // below 0.55. Out there the decals themselves form the board. The pickups and strings come later
  // so that they cross over the neck.
  b.decal(rectangle({0.15F, 1.1F}), 0x6B3B22, {0, 0.5F})
      .decal(rounded(rectangle({0.28F, 0.34F}), 1), 0xFFD9A0, {0, 1.12F});
  for (const float y : {-0.25F, -0.48F}) b.decal(rectangle({0.28F, 0.1F}), ink, {0, y});
  for (const float x : {-0.04F, 0.04F}) b.decal(rectangle({0.014F, 1.8F}), white, {x, 0.25F});
  b.dots({{0.26F, -0.6F}, {0.16F, -0.76F}}, 0.05F, gold);
}

void pizza(Shaper b) {
  b.deck(symmetric({{0, 1.15F}, {0.56F, -0.72F}, {0, -0.86F}}), 0xFFD24A, 0xE8A24F);
  b.dots({{0, 0.45F}, {0.12F, -0.02F}, {-0.2F, -0.42F}, {0.24F, -0.48F}}, 0.11F, 0xD9362B)
      .dots({{-0.14F, 0.1F}, {0.02F, -0.3F}, {0, -0.6F}}, 0.045F, 0x2A9A35);
  // The crust is a real tube and not paint; it follows the wide end of the slice and sticks out a
  // little past both corners.
  b.mesh.smooth(true)
      .paint(rgb(0xD98A3A))
      .tube({{-0.58F, 0, -0.72F}, {-0.3F, 0, -0.84F}, {0.3F, 0, -0.84F}, {0.58F, 0, -0.72F}}, 0.12F, 8);
}

void carpet(Shaper b) {
  b.deck(rectangle({0.95F, 1.8F}), 0x8A2BC2, gold).decal(rectangle({0.66F, 1.5F}), 0xD92E62);
  // Four segments turn the ellipse into a four-cornered figure. The small one follows the large
  // one in the same pass, so it lies on top.
  for (const float y : {-0.48F, 0.0F, 0.48F})
    b.decal(ellipse({0.26F, 0.24F}, 4), gold, {0, y}).decal(ellipse(Vec2(0.12F), 4), 0x25D0E8, {0, y});
  // The rectangle serves only as a list of four places. It is longer than the deck, 0.98 against
  // 0.9 to each end, so the tassels hang over the edge, and the rocker then lifts them with the
  // cloth.
  for (const Vec2& corner : rectangle({0.95F, 1.96F}))
    b.mesh.paint(rgb(gold)).sphere(0.08F, {.at = {corner.x, -0.06F, corner.y}, .scale = {1, 1, 1.6F}}, 6);
  b.rocker(0.2F);
}

void saucer(Shaper b) {
  // No turn here: the lathe keeps its upright axis and gives a round disc whose profile climbs
  // from -0.24 below to 0 at the middle of the top.
  b.mesh.smooth(true)
      .paint(rgb(0x7F8DB5), rgb(steel))
      .lathe({{0, -0.24F}, {0.4F, -0.2F}, {0.8F, -0.08F}, {0.66F, -0.01F}, {0, 0}}, {}, 18)
      .smooth(false);
  // In the last call the ellipse's ten points are the places of the lamps, spread round the rim at
  // 0.58.
  b.decal(ellipse(Vec2(0.46F), 18), 0x4B2FB5)
      .decal(ellipse(Vec2(0.36F), 18), 0x6BFF9E, {}, 0.7F)
      .dots(ellipse(Vec2(0.58F), 10), 0.055F, 0xFFF08A, 1);
}

void lolly(Shaper b) {
  // Moved forward by 0.25, the ice reaches from -0.5 to 1 and leaves room for the stick behind it.
  // The two bands meet exactly at 0.09: 0.26 less half of 0.34, and -0.16 plus half of 0.5.
  b.deck(moved(pill({0.76F, 1.5F}), {0, 0.25F}), 0xFF6FB0, 0xE8438F)
      .decal(rectangle({0.64F, 0.34F}), 0xFFF3C2, {0, 0.26F});
  b.decal(rounded(rectangle({0.64F, 0.5F}), 1), 0x59DDB0, {0, -0.16F})
      .dots({{-0.12F, 0.7F}, {0.14F, 0.6F}, {0.04F, 0.82F}}, 0.035F, white);
  // The stick runs from -1.1 to -0.4, so its front 0.1 is buried in the ice and holds the two
  // together.
  b.mesh.paint(rgb(0xE8BE80)).bevelBox({0.2F, 0.07F, 0.7F}, 0.03F, {.at = {0, -0.07F, -0.75F}});
}

void pencil(Shaper b) {
  // Each part is centred on its z, so lengths and places must be changed together. The body ends
  // at 0.625, the wood runs from there to 1.025 and the lead to 1.225, and each cone begins with
  // the radius at which the last one ended.
  const auto at = [](float z) { return Pose{.at = {0, -0.1F, z}, .turn = alongTheBoard, .scale = {1, 1, 0.36F}}; };
  b.mesh.paint(rgb(gold)).cylinder(0.3F, 1.25F, at(0), 6).paint(rgb(steel)).cylinder(0.32F, 0.2F, at(-0.7F), 6);
  b.mesh.paint(rgb(0xFF8AA8))
      .cone(0.24F, 0.3F, 0.26F, at(-0.93F), 6)
      .paint(rgb(0xF7D9A8))
      .cone(0.3F, 0.1F, 0.4F, at(0.825F), 6);
  b.mesh.paint(rgb(ink)).cone(0.1F, 0, 0.2F, at(1.125F), 6);
}

void nightWing(Shaper b) {
  b.deck(symmetric({{0, 0.7F},
                    {0.17F, 0.98F},
                    {0.24F, 0.42F},
                    {0.6F, 0.6F},
                    {0.92F, -0.15F},
                    {0.62F, 0},
                    {0.52F, -0.42F},
                    {0.28F, -0.24F},
                    {0, -1}}),
         0x4B2FB5, ink);
  // The eyes lie on the dark body, which reaches up to 0.65, and glow fully so that they stand out
  // from it.
  b.decal(ellipse({0.18F, 0.55F}), ink, {0, 0.1F}).dots({{-0.08F, 0.5F}, {0.08F, 0.5F}}, 0.045F, 0xFFE12E, 1);
}

void comet(Shaper b) {
  b.deck(symmetric({{0.3F, 0.45F}, {0.42F, -0.9F}, {0.2F, -0.7F}, {0, -1.1F}}), 0x3B5BF2, 0x25D0E8)
      .decal(flame({0.4F, 1.1F}), 0x9CF2FF, {0, -0.2F}, 0.8F);
  // The darker star is larger by a fifth of its size and shows as a border round the bright one.
  b.decal(star(0.6F), 0xF29500, {0, 0.5F}, 0.5F).decal(star(0.48F), 0xFFE12E, {0, 0.5F}, 0.8F);
}

void raft(Shaper b) {
  for (const float x : {-0.33F, -0.11F, 0.11F, 0.33F}) {
    // Squaring x puts the outer logs at 0.06 and the inner ones at -0.04, so the ends are
    // staggered alike on both sides. The logs lie 0.22 apart but are 0.24 thick, so they overlap
    // without gaps.
    const Pose log{.at = {x, -0.11F, x * x - 0.05F}, .turn = alongTheBoard};
    // The shade runs from 0.87 on the left to 1.13 on the right. The pale core is thinner but 0.02
    // longer than the log, so it peeps out at both ends as cut wood.
    b.mesh.paint(shaded(rgb(0xA8652E), 1 + x * 0.4F))
        .cylinder(0.12F, 1.7F, log, 7)
        .paint(rgb(0xF2CB8C))
        .cylinder(0.085F, 1.72F, log, 7);
  }
  for (const float y : {-0.55F, 0.55F}) b.decal(rectangle({0.92F, 0.09F}), 0xFFF0C2, {0, y});
  // Pole and flag share one place, so the flag's outline is drawn in the pole's own measure: it
  // hangs between 0.3 and 0.55 and streams to the tail.
  b.fin(moved(rectangle({0.04F, 0.6F}), {0, 0.28F}), 0x6B3B22, {0.33F, -0.75F})
      .fin({{0, 0.55F}, {-0.34F, 0.43F}, {0, 0.3F}}, red, {0.33F, -0.75F});
}

void cloud(Shaper b) {
  // The U suffixes are needed: std::array deduces a single element type, and plain literals would
  // be int while red is unsigned.
  constexpr std::array rainbow{red, 0xFF9A2EU, 0xFFE12EU, 0x4FD65AU, 0x3B9BF2U};
  for (std::size_t i = 0; i < rainbow.size(); ++i) {
    b.mesh.glow(0.5F)
        .paint(rgb(rainbow.at(i)))
        .box({0.11F, 0.05F, 0.9F}, {.at = {0.11F * static_cast<float>(i) - 0.22F, -0.1F, -0.75F}});
  }
  // These settings also hold for the puffs in the loop below, which set none of their own.
  b.mesh.glow(0.3F)
      .smooth(true)
      .paint(rgb(0xC9DDFF), rgb(white))
      .sphere(0.4F, {.at = {0, -0.1F, 0.15F}, .scale = {1, 0.3F, 1.5F}});
  for (const Vec2& puff : ellipse({0.3F, 0.58F}, 8))
    b.mesh.sphere(0.24F, {.at = {puff.x, -0.08F, puff.y + 0.15F}, .scale = {1, 0.7F, 1}}, 8);
}

void jet(Shaper b) {
  b.deck(symmetric(
             {{0, 1.25F}, {0.2F, 0.5F}, {0.24F, 0.2F}, {0.78F, -0.55F}, {0.78F, -0.75F}, {0.2F, -0.7F}, {0, -0.85F}}),
         steel, 0x5A6899);
  b.decal(ellipse({0.09F, 0.26F}), 0x25D0E8, {0, 0.55F}, 0.7F).decal(chevron(0.5F), red, {0, -0.42F});
  // The side turns both the place and the lean, so the two fins tilt outwards by 22 degrees as
  // mirror images.
  for (const float side : {-1.0F, 1.0F})
    b.fin(sweptFin(0.28F), red, {side * 0.34F, -0.6F}, side * 22).thruster({side * 0.14F, -0.78F}, ink);
}

void sweetheart(Shaper b) {
  // All three hearts are narrowed by the same 0.68, so they stay nested with the same proportions.
  b.deck(moved(heart(1), {}, {0.68F, 1}), 0xFF4F8B, white)
      .decal(moved(heart(0.55F), {}, {0.68F, 1}), 0xFFA3C6)
      .decal(moved(heart(0.25F), {}, {0.68F, 1}), white);
}

void glacier(Shaper b) {
  // Deep ice with a pale sheen down its middle: pale all over, it vanished in its own glow.
  b.deck(symmetric({{0, 1.15F}, {0.36F, 0.72F}, {0.28F, 0}, {0.42F, -0.62F}, {0, -1}}), 0x62C6F5, 0x1D5FC4)
      .decal(symmetric({{0, 0.95F}, {0.14F, 0.6F}, {0.1F, -0.1F}, {0.18F, -0.55F}, {0, -0.8F}}), 0xCFF3FF)
      .decal(star(0.24F, 6, 0.3F), white, {0, 0.5F}, 0.8F);
  for (const float x : {-0.22F, 0.0F, 0.22F}) {
    // The height shrinks away from the middle: 0.5 at the centre, 0.28 at 0.22 to either side. The
    // outer crystals also stand further forward and lean outwards by about 20 degrees, and all of
    // them tilt back.
    b.mesh.glow(0.5F)
        .paint(rgb(0x4FB4F2), rgb(white))
        .cone(0.1F, 0, 0.5F - std::abs(x), {.at = {x, 0.12F, -0.78F + std::abs(x) * 0.6F}, .turn = {-35, 0, -x * 90}},
              5);
  }
}

void sword(Shaper b) {
  b.deck(symmetric({{0, 1.25F}, {0.29F, 0.85F}, {0.25F, -0.5F}}), 0xE6EEFA, 0x8A9AC2)
      .decal(ellipse({0.05F, 0.66F}, 4), 0x58D8FF, {0, 0.25F}, 1);
  // The parts overlap along the board: the guard ends at -0.645, the grip runs from -0.615 to
  // -1.065, and the knob sits round its end.
  b.mesh.glow(0.15F)
      .paint(rgb(gold))
      .bevelBox({0.95F, 0.17F, 0.17F}, 0.05F, {.at = {0, -0.04F, -0.56F}})
      .sphere(0.12F, {.at = {0, -0.05F, -1.1F}}, 6);
  b.mesh.paint(rgb(0x8A2B3A))
      .cylinder(0.075F, 0.45F, {.at = {0, -0.05F, -0.84F}, .turn = alongTheBoard}, 6)
      .paint(rgb(red))
      .sphere(0.08F, {.at = {0, 0.04F, -0.56F}}, 6);
}

void chocolate(Shaper b) {
  b.deck(rectangle({0.74F, 1.8F}), 0x4F2817, 0x5E301B);
  for (const float z : {0.72F, 0.42F, 0.12F}) {
    // Each block spans 0.015 to 0.325 to one side, and its mirror image leaves a groove of 0.03
    // between them. The rows are 0.3 apart and 0.27 long, which gives the same groove across.
    b.mesh.paint(rgb(0x80452A)).mirrored([&] {
      b.mesh.bevelBox({0.31F, 0.08F, 0.27F}, 0.035F, {.at = {0.17F, 0, z}});
    });
  }
  // The wrapper's top is at 0.005, just under the first decal's 0.007. Raising it further would
  // hide the foil and the label.
  b.mesh.paint(rgb(red)).bevelBox({0.8F, 0.16F, 0.85F}, 0.03F, {.at = {0, -0.075F, -0.52F}});
  b.decal({{-0.41F, -0.18F},
           {-0.41F, 0.04F},
           {-0.2F, -0.05F},
           {0, 0.06F},
           {0.2F, -0.05F},
           {0.41F, 0.04F},
           {0.41F, -0.18F}},
          steel)
      .decal(ellipse({0.26F, 0.17F}), gold, {0, -0.55F});
}

void ladybird(Shaper b) {
  b.deck(ellipse({0.56F, 0.8F}, 16), red, ink).decal(rectangle({0.04F, 1.5F}), ink);
  b.dots({{0.22F, 0.35F}, {-0.22F, 0.35F}, {0.3F, -0.08F}, {-0.3F, -0.08F}, {0.17F, -0.45F}, {-0.17F, -0.45F}}, 0.1F,
         ink);
  // The head lies on the middle line and is drawn once; only the feeler and the eye go through
  // mirrored. The paint is set again inside, because the eye leaves it white.
  b.mesh.smooth(true).paint(rgb(ink)).sphere(0.27F, {.at = {0, -0.04F, 0.82F}, .scale = {1, 0.6F, 0.9F}}).mirrored([&] {
    b.mesh.paint(rgb(ink)).tube({{0.08F, 0, 1}, {0.14F, 0.15F, 1.14F}, {0.26F, 0.2F, 1.2F}}, 0.025F, 4);
    b.mesh.paint(rgb(white)).sphere(0.075F, {.at = {0.12F, 0.08F, 0.9F}}, 6);
  });
}

void neon(Shaper b) {
  b.deck(symmetric(
             {{0, 0.4F}, {0.16F, 0.5F}, {0.3F, 1.15F}, {0.48F, 0.5F}, {0.48F, -0.95F}, {0.22F, -0.62F}, {0, -0.62F}}),
         ink, 0xFF3DE0);
  for (const float x : {-0.3F, 0.3F}) b.decal(rectangle({0.05F, 1.3F}), 0x3DFFF0, {x, 0.05F}, 1);
  // The dark hexagon on top of the bright one leaves only a shining ring.
  b.decal(ellipse(Vec2(0.19F), 6), 0x3DFFF0, {0, -0.1F}, 1).decal(ellipse(Vec2(0.12F), 6), ink, {0, -0.1F});
}

void banana(Shaper b) {
  // The body is turned straight and flat here; it is the strong rocker at the end that bends it,
  // lifting a point at 1 by the full 0.3.
  const Pose lying{.at = {0, -0.11F, 0}, .turn = alongTheBoard, .scale = {1, 1, 0.38F}};
  b.mesh.paint(rgb(0xFFDD33))
      .lathe({{0.05F, -1}, {0.22F, -0.75F}, {0.33F, -0.3F}, {0.33F, 0.3F}, {0.22F, 0.75F}, {0.07F, 1}}, lying, 6);
  b.mesh.paint(rgb(0x6B4A22))
      .lathe({{0.07F, 0.98F}, {0.08F, 1.16F}, {0, 1.17F}}, lying, 6)
      .lathe({{0, -1.08F}, {0.06F, -0.98F}}, lying, 6);
  b.decal(ellipse({0.1F, 0.13F}), 0x3B9BF2, {0, 0.05F}).rocker(0.3F);
}

void bone(Shaper b) {
  b.deck(rectangle({0.44F, 1.5F}), 0xFFF6DE, 0xE6D2A8).mesh.smooth(true).paint(rgb(0xE6D2A8), rgb(0xFFF6DE));
  // The paint and smoothing set at the end of the deck's chain are those of the knobs, which sit
  // on the corners of this rectangle and bulge past the shaft.
  for (const Vec2& knob : rectangle({0.42F, 1.6F}))
    b.mesh.sphere(0.26F, {.at = {knob.x, -0.05F, knob.y}, .scale = {1, 0.55F, 1}});
  b.mesh.smooth(false).paint(rgb(red)).bevelBox({0.5F, 0.16F, 0.16F}, 0.03F, {.at = {0, -0.06F, 0}});
}

void keyboard(Shaper b) {
  b.deck(rounded(symmetric({{0.42F, 1}, {0.42F, 0.8F}, {0.42F, -0.8F}, {0.42F, -1}}), 1), ink, 0xB82430);
  for (int key = 0; key < 9; ++key) {
    const float z = 0.19F * static_cast<float>(key - 4);
    b.mesh.paint(rgb(white)).box({0.62F, 0.03F, 0.17F}, {.at = {0, 0, z}});
    // A black key sits over the gap to the next white one, 0.095 further on. As on a real keyboard
    // two neighbours have none between them, here after keys 2 and 6, and key 8 has no next one.
    if (key != 2 && key != 6 && key != 8)
      b.mesh.paint(rgb(ink)).box({0.36F, 0.07F, 0.11F}, {.at = {-0.14F, 0, z + 0.095F}});
  }
}

void dragon(Shaper b) {
  b.deck(symmetric({{0.13F, 1.15F},
                    {0.26F, 0.72F},
                    {0.2F, 0.45F},
                    {0.8F, 0.3F},
                    {0.66F, -0.3F},
                    {0.5F, -0.05F},
                    {0.3F, -0.3F},
                    {0.08F, -0.85F},
                    {0.22F, -0.9F},
                    {0, -1.22F}}),
         0x22B86B, 0x0F7345);
  // The negative scale turns the scales' points towards the tail.
  for (const float y : {0.3F, 0.05F, -0.2F, -0.45F}) b.decal(moved(chevron(0.15F), {}, {1, -0.8F}), gold, {0, y});
  b.dots({{-0.12F, 0.82F}, {0.12F, 0.82F}}, 0.055F, 0xFF5A2E, 1);
  for (const float side : {-1.0F, 1.0F}) b.fin(sweptFin(0.22F), 0xFFF0C2, {side * 0.16F, 0.64F}, side * 25);
}

void royal(Shaper b) {
  b.deck(symmetric({{0, 1.15F}, {0.2F, 0.7F}, {0.48F, 1}, {0.36F, -0.85F}}), gold, 0xF29500)
      .decal(pill({0.46F, 1.25F}), 0x8A1F4F, {0, -0.05F});
  // These are the deck's own three crown points, repeated by hand; whoever moves one in the
  // outline must move its pearl as well.
  for (const Vec2& tip : Outline{{0, 1.15F}, {0.48F, 1}, {-0.48F, 1}})
    b.mesh.paint(rgb(white)).sphere(0.09F, {.at = {tip.x, -0.04F, tip.y}}, 8);
  // Only the middle gem, at -0.05, falls between -0.2 and 0 and takes the first colour.
  for (const float y : {-0.42F, -0.05F, 0.32F})
    b.decal(ellipse({0.11F, 0.14F}, 4), y < 0 && y > -0.2F ? 0x3DFFF0 : 0xFF5A7A, {0, y}, 0.9F);
  for (const float x : {-0.2F, 0.2F}) b.thruster({x, -0.85F}, gold);
}

// The position in the table is the board's number and is cast to eBoardType, so reordering rows
// swaps boards. A surplus row does not compile, but a missing one leaves a null shape function
// that would be called. Rows without a style keep the usual stance.
constexpr std::array<BoardDesign, boardCount> designs{{
    {0x58D8FF, starter},
    {0x7DFFF0, surf},
    {0xFFE12E, lightning},
    {0xFF7A2E, hotRod, RidingStyle::ski},
    {0x9CFF6B, leaf},
    {0xFFB35C, rocket, RidingStyle::seated},
    {0xFF7A8A, melon},
    {0x58B4FF, shark},
    {0xFF5AA8, guitar},
    {0xFFD24A, pizza},
    {0xD98AFF, carpet, RidingStyle::seated},
    {0x6BFF9E, saucer, RidingStyle::captain},
    {0xFFA3D6, lolly},
    {0xFFE27A, pencil, RidingStyle::balance},
    {0xA37BFF, nightWing},
    {0x9CF2FF, comet},
    {0x58D8FF, raft, RidingStyle::captain},
    {0xFFFFFF, cloud, RidingStyle::seated},
    {0x7DC8FF, jet, RidingStyle::ski},
    {0xFF7DB4, sweetheart},
    {0xBFF0FF, glacier, RidingStyle::ski},
    {0x58D8FF, sword, RidingStyle::balance},
    {0xFFC27A, chocolate},
    {0xFF6B6B, ladybird},
    {0xFF3DE0, neon, RidingStyle::ski},
    {0xFFF06B, banana, RidingStyle::balance},
    {0xC2FFD9, bone},
    {0xE0A3FF, keyboard},
    {0xFF8A3D, dragon, RidingStyle::captain},
    {0xFFE27A, royal, RidingStyle::captain},
}};

}  // namespace

// The span points at a constant table that lives as long as the program. Its index is not checked:
// only 0 to 29 are valid.
std::span<const BoardDesign, boardCount> boardDesigns() { return designs; }

}  // namespace trevant::props
