/*
 * Arranges a fairground up to its gate and hands the rest of the street to the city. The functions
 * that return models or meshes shape the tents, booths, gate and wheel; addMenuBackdrop and
 * addFairground place them. The turning wheel is not part of the layout: addBigWheel hangs it on
 * the street as an object of its own. It meets its fixed stand only because both use wheelAt,
 * wheelYaw and hubHeight.
 */
#include <cmath>

#include "content/Materials.h"
#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"
#include "content/streets/scenery/kit/Road.h"
#include "engine/core/GameTime.h"

namespace trevant::streets::scenery {
namespace {

using namespace palette;

/// The menu looks to the left from z -16, and sees these past the cage; the opening then sweeps over them.
constexpr Vec3 bigTopAt{-21, 0, 3};
constexpr Vec3 wheelAt{-33, 0, 17};
constexpr float wheelYaw = -48;
constexpr float wheelRadius = 13;
constexpr float hubHeight = 17;
constexpr float gateZ = 40;

class WheelDrive final : public Component {
 public:
  // Scaled by the frame's time, so a full turn takes 60 seconds at any frame rate. The axle has to
  // lie along z, as wheel() builds it.
  void update() override { object().rotate({0, 0, degreesPerSecond * gameTime().delta()}); }

 private:
  static constexpr float degreesPerSecond = 6;
};

// Ten points 36 degrees apart, with the even ones on the full radius and the odd ones at 0.48 of
// it. Taking the sine for x puts the first tip straight up; for radius 1 the next point is near
// (0.28, 0.39).
std::vector<Vec2> star(float radius) {
  std::vector<Vec2> outline;
  for (int point = 0; point < 10; ++point) {
    const float angle = pi * point / 5;
    outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (point % 2 == 0 ? radius : 0.48F * radius));
  }
  return outline;
}

void addFlag(MeshBuilder& mesh, Color color, Vec3 foot, float size) {
  post(mesh.paint(white), 0.05F * size, 1.6F * size, foot, 4);
  // The cloth is drawn for size 1 and scaled from the foot, so its upper corner stays at the
  // pole's top, 1.6 * size.
  mesh.paint(color).extrude({{0, 0.9F}, {0, 1.6F}, {0.7F, 1.35F}, {1.5F, 1.35F}, {0.8F, 1}}, 0.04F,
                            {.at = foot, .scale = Vec3(size)});
}

/// A scalloped hem with a bulb between each two scallops.
void addValance(MeshBuilder& mesh, float radius, float y, int scallops, Color color) {
  // Half of one scallop's share of the circumference: 32 scallops at radius 9.5 give about 0.93.
  // The outline runs from -1 to 1 and is scaled by this, so the scallops meet all the way round;
  // fewer of them also hang deeper.
  const float half = pi * radius / scallops;
  around(mesh, scallops, [&](int) {
    mesh.paint(color).extrude({{-1, 0.3F}, {1, 0.3F}, {1, -0.2F}, {0.7F, -0.7F}, {0, -1}, {-0.7F, -0.7F}, {-1, -0.2F}},
                              0.1F, {.at = {0, y, -radius}, .scale = {half, half, 1}});
    mesh.paint(lamplight).glow(1).sphere(0.17F * half, {.at = {half, y, -radius - 0.1F}}, 4);
  });
}

Model tent(Color first, Color second, Color trim) {
  MeshBuilder mesh;
  stripedLathe(mesh.glow(0.25F), {{9, 0}, {8.6F, 5}}, first, second, {}, 32);
  stripedLathe(mesh, {{0, 5}, {9.5F, 5}, {6.2F, 7.2F}, {3.4F, 9.8F}, {1.6F, 12.6F}}, first, second, {}, 32);
  stripedLathe(mesh, {{0, 12.5F}, {2.2F, 12.5F}, {0.8F, 13.8F}, {0, 15.4F}}, trim, second, {}, 12);
  addValance(mesh, 9.5F, 4.9F, 32, trim);
  addFlag(mesh, lemon, {0, 15.2F, 0}, 1.5F);
  const std::vector<Vec2> porch{{-2.7F, 0}, {-2.7F, 4.4F}, {0, 6.6F}, {2.7F, 4.4F}, {2.7F, 0}};
  mesh.paint(trim).extrude(porch, 3, {.at = {0, 0, -9}});
  // The porch is 3 deep around z -9, so its front is at -10.5. This dark copy stands 0.05 ahead of
  // that, and its scale of 0.8 leaves the trim showing as a frame.
  mesh.paint(rgb(0x2B1F5C)).extrude(porch, 0.1F, {.at = {0, 0, -10.5F}, .scale = {0.8F, 0.8F, 1}});
  mesh.paint(shaded(first, 0.8F), first).mirrored([&] {
    mesh.extrude({{0, 5.3F}, {2.2F, 3.6F}, {2.2F, 0}, {1.5F, 0}, {1.8F, 1.6F}, {0.8F, 3}}, 0.2F,
                 {.at = {0, 0, -10.6F}});
  });
  mesh.paint(lemon).glow(0.8F).extrude(star(1.3F), 0.3F, {.at = {0, 7.2F, -10.5F}});
  return modelOf(mesh);
}

Model booth(Color color) {
  MeshBuilder mesh;
  block(mesh.paint(shaded(color, 0.85F), color), {3.2F, 1.2F, 2.2F}, {0, 0, 1.1F});
  block(mesh.paint(cream), {3.5F, 0.14F, 2.5F}, {0, 1.2F, 1.1F});
  block(mesh.paint(shaded(color, 0.55F)), {3.1F, 2, 0.2F}, {0, 1.2F, 2});
  mesh.paint(white).mirrored([&] { post(mesh, 0.08F, 2, {1.5F, 1.2F, 0.1F}); });
  int prize = 0;
  // The counter lives outside the callback so that each prize takes the next colour.
  spaced(4, 0.7F, [&](float x) { mesh.paint(festive[prize++]).sphere(0.24F, {.at = {x, 1.56F, 0.4F}}, 6); });
  mesh.paint(lemon).extrude(star(0.42F), 0.1F, {.at = {0, 0.6F, 0}});
  stripedLathe(mesh.glow(0.25F), {{0, 0}, {2.4F, -0.3F}, {2.4F, 0}, {1, 0.8F}, {0, 1.9F}}, color, cream,
               {0, 3.2F, 1.1F}, 12);
  addFlag(mesh, coral, {0, 5, 1.1F}, 0.55F);
  return modelOf(mesh);
}

Model drumAndBall() {
  MeshBuilder mesh;
  stripedLathe(mesh, {{0.85F, 0}, {0.65F, 0.8F}}, blue, lemon, {}, 12);
  mesh.paint(white).cylinder(0.72F, 0.12F, {.at = {0, 0.84F, 0}}, 12);
  // The ball turns about its own centre, so the tilt leaves it resting on the lid: 1.4 - 0.5 =
  // 0.9, the same as 0.84 + 0.06.
  mesh.group({.at = {0, 1.4F, 0}, .turn = {25, 0, 30}}, [&] {
    stripedLathe(mesh, {{0, -0.5F}, {0.3F, -0.4F}, {0.48F, -0.15F}, {0.48F, 0.15F}, {0.3F, 0.4F}, {0, 0.5F}}, berry,
                 cream, {}, 8);
  });
  return modelOf(mesh);
}

Model gate() {
  MeshBuilder mesh;
  mesh.mirrored([&] {
    stripedLathe(mesh, {{1.1F, 0}, {0.9F, 11}}, violet, cream, {6.6F, 0, 0}, 12);
    stripedLathe(mesh, {{0, 0}, {1.5F, 0}, {0.6F, 1.2F}, {0, 3}}, berry, cream, {6.6F, 11, 0}, 12);
    addFlag(mesh, teal, {6.6F, 13.8F, 0}, 1);
  });
  rope(mesh.paint(blue), {-6, 10.8F, 0}, {6, 10.8F, 0}, -1.4F, 0.55F);
  for (int i = 1; i < 6; ++i) {
    // The same sag as the rope keeps the stars along it, slightly higher and 0.6 in front.
    // Dividing by 6.0F avoids an integer division that would give 0 for all five.
    const Vec3 at = hanging({-6, 10.9F, -0.6F}, {6, 10.9F, -0.6F}, -1.4F, i / 6.0F);
    mesh.paint(i == 3 ? lemon : white).glow(0.8F).extrude(star(i == 3 ? 1.2F : 0.6F), 0.2F, {.at = at});
  }
  return modelOf(mesh, noShadow);
}

Model wheelStand() {
  MeshBuilder mesh;
  mesh.paint(violet).mirrored([&] {
    for (const float z : {-1.2F, 1.2F}) mesh.tube({{5.5F, 0, 2 * z}, {0, hubHeight, z}}, 0.35F, 5);
  });
  return modelOf(mesh, noShadow);
}

MeshPtr wheel() {
  constexpr int cabins = 12;
  MeshBuilder mesh;
  // The rings, hub and spokes are built lying flat around y, and the group's quarter turn stands
  // them up with the axle along z.
  mesh.glow(0.5F).group({.turn = {90, 0, 0}}, [&] {
    mesh.paint(white).torus(wheelRadius, 0.22F, {}, 24).paint(teal).torus(0.62F * wheelRadius, 0.18F, {}, 24);
    mesh.paint(berry).cylinder(1.3F, 2.8F, {}, 12);
    around(mesh, cabins, [&](int cabin) {
      mesh.paint(white).tube({{0, 0, 0}, {wheelRadius, 0, 0}}, 0.13F, 4);
      mesh.paint(festive[cabin % festive.size()]).sphere(1.3F, {.at = {wheelRadius, 0, 0}, .scale = {1, 0.7F, 1}});
      mesh.paint(paleGlass).cylinder(0.7F, 1.85F, {.at = {wheelRadius, 0, 0}}, 8);
    });
  });
  // An extruded shape already faces along z, so the star stays out of the turned group. It sits
  // just in front of the hub, which ends at -1.4.
  return mesh.paint(lemon).extrude(star(1.9F), 0.3F, {.at = {0, 0, -1.6F}}).build();
}

/// What the menu sees behind the cage.
void addMenuBackdrop(Layout& layout, const Models& booths) {
  layout.put(tent(berry, cream, blue), bigTopAt, -62);
  // Both reservations have to be made before addFairground strews its trees, or these could grow
  // in front of the tent and the wheel.
  layout.reserve({bigTopAt.x - 10, bigTopAt.x + 17}, {bigTopAt.z - 10, bigTopAt.z + 10});
  layout.put(wheelStand(), wheelAt, wheelYaw);
  layout.reserve({wheelAt.x - 6, wheelAt.x + 26}, {wheelAt.z - 12, wheelAt.z + 4});
  layout.landmark(booths[0], {-9, 0, -11});
  layout.landmark(booths[1], {-9, 0, -20.5F});
  const Model drum = drumAndBall();
  // The turn comes from the position, about -158 and -58 degrees, so the two drums don't look
  // alike.
  for (const Vec3 at : {Vec3(-6.5F, 0, -17.6F), Vec3(-6.6F, 0, -6.4F)}) layout.put(drum, at, at.z * 9);
  for (const Vec3 at : {Vec3(-7.6F, 0, -18.6F), Vec3(-7.8F, 0, -8.6F)}) layout.put(balloons(), at, 0, Vec3(1.3F));
  layout.put(hotAirBalloon(), {-30, 20, 40}, 0, Vec3(1.1F));
  for (const float z : {-24.0F, 10.0F}) {
    post(layout.shapes.paint(white), 0.1F, 8.6F, {-6.2F, 0, z});
    // The far end is at the crown of the big top, whose roof ends 12.6 up with a radius of 1.6.
    // Moving bigTopAt moves it along, but a new roof shape needs a new offset.
    addPennants(layout.shapes, {-6.2F, 8.4F, z}, bigTopAt + Vec3(1.5F, 12.6F, 0), 1.4F, 0.7F);
  }
  addPennants(layout.shapes, {-6.2F, 8.4F, -24}, {-6.2F, 8.4F, 10}, 1.6F, 0.6F);
}

void addFairground(Layout& layout) {
  layRoad(layout, {Paving::slabs, rgb(0xA99BD2), cream, {berry, teal, white, lemon}});
  layPavements(layout, 8.2F, rgb(0xFBE6C4));
  layout.spreadLand(8.2F, lawn);
  const Models booths{booth(teal), booth(violet), booth(coral)};
  addMenuBackdrop(layout, booths);
  const Model sideShow = tent(blue, cream, berry);
  layout.landmark(sideShow, {-22, 0, -16}, 0.8F);
  layout.landmark(sideShow, {16, 0, 27}, 0.65F);
  layout.landmark(sideShow, {-15, 0, 30}, 0.55F);
  // The right side has five booths from z -14 to 18. The left gets only two, at 14 and 22, past
  // the backdrop's own booths and the big top.
  for (int i = 0; i < 5; ++i) layout.landmark(booths[i % 3], {7.4F, 0, -14.0F + 8 * i});
  for (int i = 0; i < 2; ++i) layout.landmark(booths[2 - i], {-7.4F, 0, 14.0F + 8 * i});
  layout.within({4, gateZ}, [&] { layout.line(balloons(), 6, 12, 2); });
  layout.within({-4, gateZ}, [&] { layout.line(planter(), 5.8F, 6, 1); });
  layout.put(gate(), {0, 0, gateZ - 3});
  layout.within({-60, gateZ}, [&] {
    layout.strew({greenTree(), limeTree()}, {.x = {11, 30}, .spacing = 9, .scale = {1, 1.5F}});
    layout.strew({copse()}, {.x = {34, 62}, .spacing = 12, .scale = {1, 1.5F}});
  });
}

}  // namespace

void arrangeCircus(Layout& layout) {
  // Each call sees its own part as layout.stretch. arrangeCity measures from that stretch, so its
  // rows and lamps begin at the gate rather than inside the fairground.
  layout.within({layout.stretch.from, gateZ}, [&] { addFairground(layout); });
  layout.within({gateZ, layout.stretch.to}, [&] { arrangeCity(layout); });
}

void addBigWheel(Object& street) {
  static const MeshPtr mesh = wheel();
  // The origin is the hub, so the wheel turns in place. With a radius of 13 at height 17 its rim
  // stays 4 above the ground.
  Object& turning = street.child("Big Wheel", wheelAt + axis::up * hubHeight).setLocalEuler({0, wheelYaw, 0});
  turning.add<MeshRenderer>(mesh, materials::world());
  turning.add<WheelDrive>();
}

}  // namespace trevant::streets::scenery
