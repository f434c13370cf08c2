/*
 * Makes street furniture and a few larger landmarks out of simple shapes. Each model is built on
 * the first call of its function and kept in a local static, so later calls return a reference to
 * the same object and cost nothing to build. The models stand with their foot near the origin.
 * `addPennants` is different: it draws into the caller's builder, and `bunting` uses it as well.
 */
#include "content/streets/scenery/kit/Furniture.h"

#include "content/streets/scenery/kit/Palette.h"

namespace trevant::streets::scenery {

using namespace palette;

void addPennants(MeshBuilder& builder, Vec3 from, Vec3 to, float sag, float size) {
  rope(builder.paint(white), from, to, sag, 0.035F);
  // Counts along the straight line, not the sagging rope: 14 across with a size of 0.9 gives 15.
  // Ends closer together than `size` give 0, so only the rope is drawn. `size` must be above zero.
  const int count = static_cast<int>(glm::distance(from, to) / size);
  builder.glow(0.6F);
  for (int i = 0; i < count; ++i) {
    // Each pennant fills its share of the rope from 8 to 92 percent, which leaves a small gap to
    // the next.
    const Vec3 left = hanging(from, to, sag, (i + 0.08F) / count);
    const Vec3 right = hanging(from, to, sag, (i + 0.92F) / count);
    const Vec3 tip = (left + right) * 0.5F + axis::down * size;
    // The second triangle has the opposite winding, so that the pennant shows from behind too.
    builder.paint(festive[i % festive.size()]).triangle(left, right, tip).triangle(right, left, tip);
  }
  // Leaves the builder without glow, whatever the caller had set before.
  builder.glow(0);
}

const Model& streetLamp() {
  static const Model model = [] {
    MeshBuilder lamp;
    lamp.paint(iron).lathe({{0.26F, 0}, {0.22F, 0.7F}, {0.11F, 0.9F}}, {}, 6);
    lamp.tube({{0, 0.8F, 0}, {0, 5, 0}, {0, 5.6F, -0.25F}, {0, 5.7F, -0.7F}, {0, 5.4F, -0.85F}}, 0.09F, 4);
    // The shade spans 5.1 to 5.45, so the arm's end at 5.4 is hidden inside it. The bulb below
    // shares its pose and has to move with it.
    lamp.lathe({{0, 0}, {0.42F, 0}, {0, 0.35F}}, {.at = {0, 5.1F, -0.85F}}, 6);
    lamp.paint(lamplight).glow(1).lathe({{0, -0.5F}, {0.2F, -0.45F}, {0.32F, 0}}, {.at = {0, 5.1F, -0.85F}}, 6);
    block(lamp.paint(blue, teal).glow(0.4F), {0.05F, 1.3F, 0.55F}, {0, 3.1F, 0.38F});
    return modelOf(lamp, noShadow);
  }();
  return model;
}

const Model& globeLamp() {
  static const Model model = [] {
    MeshBuilder lamp;
    lamp.paint(rgb(0x25675C)).lathe({{0.28F, 0}, {0.1F, 0.7F}, {0.08F, 3.4F}, {0.26F, 3.6F}}, {}, 6);
    // The globe's underside is at 3.5, sunk 0.1 into the cup that ends at 3.6.
    lamp.paint(lamplight, white).glow(0.85F).sphere(0.42F, {.at = {0, 3.92F, 0}}, 8);
    return modelOf(lamp);
  }();
  return model;
}

const Model& bench() {
  static const Model model = [] {
    MeshBuilder seat;
    block(seat.paint(wood), {2.2F, 0.12F, 0.7F}, {0, 0.5F, 0});
    // The back is at +z, so the bench faces -z. The posts at 0.45 just touch these slats from
    // behind.
    for (const float y : {0.75F, 1.05F}) block(seat, {2.2F, 0.22F, 0.1F}, {0, y, 0.36F});
    seat.paint(iron).mirrored([&] {
      block(seat, {0.12F, 0.5F, 0.6F}, {0.9F, 0, 0});
      block(seat, {0.12F, 1.3F, 0.1F}, {0.9F, 0, 0.45F});
    });
    return modelOf(seat);
  }();
  return model;
}

const Model& hydrant() {
  static const Model model = [] {
    MeshBuilder plug;
    plug.paint(coral).lathe({{0.3F, 0}, {0.2F, 0.12F}, {0.2F, 0.7F}, {0.28F, 0.74F}, {0.16F, 0.98F}, {0, 1.05F}}, {},
                            6);
    // One bar through the body makes both outlets: 0.33 to each side of the middle, less the
    // radius of 0.2, leaves 0.13 showing at front and back.
    plug.paint(stone).cylinder(0.1F, 0.66F, {.at = {0, 0.52F, 0}, .turn = {90, 0, 0}}, 5);
    return modelOf(plug);
  }();
  return model;
}

const Model& planter() {
  static const Model model = [] {
    MeshBuilder tub;
    // Wider at the top than at the foot, so the roof shape serves as a tub.
    hipRoof(tub.paint(rgb(0xC96F4A), rgb(0xEE9868)), {1.8F, 0.6F}, {2, 0.8F}, 0.55F, {});
    hipRoof(tub.paint(shaded(leaf, 0.8F), lawn), {1.9F, 0.75F}, {1.5F, 0.4F}, 0.35F, {0, 0.55F, 0});
    int bloom = 0;
    spaced(4, 0.45F, [&](float x) {
      const float z = bloom % 2 == 0 ? -0.14F : 0.14F;
      // The count goes up only here, after z has used it. The four blooms come out berry, white,
      // berry, berry, alternately in front and behind.
      tub.paint(bloom++ % 3 == 1 ? white : berry).sphere(0.19F, {.at = {x, 0.95F, z}}, 4);
    });
    return modelOf(tub);
  }();
  return model;
}

const Model& railFence() {
  static const Model model = [] {
    MeshBuilder fence;
    // One post in the middle, with rails reaching 2 to each side, so fences set 4 apart join up
    // with no post at the joint. The slight tilts shift the rail ends by 0.03 to 0.05.
    block(fence.paint(bark, wood), {0.26F, 1.3F, 0.26F}, {});
    fence.paint(wood).box({4, 0.2F, 0.1F}, {.at = {0, 1, 0}, .turn = {0, 0, 1}});
    fence.paint(shaded(wood, 0.9F)).box({4, 0.2F, 0.1F}, {.at = {0, 0.5F, 0}, .turn = {0, 0, -1.5F}});
    return modelOf(fence, 0.85F);
  }();
  return model;
}

const Model& bunting() {
  static const Model model = [] {
    MeshBuilder flags;
    flags.mirrored([&] {
      post(flags.paint(white), 0.1F, 13, {7, 0, 0}, 5);
      flags.paint(berry).sphere(0.25F, {.at = {7, 13.1F, 0}}, 5);
    });
    // Outside `mirrored`, since the string already spans both poles.
    addPennants(flags, {-7, 12.9F, 0}, {7, 12.9F, 0}, 1.2F, 0.9F);
    return modelOf(flags, noShadow);
  }();
  return model;
}

const Model& balloons() {
  static const Model model = [] {
    MeshBuilder bunch;
    post(bunch.paint(stone), 0.2F, 0.25F, {});
    around(bunch, 5, [&](int turn) {
      // The first balloon floats near the middle at 4.1; the other four form a ring at 3.45 and
      // 3.1 in turn, so they do not sit level.
      const Vec3 middle{turn == 0 ? 0.1F : 0.62F, turn == 0 ? 4.1F : 3.1F + 0.35F * (turn % 2), 0};
      bunch.paint(white).tube({{0, 0.2F, 0}, middle}, 0.015F, 3);
      // Indexed without wrapping, so `festive` needs at least five colours.
      bunch.paint(festive[turn]).glow(0.3F).smooth(true).sphere(0.44F, {.at = middle, .scale = {1, 1.2F, 1}}, 10);
    });
    return modelOf(bunch, 2.5F);
  }();
  return model;
}

const Model& sailingBoat() {
  static const Model model = [] {
    MeshBuilder boat;
    // A round bowl stretched 2.8 times along x becomes the hull. It starts at -0.3, below the
    // waterline, and the next lathe closes it with a deck.
    boat.paint(blue, white).lathe({{0.6F, -0.3F}, {1, 0.7F}}, {.scale = {2.8F, 1, 1}}, 8);
    boat.paint(wood).lathe({{1, 0.7F}, {0, 0.72F}}, {.scale = {2.8F, 1, 1}}, 8);
    post(boat, 0.08F, 6.5F, {0.3F, 0.7F, 0}, 4);
    boat.glow(0.5F).paint(white).extrude({{0.15F, 1.4F}, {0.15F, 7}, {-1.4F, 4.4F}, {-2.5F, 1.4F}}, 0.06F);
    boat.paint(coral).extrude({{0.5F, 1.3F}, {0.5F, 6.2F}, {2.6F, 1.2F}}, 0.06F);
    return modelOf(boat, noShadow);
  }();
  return model;
}

const Model& lighthouse() {
  static const Model model = [] {
    MeshBuilder tower;
    tower.paint(rgb(0x6F7896), rgb(0xB9BDCE)).lathe({{5, -1}, {4, 1}, {2.6F, 1.8F}, {0, 2}}, {}, 7);
    for (int band = 0; band < 5; ++band) {
      // Each band starts with the radius and height at which the last one ended: from 2 at 1.8
      // down to 1.2 at 11.8, where the gallery sits.
      const Vec2 foot{2 - 0.16F * band, 1.8F + 2 * band};
      tower.paint(band % 2 == 0 ? white : blue).lathe({foot, foot + Vec2(-0.16F, 2)}, {}, 10);
    }
    tower.paint(iron).cylinder(1.8F, 0.3F, {.at = {0, 11.9F, 0}}).torus(1.7F, 0.06F, {.at = {0, 12.7F, 0}}, 10);
    tower.paint(coral).lathe({{0, 13.6F}, {1.5F, 13.6F}, {0, 15}});
    // The lamp room fills the space from 12 to 13.6, where the roof begins.
    post(tower.paint(lamplight).glow(1), 0.95F, 1.6F, {0, 12, 0}, 8);
    return modelOf(tower, noShadow);
  }();
  return model;
}

const Model& hotAirBalloon() {
  static const Model model = [] {
    MeshBuilder balloon;
    stripedLathe(balloon.glow(0.4F), {{0.5F, 1.6F}, {2, 3.6F}, {2.7F, 5.2F}, {2.5F, 6.8F}, {1.5F, 7.9F}, {0, 8.3F}},
                 coral, lemon, {}, 12);
    // The glow is for the envelope alone and ends before the basket. The ropes run from the
    // basket's rim at 0.7 to just inside the envelope's opening at 1.6.
    block(balloon.glow(0).paint(wood), {0.9F, 0.7F, 0.9F}, {});
    around(balloon, 4, [&](int) { balloon.tube({{0.4F, 0.7F, 0}, {0.5F, 1.7F, 0}}, 0.03F, 3); });
    return modelOf(balloon, noShadow);
  }();
  return model;
}

}  // namespace trevant::streets::scenery
