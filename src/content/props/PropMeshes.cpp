/*
 * Models the props in code from boxes, lathes, tubes and extruded outlines. Paint and glow are
 * states of the MeshBuilder that hold for the shapes that follow, so the order of calls decides
 * how a part looks, while group() and mirrored() place whole sets of shapes. Models without
 * parameters are kept in a function's static and the others go through builtOnce() under a key
 * made from their arguments. Piles and fans are put together from the finished coin and board
 * meshes.
 */
#include "content/props/PropMeshes.h"

#include <cmath>

#include "content/Outlines.h"
#include "content/props/boards/BoardDesigns.h"
#include "engine/core/BuiltOnce.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"

namespace trevant::props {
namespace {

constexpr Color gold = rgb(0xFFC81E);
constexpr Color deepGold = rgb(0xF29500);
constexpr Color paleGold = rgb(0xFFF08A);
constexpr Color white = rgb(0xF7F9FF);
constexpr Color steel = rgb(0xC2CDE0);
constexpr Color iron = rgb(0x3A4466);
constexpr Color red = rgb(0xF23B3B);
// Turns a +y axis to -z, so that a lathed disc shows its flat side to the front.
constexpr Vec3 facingBack{-90, 0, 0};
// Lays a cylinder, which stands along y, along x.
constexpr Vec3 onItsSide{0, 0, 90};

// Alpha is not part of the key, so colours that differ in nothing else share one chest.
std::string chestKey(Color wood, Color trim) {
  return fmt::format("{} {} {} {} {} {}", wood.r, wood.g, wood.b, trim.r, trim.g, trim.b);
}

/// Points on a circle in the xy plane, from one angle to another; 0 is +x.
std::vector<Vec3> arc(float radius, float fromDegrees, float toDegrees, int steps) {
  std::vector<Vec3> points;
  // Both ends are included, so 7 steps give 8 points. `steps` must be above 0, as it is the
  // divisor. A target angle below the start runs clockwise.
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(blend(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0);
  }
  return points;
}

// Runs from +x over the top to -x; the closing edge forms the flat underside. Radii of 0.48 and
// 0.44 give a shape 0.96 wide and 0.44 high.
outlines::Outline halfDisc(Vec2 radii) {
  outlines::Outline outline;
  for (const Vec3& point : arc(1, 0, 180, 7)) outline.push_back(Vec2(point) * radii);
  return outline;
}

void sneaker(MeshBuilder& shoe) {
  const outlines::Outline upper{{-0.55F, 0},    {-0.58F, 0.62F}, {-0.08F, 0.66F},
                                {0.05F, 0.36F}, {0.55F, 0.22F},  {0.64F, 0}};
  shoe.paint(white).bevelBox({1.32F, 0.18F, 0.5F}, 0.07F, {.at = {0.03F, -0.04F, 0}});
  shoe.paint(rgb(0x1FC75A), rgb(0x5BEB7E)).extrude(upper, 0.44F, {}, 0.09F);
  shoe.paint(white).sphere(0.22F, {.at = {0.46F, 0.1F, 0}, .scale = {1.05F, 0.8F, 1.02F}}, 8);
  shoe.torus(0.21F, 0.055F, {.at = {-0.32F, 0.65F, 0}, .scale = {1.15F, 1, 0.9F}}, 10);
  // The laces step down towards the toe at +x: y is 0.43, 0.3625 and 0.295. That slope of 0.45 is
  // close to the 25 degrees by which each is tilted, so they lie in one line.
  for (const float x : {0.0F, 0.15F, 0.3F})
    shoe.box({0.06F, 0.05F, 0.32F}, {.at = {x, 0.43F - x * 0.45F, 0}, .turn = {0, 0, -25}});
  const outlines::Outline wing{{0.1F, 0},       {-0.3F, 0.02F}, {-0.22F, 0.1F}, {-0.5F, 0.2F},
                               {-0.34F, 0.25F}, {-0.6F, 0.48F}, {-0.05F, 0.27F}};
  for (const float z : {-0.25F, 0.25F}) shoe.paint(paleGold).extrude(wing, 0.05F, {.at = {-0.3F, 0.22F, z}});
  for (const float x : {-0.35F, 0.35F}) {
    for (const float y : {-0.18F, -0.28F}) shoe.paint(steel).torus(0.13F, 0.035F, {.at = {x, y, 0}}, 8);
  }
}

}  // namespace

MeshPtr coinMesh() {
  static const MeshPtr mesh = [] {
    MeshBuilder coin;
    coin.glow(0.45F).paint(gold).lathe(
        {{0.38F, -0.04F}, {0.44F, -0.09F}, {0.54F, -0.06F}, {0.54F, 0.06F}, {0.44F, 0.09F}, {0.38F, 0.04F}},
        {.turn = facingBack}, 12);
    // The disc reaches 0.42, past the ring's inner edge at 0.38, which leaves no gap. Disc and
    // star are 0.08 and 0.14 thick, within the rim's 0.18, so the rim stands proud of both.
    coin.paint(deepGold).extrude(outlines::ellipse(Vec2(0.42F), 8), 0.08F);
    return coin.glow(0.7F).paint(paleGold).extrude(outlines::star(0.3F), 0.14F).build();
  }();
  return mesh;
}

MeshPtr coinPileMesh(int size) {
  return builtOnce(std::to_string(size), [size] {
    constexpr float goldenAngle = 2.4F;
    constexpr float coinHeight = 0.12F;
    // Seeded with the size, so a given size scatters its coins the same way in each run.
    Random scatter(static_cast<std::uint64_t>(size));
    MeshBuilder pile;
    // Size 1 is a single stack and size 5 has nine. The golden angle and the square root spread
    // them evenly around the first, which stands in the centre.
    const int stacks = 2 * size - 1;
    for (int stack = 0; stack < stacks; ++stack) {
      const auto turn = static_cast<float>(stack);
      const Vec2 foot = Vec2(std::sin(turn * goldenAngle), std::cos(turn * goldenAngle)) * (0.36F * std::sqrt(turn));
      // Stacks get lower outwards, by one coin for every two stacks. At size 5 the first has 8
      // coins and the last 3 + 5 - 8 / 2 = 4; the last stack of any size has 4, so none is empty.
      for (int coin = 0; coin < 3 + size - stack / 2; ++coin) {
        const Vec3 at{foot.x + scatter.range(-0.04F, 0.04F), static_cast<float>(coin) * coinHeight - 0.6F, foot.y};
        // Laid flat and scaled by 0.68, a coin is 0.18 · 0.68, about 0.12 thick, which is the
        // spacing of the stack. Change the scale and coinHeight together.
        pile.add(*coinMesh(), {.at = at, .turn = {90, scatter.range(0.0F, 72.0F), 0}, .scale = Vec3(0.68F)});
      }
    }
    // The crowning coin stands nearly upright. At size 1 its centre is at 0.24 and its radius 0.54
    // · 0.8 = 0.43, so its edge meets the top of the stack at about -0.18.
    const float top = static_cast<float>(3 + size) * coinHeight - 0.24F;
    return pile.add(*coinMesh(), {.at = {0, top, 0}, .turn = {8, 0, 10}, .scale = Vec3(0.8F)}).build();
  });
}

MeshPtr hoverboardMesh(int count) {
  return builtOnce(std::to_string(count), [count] {
    MeshBuilder fan;
    for (int i = 0; i < count; ++i) {
      // Centres the fan: three boards get -1, 0 and 1, and so turns of -26, 0 and 26 degrees. The
      // 0.25 in the depth keeps the outer two out of one plane, at 0.30 and 0.18 instead of equal.
      // A lone board would stand straight and is tilted by 12 degrees.
      const float offset = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
      fan.group({.at = {0, -0.55F, std::abs(offset - 0.25F) * 0.24F},
                 .turn = {0, 0, offset * 26 - (count == 1 ? 12.0F : 0.0F)}},
                [&] {
                  // Raised by as much as the group is lowered, so the boards turn about a common
                  // point below their centres.
                  fan.add(*boardMesh(0), {.at = {0, 0.55F, 0}, .turn = facingBack});
                });
    }
    return fan.build();
  });
}

MeshPtr magnetMesh() {
  static const MeshPtr mesh = [] {
    // One closed walk: down and round the outer edge, across the left tip, back along the inner
    // edge in the opposite direction, and up to the right tip. Running the inner arc the same way
    // as the outer would make the outline cross itself.
    outlines::Outline horseshoe{{0.72F, 0.35F}};
    for (const Vec3& point : arc(0.72F, 0, -180, 10)) horseshoe.emplace_back(point);
    horseshoe.insert(horseshoe.end(), {{-0.72F, 0.35F}, {-0.28F, 0.35F}});
    for (const Vec3& point : arc(0.28F, -180, 0, 6)) horseshoe.emplace_back(point);
    horseshoe.emplace_back(0.28F, 0.35F);
    MeshBuilder magnet;
    magnet.glow(0.3F).group({.turn = {0, 0, -20}}, [&] {
      magnet.paint(shaded(red, 0.85F), rgb(0xFF5A4F)).extrude(horseshoe, 0.42F, {}, 0.06F);
      // The white tip is centred on an arm, which spans 0.28 to 0.72 in x; the mirror supplies the
      // other.
      magnet.mirrored([&] { magnet.paint(white).bevelBox({0.47F, 0.36F, 0.45F}, 0.06F, {.at = {0.5F, 0.5F, 0}}); });
      magnet.glow(1).paint(rgb(0x7DEBFF)).extrude(outlines::bolt(0.6F), 0.08F, {.at = {0, 0.8F, 0}});
    });
    return magnet.build();
  }();
  return mesh;
}

MeshPtr shoesMesh() {
  static const MeshPtr mesh = [] {
    MeshBuilder shoe;
    return shoe.glow(0.3F)
        .group({.at = {0, -0.2F, 0}, .turn = {0, 0, 14}, .scale = Vec3(1.2F)}, [&] { sneaker(shoe); })
        .build();
  }();
  return mesh;
}

MeshPtr jetpackMesh() {
  static const MeshPtr mesh = [] {
    MeshBuilder pack;
    pack.glow(0.3F).paint(iron).bevelBox({0.6F, 0.8F, 0.36F}, 0.08F, {.at = {0, 0.1F, 0}});
    pack.paint(gold).extrude(outlines::star(0.16F), 0.42F, {.at = {0, 0.2F, 0}});
    pack.smooth(true).mirrored([&] {
      const Pose tank{.at = {0.42F, 0, 0}};
      // The cap begins at 0.4, just below the tank's top at 0.42, so that no gap opens between the
      // two lathes.
      pack.glow(0.3F).paint(steel, white).lathe({{0, -0.36F}, {0.24F, -0.34F}, {0.29F, -0.2F}, {0.29F, 0.42F}}, tank);
      pack.paint(rgb(0xFF6A1F)).lathe({{0.31F, 0.4F}, {0.28F, 0.58F}, {0.16F, 0.78F}, {0, 0.9F}}, tank);
      pack.torus(0.29F, 0.04F, {.at = {0.42F, -0.1F, 0}}, 10);
      pack.extrude({{0, 0.2F}, {0.24F, -0.15F}, {0.24F, -0.42F}, {0, -0.25F}}, 0.07F, {.at = {0.68F, 0, 0}});
      pack.paint(iron).cone(0.23F, 0.14F, 0.2F, {.at = {0.42F, -0.44F, 0}});
      pack.glow(1).paint(rgb(0xFF7A1A), paleGold).lathe({{0, -1}, {0.17F, -0.68F}, {0.14F, -0.52F}}, tank, 8);
    });
    return pack.build();
  }();
  return mesh;
}

MeshPtr multiplierMesh() {
  static const MeshPtr mesh = [] {
    std::vector<Vec3> two;
    // The curve of the figure 2; the points after it add the diagonal and the foot. All lie at z =
    // -0.19, in front of the badge.
    for (const Vec3& point : arc(0.13F, 170, -40, 6)) two.push_back(point + Vec3(0.16F, 0.12F, -0.19F));
    two.insert(two.end(), {{0.04F, -0.2F, -0.19F}, {0.08F, -0.22F, -0.19F}, {0.33F, -0.22F, -0.19F}});
    MeshBuilder badge;
    badge.glow(0.35F).paint(rgb(0x7B3BF2), rgb(0xC06BFF)).extrude(outlines::star(0.98F, 5, 0.6F), 0.34F, {}, 0.08F);
    // Turned to the back instead of mirrored, so the sign reads correctly from both sides.
    for (const float side : {0.0F, 180.0F}) {
      badge.group({.turn = {0, side, 0}}, [&] {
        badge.glow(1).paint(white).tube(two, 0.06F).group({.at = {-0.22F, -0.06F, -0.19F}}, [&] {
          for (const float tilt : {-40.0F, 40.0F}) badge.box({0.11F, 0.42F, 0.08F}, {.turn = {0, 0, tilt}});
        });
      });
    }
    return badge.build();
  }();
  return mesh;
}

MeshPtr pogoMesh() {
  static const MeshPtr mesh = [] {
    std::vector<Vec3> spring;
    // Four turns of 7 steps each. The circle's y becomes z to lay it flat, and the count of points
    // so far lifts each one by 0.02, from 0.22 up to 0.78, just under the body at 0.8.
    for (const Vec3& point : arc(0.19F, 0, 360 * 4, 28)) {
      spring.emplace_back(point.x, 0.22F + 0.02F * static_cast<float>(spring.size()), point.y);
    }
    MeshBuilder pogo;
    pogo.glow(0.3F).smooth(true).paint(steel).cylinder(0.06F, 1.9F, {.at = {0, 1, 0}}, 6).tube(spring, 0.045F, 4);
    pogo.paint(iron).cone(0.2F, 0.1F, 0.2F, {.at = {0, 0.1F, 0}}, 8);
    pogo.paint(rgb(0xFF3D8B), rgb(0xFF7DB4)).lathe({{0, 0.8F}, {0.2F, 0.84F}, {0.16F, 1.55F}, {0, 1.66F}}, {}, 8);
    pogo.paint(gold).bevelBox({1, 0.12F, 0.32F}, 0.04F, {.at = {0, 0.82F, 0}});
    pogo.paint(steel).cylinder(0.05F, 0.8F, {.at = {0, 1.95F, 0}, .turn = onItsSide}, 6);
    pogo.paint(rgb(0x22B8FF)).mirrored([&] {
      pogo.cylinder(0.1F, 0.34F, {.at = {0.42F, 1.95F, 0}, .turn = onItsSide}, 8);
    });
    return pogo.build();
  }();
  return mesh;
}

MeshPtr chestBaseMesh(Color wood, Color trim) {
  return builtOnce(chestKey(wood, trim), [=] {
    MeshBuilder chest;
    chest.glow(0.15F);
    // Planks are 0.24 high and 0.23 apart, so they overlap slightly. The shade rises from 0.82 to
    // 1 towards the top.
    for (int plank = 0; plank < 3; ++plank) {
      const auto row = static_cast<float>(plank);
      chest.paint(shaded(wood, 0.82F + 0.09F * row))
          .bevelBox({1.4F, 0.24F, 0.94F}, 0.035F, {.at = {0, 0.14F + 0.23F * row, 0}});
    }
    // Its upper edge is at 0.695 + 0.055 = 0.75, the height of chestHinge, where the lid rests.
    chest.glow(0.35F).paint(trim).bevelBox({1.5F, 0.11F, 1.04F}, 0.03F, {.at = {0, 0.695F, 0}});
    chest.mirrored([&] {
      chest.bevelBox({0.18F, 0.7F, 1.02F}, 0.03F, {.at = {0.5F, 0.35F, 0}});
      for (const float z : {-0.44F, 0.44F}) chest.bevelBox(Vec3(0.22F), 0.05F, {.at = {0.66F, 0.11F, z}});
    });
    chest.bevelBox({0.34F, 0.38F, 0.1F}, 0.04F, {.at = {0, 0.54F, -0.52F}});
    chest.paint(iron).extrude(outlines::symmetric({{0.04F, 0.09F}, {0.06F, 0.03F}, {0.025F, 0}, {0.045F, -0.11F}}),
                              0.04F, {.at = {0, 0.53F, -0.57F}});
    // The golden glow lies 0.005 above the rim, within the thickness of the closed lid's lining,
    // and so shows once the lid opens.
    return chest.glow(1).paint(paleGold).sheet({1.3F, 0.84F}, {.at = {0, 0.755F, 0}}).build();
  });
}

MeshPtr chestLidMesh(Color wood, Color trim) {
  return builtOnce(chestKey(wood, trim), [=] {
    // Turns the half disc's depth from z to x and moves it forward by the hinge's z, because the
    // lid's origin is the hinge and not its own centre.
    const auto across = [](float x) { return Pose{.at = {x, 0.04F, -chestHinge.z}, .turn = {0, 90, 0}}; };
    MeshBuilder lid;
    lid.glow(0.15F).paint(wood, shaded(wood, 1.2F)).extrude(halfDisc({0.48F, 0.44F}), 1.42F, across(0), 0.03F);
    lid.glow(0.35F).paint(trim).mirrored([&] { lid.extrude(halfDisc({0.52F, 0.49F}), 0.18F, across(0.5F)); });
    lid.bevelBox({1.5F, 0.09F, 1.04F}, 0.03F, {.at = {0, 0.06F, -chestHinge.z}});
    // Tilted to follow the curve of the lid's front.
    lid.extrude(outlines::star(0.19F), 0.1F, {.at = {0, 0.31F, -0.89F}, .turn = {38, 0, 0}});
    // A dark lining, for a golden prize to stand out against.
    return lid.glow(0).paint(shaded(wood, 0.5F)).box({1.3F, 0.02F, 0.84F}, {.at = {0, 0.01F, -chestHinge.z}}).build();
  });
}

}  // namespace trevant::props
