/*
 * Draws the meshes of the road's obstacles from simple solids: two hurdles, a bar, three blocks, a
 * ramp and the planks over a pit. Each function adds its pieces to the builder it is given, in a
 * space where y = 0 is the ground and -z is the side that the runner sees first, so boards and
 * signs sit there. Paint and glow stay set on the builder for the pieces that follow, which makes
 * the order of calls matter. The colliders are made elsewhere, in Obstacles.cpp, and the heights
 * here have to agree with them.
 */
#include <cmath>

#include "content/streets/obstacles/ObstacleParts.h"

namespace trevant::streets::parts {
namespace {

constexpr Color orange = rgb(0xFF7A1F);
constexpr Color concrete = rgb(0xE4E1DA);

void beacon(MeshBuilder& model, Vec3 at) {
  model.group({.at = at}, [&] {
    model.paint(darkSteel).cylinder(0.15F, 0.1F, {}, 6);
    model.glow(1).paint(orange, rgb(0xFFC08A)).sphere(0.17F, {.at = {0, 0.16F, 0}}, 6);
  });
}

void trafficCone(MeshBuilder& model, Vec3 at) {
  model.group({.at = at}, [&] {
    model.paint(orange).box({0.5F, 0.08F, 0.5F}, {.at = {0, 0.04F, 0}});
    model.cone(0.2F, 0.04F, 0.66F, {.at = {0, 0.4F, 0}}, 6);
    // The white band stands about 0.015 proud of the cone: at its lower edge, y = 0.34, the orange
    // cone has a radius of 0.135 and the band 0.15. With equal radii the two surfaces would
    // flicker through each other.
    model.paint(white).cone(0.15F, 0.11F, 0.16F, {.at = {0, 0.42F, 0}}, 6);
  });
}

/// A flat arrowhead that points along +z.
void chevron(MeshBuilder& model, float z) {
  model.mirrored([&] {
    // Half the arrow, from the middle outwards; mirrored adds the other half. It floats 0.03 above
    // the deck so that the two do not coincide.
    model.quad({0, 0.03F, z + 1.5F}, {0.8F, 0.03F, z + 0.6F}, {0.8F, 0.03F, z}, {0, 0.03F, z + 0.9F});
  });
}

}  // namespace

void roadHurdle(MeshBuilder& model) {
  model.mirrored([&] {
    // An A-shaped trestle: the notch that rises to (0, 0.5) leaves it open between its feet. The
    // quarter turn lays the profile's x along z, so the feet stand before and behind the board.
    model.paint(orange).extrude({{-0.5F, 0}, {-0.28F, 0}, {0, 0.5F}, {0.28F, 0}, {0.5F, 0}, {0.1F, 1}, {-0.1F, 1}},
                                0.2F, {.at = {1.1F, 0, 0.14F}, .turn = {0, 90, 0}});
  });
  stripedBoard(model, {obstacleWidth, 0.5F, 0.14F}, {0, 0.75F, -0.2F});
  model.paint(white).box({2.2F, 0.14F, 0.08F}, {.at = {0, 0.26F, -0.2F}});
  model.mirrored([&] { beacon(model, {1.1F, 1.03F, 0}); });
}

void concreteHurdle(MeshBuilder& model) {
  const std::vector<Vec2> profile{{-0.45F, 0}, {0.45F, 0}, {0.45F, 0.2F},  {0.2F, 0.42F},
                                  {0.2F, 1},   {-0.2F, 1}, {-0.2F, 0.42F}, {-0.45F, 0.2F}};
  model.paint(shaded(concrete, 0.8F), concrete).extrude(profile, obstacleWidth, {.turn = {0, 90, 0}}, 0.05F);
  // The board covers y from 0.45 to 0.95, where the profile is upright, since the slope ends at
  // 0.42. Its back sinks 0.01 into the face at z = -0.2.
  stripedBoard(model, {2.4F, 0.5F, 0.06F}, {0, 0.7F, -0.22F});
  beacon(model, {-1, 1.03F, 0});
}

void roadBar(MeshBuilder& model) {
  model.mirrored([&] {
    model.paint(darkSteel).bevelBox({0.4F, 0.22F, 0.9F}, 0.07F, {.at = {1.28F, 0.11F, 0}});
    model.paint(steel, white).cylinder(0.1F, 3.6F, {.at = {1.28F, 1.8F, 0}}, 6);
    beacon(model, {1.28F, 3.62F, 0});
  });
  model.paint(steel).cylinder(0.06F, obstacleWidth, lyingAcross({0, 3.05F, 0}), 5);
  // Half of 0.8 below its middle, the board ends 0.15 above barClearance, so what is drawn stays
  // clear of the gap that addBar's collider leaves open.
  stripedBoard(model, {2.8F, 0.8F, 0.14F}, {0, barClearance + 0.55F, -0.16F});
  duckSign(model, {0, 3.05F, -0.12F});
}

void kiosk(MeshBuilder& model) {
  constexpr Color teal = rgb(0x22B5A8);
  model.paint(shaded(teal, 0.75F), teal).bevelBox({2.4F, 3.4F, 2.8F}, 0.15F, {.at = {0, 1.7F, 0}});
  model.paint(rgb(0xFFF1D6)).bevelBox({2.7F, 0.42F, 3.1F}, 0.16F, {.at = {0, 3.59F, 0}});
  panel(model.paint(rgb(0x173A52)), {1.9F, 1.3F}, {0, 2.2F, -1.42F});
  float x = -0.62F;
  for (const Color cover : {rgb(0xFF7BAC), rgb(0xFFFFFF), rgb(0x7CD4FF)}) {
    // The roll follows x: about -5 and 5 degrees for the outer covers and none for the middle one.
    model.paint(cover).box({0.46F, 0.62F, 0.05F}, {.at = {x, 1.95F, -1.46F}, .turn = {8, 0, x * 8}});
    x += 0.62F;
  }
  model.paint(rgb(0xFFF1D6)).box({2.3F, 0.12F, 0.4F}, {.at = {0, 1.52F, -1.45F}});
  for (int strip = 0; strip < 5; ++strip) {
    const Pose pose{.at = {static_cast<float>(strip - 2) * 0.5F, 3.05F, -1.6F}, .turn = {-35, 0, 0}};
    model.paint(strip % 2 == 0 ? signalRed : white).box({0.5F, 0.08F, 0.7F}, pose);
  }
  stripedBoard(model, {2.4F, 0.7F, 0.1F}, {0, 0.8F, -1.45F});
}

void worksTrailer(MeshBuilder& model) {
  model.paint(shaded(orange, 0.8F), orange).bevelBox({2.3F, 3.3F, 2.8F}, 0.18F, {.at = {0, 2.15F, 0}});
  axle(model, 0.5F, 1.3F, {0, 0.5F, 0.3F});
  panel(model.paint(rubber), {1.9F, 1.7F}, {0, 2.65F, -1.42F});
  model.group({.at = {0, 2.65F, -1.44F}}, [&] {
    model.glow(1).paint(rgb(0xFF5A4A));
    for (const float roll : {-45.0F, 45.0F}) model.box({1.7F, 0.3F, 0.04F}, {.turn = {0, 0, roll}});
  });
  stripedBoard(model, {obstacleWidth, 0.75F, 0.12F}, {0, 1.15F, -1.45F});
  model.mirrored([&] {
    beacon(model, {0.85F, 3.8F, -1.1F});
    trafficCone(model, {0.9F, 0, -1.75F});
  });
}

void pillar(MeshBuilder& model) {
  // The monorail's own frame colours, so that the pillar reads as a leg of the line above and not as a block.
  constexpr Color violet = rgb(0x7B6CE0);
  constexpr Color lilac = rgb(0xD9D2FF);
  constexpr Color lightStrip = rgb(0x8FF5E8);
  model.paint(shaded(violet, 0.55F), shaded(violet, 0.7F)).bevelBox({2.7F, 0.3F, 3}, 0.1F, {.at = {0, 0.15F, 0}});
  model.paint(shaded(violet, 0.8F), violet).bevelBox({2.5F, 2.2F, 2.8F}, 0.25F, {.at = {0, 1.35F, 0}});
  // A cone with four sides is a cut pyramid. Turned by 45 degrees its sides run parallel to the
  // plinth's, and its foot is 1.6 * 0.707 = 1.13 to each side, inside the plinth's 1.25.
  model.paint(violet, lilac).cone(1.6F, 0.62F, 1.3F, {.at = {0, 3.05F, 0}, .turn = {0, 45, 0}}, 4);
  model.glow(1).paint(lightStrip).mirrored([&] { model.box({0.14F, 1.7F, 0.5F}, {.at = {1.26F, 1.35F, -0.9F}}); });
  // No group encloses the light strips, so their glow has to be ended by hand before the column is
  // drawn.
  model.glow(0);
  // Slim above the plinth, where the camera passes.
  constexpr float columnFoot = 3.5F;
  // The beam's underside is at monorailHeight + 0.7, and the hangers that monorailCar draws reach
  // up to + 0.3, so the car passes below it.
  constexpr float beamY = monorailHeight + 0.95F;
  model.paint(shaded(violet, 0.8F), violet)
      .bevelBox({0.7F, beamY - columnFoot, 0.8F}, 0.1F, {.at = {0, (beamY + columnFoot) / 2, 0}});
  model.paint(violet).bevelBox({7.4F, 0.5F, 0.8F}, 0.1F, {.at = {0, beamY, 0}});
  stripedBoard(model, {2.1F, 1.2F, 0.1F}, {0, 1.3F, -1.42F});
}

void ramp(MeshBuilder& model) {
  constexpr Color deck = rgb(0x2FB8E6);
  const float slant = std::hypot(rampLength, roofHeight);
  const float pitch = -glm::degrees(std::atan2(roofHeight, rampLength));
  const std::vector<Vec2> side{{0, 0}, {0, roofHeight - 0.1F}, {rampLength - 0.4F, 0}};
  model.paint(rgb(0x27406E), rgb(0x3D62A3)).extrude(side, obstacleWidth - 0.3F, {.turn = {0, 90, 0}});
  // Foot, tilt and slant are those of the "Deck" collider in addRamp, and the box's upper face
  // lies on the same line. Change both together, or the runner's feet leave the drawn deck.
  model.group({.at = {0, 0, -rampLength}, .turn = {pitch, 0, 0}}, [&] {
    model.paint(deck).box({obstacleWidth - 0.2F, 0.16F, slant}, {.at = {0, -0.08F, slant / 2}});
    model.paint(white).mirrored([&] { model.box({0.16F, 0.34F, slant}, {.at = {1.22F, -0.04F, slant / 2}}); });
    model.glow(0.6F);
    // An arrow is 1.5 long, so with this limit the last tip ends at least 0.5 before the upper
    // edge.
    for (float z = 1; z < slant - 2; z += 3) chevron(model, z);
  });
  model.paint(steel).mirrored([&] {
    for (const float back : {0.2F, 4.0F, 8.0F, 12.0F}) {
      // The deck's height above this place, less 0.15 to stay under it: halfway down it is half of
      // roofHeight - 0.3. Each `back` has to stay below rampLength, or the height turns negative.
      const float height = roofHeight * (1 - back / rampLength) - 0.15F;
      model.box({0.14F, height, 0.24F}, {.at = {1.2F, height / 2, -back}});
    }
  });
}

void planks(MeshBuilder& model) {
  constexpr int count = 11;
  // Rests 0.4 on the ground at either end of the pit.
  constexpr float length = pitLength + 0.8F;
  for (int i = 0; i < count; ++i) {
    // Runs -2, 0, 2, -1, 1 and repeats. The planks look uneven but come out the same each time:
    // shifted by up to 0.08, turned by up to 2 degrees, and varied in brightness.
    const auto wobble = static_cast<float>(i * 7 % 5 - 2);
    const Pose pose{.at = {wobble * 0.04F, -0.03F, length * ((static_cast<float>(i) + 0.5F) / count - 0.5F)},
                    .turn = {0, wobble, 0}};
    model.paint(shaded(rgb(0xF7D79C), 0.94F + wobble * 0.04F)).box({2.7F, 0.16F, length / count - 0.07F}, pose);
  }
  model.mirrored([&] {
    model.paint(darkWood).box({0.3F, 0.4F, length}, {.at = {1, -0.3F, 0}});
    model.paint(rgb(0x2FB8E6)).box({0.16F, 0.14F, length}, {.at = {1.25F, 0.1F, 0}});
  });
}

}  // namespace trevant::streets::parts
