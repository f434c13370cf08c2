/*
 * Sculpts the gorilla from balls, turned profiles, rings and surface decals, and hands out one
 * shared mesh. mesh() creates a Sculpture on the rig, passes it through the trunk, limb and head
 * steps, and finishes it on the first call only. Coordinates are those of the whole standing
 * model, except inside placed(), and each piece is attached to the bone named around it.
 */
#include "content/cast/gorilla/Gorilla.h"
#include "content/cast/looks/Looks.h"

namespace trevant::cast::gorilla {
namespace {

using looks::gold;
using looks::red;
using looks::steel;
using looks::white;

constexpr Color fur = rgb(0x5E5286);
constexpr Color hide = rgb(0xDDB4AE);
constexpr Color crease = shaded(hide, 0.62F);
constexpr Color dark = rgb(0x221830);
constexpr Color trunks = rgb(0x14B8B0);
// The chest ball and the decals on its front and back all use this centre and these radii; if they
// differed, the painted shapes would float off the body or sink into it.
constexpr Vec3 barrel{0, 1.62F, 0};
constexpr Vec3 barrelRadii{0.76F, 0.66F, 0.58F};

// Shapes the hips and chest first, then lays the decals on the same ellipsoids, with 180 turning a
// decal surface to the back.
void addTrunk(Sculpture& ape) {
  constexpr Vec3 seat{0, 1, -0.02F};
  constexpr Vec3 seatRadii{0.58F, 0.42F, 0.52F};
  ape.on(Bone::hips, [&] {
    ape.ball(trunks, seat, seatRadii, 14);
    ape.ring(gold, 0.53F, 0.06F, {.at = {0, 1.14F, -0.02F}, .scale = {1.08F, 1.2F, 0.96F}}, 14);
  });
  Decals(ape.model, Bone::hips, eggSurface(seat, seatRadii, 180))
      .paired()
      .layer(4)
      .shape(white, star({0.26F, -0.06F}, 0.13F));
  ape.on(Bone::chest, [&] {
    ape.ball(fur, barrel, barrelRadii, 16);
    ape.ball(fur, {0, 2.04F, -0.04F}, {0.5F, 0.34F, 0.4F}, 10);
  });
  Decals front(ape.model, Bone::chest, eggSurface(barrel, barrelRadii));
  front.shape(shaded(hide, 0.9F),
              {{-0.5F, 0.32F}, {0.5F, 0.32F}, {0.52F, -0.05F}, {0.4F, -0.5F}, {-0.4F, -0.5F}, {-0.52F, -0.05F}});
  // paired() stays in force for later calls, so the centre line is drawn once, and the strokes and
  // the red strap after it are given for one side and mirrored.
  front.stripe(crease, {{0, 0.22F}, {0, -0.42F}}, 0.02F).paired();
  front.stroke(crease, {{0, -0.02F}, {0.3F, -0.05F}, {0.44F, 0.05F}}, 0.035F)
      .stroke(crease, {{0, -0.24F}, {0.26F, -0.24F}}, 0.025F);
  front.stripe(red, {{0.54F, -0.55F}, {0.56F, 0.2F}, {0.95F, 0.68F}}, 0.15F);
  Decals back(ape.model, Bone::chest, eggSurface(barrel, barrelRadii, 180));
  back.paired().stripe(red, {{-0.45F, -0.55F}, {0, -0.05F}, {0.8F, 0.62F}}, 0.15F);
  // Pairing is switched off for the star in the middle, and the higher layer puts it over the
  // crossing straps.
  back.paired(false).layer(4).shape(gold, star({0, -0.03F}, 0.25F));
}

// Each limb is described once, at heights that match the rig: the arm profile bulges around the
// shoulder at 1.9 and narrows near the elbow at 1.28.
void addLimbs(Sculpture& ape) {
  ape.onArms([&] {
    ape.model.paint(shaded(fur, 0.85F), fur)
        .lathe({{0.16F, 0.66F},
                {0.27F, 0.8F},
                {0.3F, 1},
                {0.26F, 1.16F},
                {0.23F, 1.28F},
                {0.25F, 1.42F},
                {0.3F, 1.62F},
                {0.35F, 1.88F},
                {0.29F, 2.1F},
                {0.15F, 2.21F},
                {0, 2.23F}},
               {}, 10);
    ape.lock(fur, {0.1F, 1.1F, -0.08F}, {0.24F, 1.14F, -0.18F}, {0.34F, 1.3F, -0.28F}, 0.12F);
    ape.ring(steel, 0.22F, 0.055F, {.at = {0, 0.72F, 0}, .scale = {1, 1.6F, 1}}, 10);
    ape.ring(steel, 0.06F, 0.022F, {{0.31F, 0.68F, 0}, {90, 0, 0}}, 6);
    // The fist reaches up to 0.5 + 0.22 = 0.72, past the arm's lower end at 0.66, so it plugs the
    // open tube, and the steel cuff covers the join.
    ape.ball(hide, {0, 0.5F, 0}, {0.2F, 0.22F, 0.25F}, 10);
    for (const float z : {-0.14F, 0.0F, 0.14F}) ape.ball(hide, {-0.02F, 0.34F, z}, {0.14F, 0.1F, 0.085F}, 6);
    ape.ball(hide, {-0.1F, 0.52F, 0.22F}, {0.08F, 0.13F, 0.08F}, 6);
  });
  ape.onLegs([&] {
    ape.turned(fur, {{0.16F, 0.14F}, {0.21F, 0.3F}, {0.21F, 0.42F}, {0.22F, 0.54F}, {0.24F, 0.66F}}, {}, 10);
    // The trouser leg starts at 0.62, below the fur's upper end at 0.66. Its first point, at
    // radius 0.2, lies inside the leg, so the hem has an underside and no gap shows.
    ape.turned(trunks, {{0.2F, 0.62F}, {0.29F, 0.62F}, {0.29F, 0.85F}, {0.15F, 1}}, {}, 10);
  });
  ape.onFeet([&] {
    ape.ball(hide, {0, 0.11F, 0.09F}, {0.21F, 0.12F, 0.3F}, 10);
    for (const float x : {-0.13F, 0.0F, 0.13F}) ape.ball(hide, {x, 0.08F, 0.35F}, 0.08F, 6);
  });
}

// Must be called while the head bone is selected, since the solid parts here name no bone. The eye
// and mouth decals name their own, which lets the face move apart from the skull.
void addFace(Sculpture& ape) {
  constexpr Vec3 mask{0, 2.46F, 0.47F};
  constexpr Vec3 maskRadii{0.34F, 0.26F, 0.27F};
  constexpr Vec3 muzzle{0, 2.2F, 0.58F};
  constexpr Vec3 muzzleRadii{0.36F, 0.24F, 0.29F};
  ape.ball(hide, mask, maskRadii, 14);
  ape.ball(hide, muzzle, muzzleRadii, 16);
  ape.paired([&] {
    ape.lock(shaded(fur, 0.7F), {-0.03F, 2.53F, 0.74F}, {0.16F, 2.64F, 0.74F}, {0.37F, 2.64F, 0.56F}, 0.072F);
    ape.ball(shaded(hide, 0.8F), {0.06F, 2.37F, 0.78F}, {0.08F, 0.058F, 0.07F});
    ape.ball(dark, {0.062F, 2.362F, 0.835F}, {0.036F, 0.026F, 0.02F}, 6);
    ape.ball(hide, {0.45F, 2.42F, 0.28F}, {0.06F, 0.11F, 0.08F});
  });
  Decals eyes(ape.model, Bone::eyes, eggSurface(mask, maskRadii));
  // Each spot is smaller than the one before and leaves it as a rim: dark outline, white, iris,
  // pupil. The glow set before the white also covers the iris and is turned off again for the
  // pupil.
  eyes.paired().spot(dark, {0.14F, 0.03F}, {0.1F, 0.09F}).glow(0.6F).spot(white, {0.14F, 0.03F}, {0.088F, 0.078F});
  eyes.spot(rgb(0xE8761C), {0.12F, 0.025F}, Vec2(0.05F)).glow(0).spot(dark, {0.12F, 0.025F}, Vec2(0.03F));
  Decals mouth(ape.model, Bone::mouth, eggSurface(muzzle, muzzleRadii));
  mouth.layer(3)
      .spot(rgb(0x6E1B26), {0, -0.04F}, {0.27F, 0.062F})
      .glow(0.4F)
      .stroke(white, {{-0.22F, -0.02F}, {0, -0.002F}, {0.22F, -0.02F}}, 0.03F);
  mouth.paired().shape(white, {{0.11F, -0.09F}, {0.19F, -0.078F}, {0.155F, -0.03F}});
}

void addHead(Sculpture& ape) {
  ape.on(Bone::head, [&] {
    ape.ball(fur, {0, 2.4F, 0.26F}, {0.45F, 0.42F, 0.42F}, 14);
    ape.ball(fur, {0, 2.66F, 0.2F}, {0.28F, 0.28F, 0.3F}, 10);
    addFace(ape);
    // What is left of its act: a tiny top hat and a bow tie.
    ape.placed({{0.14F, 2.86F, 0.24F}, {4, 0, -18}}, [&] {
      ape.turned(red, {{0, 0}, {0.27F, 0}, {0.27F, 0.04F}, {0.16F, 0.05F}, {0.2F, 0.36F}, {0, 0.36F}}, {}, 12);
      ape.turned(gold, {{0.172F, 0.05F}, {0.182F, 0.14F}, {0.15F, 0.142F}}, {}, 12);
    });
  });
  ape.on(Bone::chest, [&] {
    // One loop of the bow reaches to x = -0.04, past the middle, so it overlaps its mirror image
    // and the two join without a knot.
    ape.paired([&] { ape.lock(gold, {0.3F, 1.92F, 0.6F}, {0.14F, 1.93F, 0.62F}, {-0.04F, 1.92F, 0.6F}, 0.1F); });
  });
}

}  // namespace

// Later calls return the same mesh, so guards share it. finish() has to come after every part has
// been added.
MeshPtr mesh() {
  static const MeshPtr built = [] {
    Sculpture ape(rig);
    addTrunk(ape);
    addLimbs(ape);
    addHead(ape);
    return ape.finish();
  }();
  return built;
}

}  // namespace trevant::cast::gorilla
