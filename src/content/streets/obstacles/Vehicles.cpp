/*
 * Draws the meshes of buses, trains, the monorail car and the taxi. A body function lays down the
 * shared shape, and the parked and oncoming variants then add their own front at endZ, the end
 * that faces the runner. Thin details are stacked in small steps outwards from the surface behind
 * them, so their offsets depend on one another. Roofs end at roofHeight, because the runner can
 * land on them. Red lamps mark what is parked, and larger pale ones what comes towards the runner.
 */
#include <array>
#include <cmath>

#include "content/streets/obstacles/ObstacleParts.h"

namespace trevant::streets::parts {
namespace {

constexpr Color cream = rgb(0xFFF4DE);
constexpr Color glassLow = rgb(0x1F3F77);
constexpr Color glassHigh = rgb(0x6FC2F2);
constexpr float halfWidth = obstacleWidth / 2;
/// Vehicles are a little shorter than their place, so that a row of them shows its joints.
constexpr float bodyLength = busLength - 0.3F;
// Negative, because the front faces -z: a smaller z stands further out of it.
constexpr float endZ = -bodyLength / 2;

// An index outside the paints makes `at` throw, so callers have to pass 0 to liveryCount - 1.
Color livery(int index, std::array<Color, liveryCount> paints) { return paints.at(static_cast<std::size_t>(index)); }

/// A pane that faces -z, with a glint across it.
void pane(MeshBuilder& model, Vec2 size, Vec3 at) {
  model.group({.at = at}, [&] {
    // Frame, glass and glint lie at -0.01, -0.025 and -0.04, each a little before the last, so
    // that none is hidden or flickers. The frame shows 0.07 around the glass.
    panel(model.paint(rubber), size + 0.14F, {0, 0, -0.01F});
    panel(model.glow(0.35F).paint(glassLow, glassHigh), size, {0, 0, -0.025F});
    const Vec2 half = size / 2.0F;
    model.paint(rgb(0xBFE9FF));
    model.quad({-0.25F * half.x, half.y, -0.04F}, {0, half.y, -0.04F}, {-0.5F * half.x, -half.y, -0.04F},
               {-0.75F * half.x, -half.y, -0.04F});
  });
}

/// What `shapes` draws facing -z, on both flanks; its x runs along the vehicle.
void onFlanks(MeshBuilder& model, float halfBreadth, const std::function<void()>& shapes) {
  // The turn sends -z to +x, out of the right flank, and mirrored gives the left one. Inside
  // `shapes` a negative z therefore moves a piece away from the body.
  model.mirrored([&] { model.group({.at = {halfBreadth, 0, 0}, .turn = {0, -90, 0}}, shapes); });
}

void windowRow(MeshBuilder& model, int count, float pitch, Vec2 size, float y) {
  model.glow(0.35F).paint(glassLow, glassHigh);
  for (int i = 0; i < count; ++i) {
    // Centres the row: six windows at a pitch of 1.82 lie at 0.91, 2.73 and 4.55 to either side of
    // the middle.
    panel(model, size, {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * pitch, y, -0.02F});
  }
}

void lamps(MeshBuilder& model, Color light, float radius, Vec3 at) {
  model.group({}, [&] {
    model.mirrored([&] {
      model.glow(0).paint(steel).cylinder(radius + 0.06F, 0.1F, lyingAlong(at), 8);
      // Longer than its steel ring, so the light stands 0.04 before it. Glow is set anew for both
      // pieces, because the mirrored side would otherwise start with the light's.
      model.glow(1).paint(light).cylinder(radius, 0.18F, lyingAlong(at), 8);
    });
  });
}

/// Hatches and a ribbed walkway on the roof, flush with it, so that a runner up there sees the roof slide by.
void roofDeck(MeshBuilder& model, Color paint) {
  constexpr float hatchZ = 3.2F;
  constexpr float hatchLength = 1.3F;
  constexpr float ribPitch = 0.9F;
  constexpr Vec3 rib{1.6F, 0.02F, 0.14F};
  model.paint(shaded(paint, 0.62F));
  for (const float z : {-hatchZ, hatchZ}) model.box({1.26F, 0.04F, hatchLength + 0.16F}, {.at = {0, roofHeight, z}});
  model.paint(cream);
  for (const float z : {-hatchZ, hatchZ}) model.box({1.1F, 0.06F, hatchLength}, {.at = {0, roofHeight + 0.01F, z}});
  model.paint(shaded(paint, 0.8F));
  for (float z = endZ + 1; z < -endZ - 0.9F; z += ribPitch) {
    // Leaves out the ribs that would run into a hatch or crowd it: those whose distance from the
    // middle is between 2.35 and 4.05.
    if (std::abs(std::abs(z) - hatchZ) < hatchLength / 2 + 0.2F) continue;
    model.box(rib, {.at = {0, roofHeight + 0.005F, z}});
  }
}

void busBody(MeshBuilder& model, Color paint) {
  model.paint(rubber).box({2.1F, 0.5F, bodyLength - 0.6F}, {.at = {0, 0.5F, 0}});
  model.paint(shaded(paint, 0.8F), paint).bevelBox({obstacleWidth, 1.6F, bodyLength}, 0.14F, {.at = {0, 1.25F, 0}});
  // Slightly narrower and shorter than the painted lower body, so their overlapping faces, between
  // y = 1.8 and 2.05, do not coincide.
  model.paint(cream).bevelBox({obstacleWidth - 0.04F, 1.95F, bodyLength - 0.04F}, 0.26F, {.at = {0, 2.78F, 0}});
  model.paint(paint).bevelBox({1.9F, 0.12F, bodyLength - 1}, 0.05F, {.at = {0, roofHeight - 0.06F, 0}});
  roofDeck(model, paint);
  onFlanks(model, halfWidth, [&] {
    panel(model.paint(white), {bodyLength - 0.4F, 0.16F}, {0, 1.6F, -0.02F});
    windowRow(model, 6, 1.82F, {1.55F, 1.05F}, 2.75F);
  });
}

void trainBody(MeshBuilder& model, Color paint) {
  model.paint(rubber).box({2.1F, 0.7F, bodyLength - 1}, {.at = {0, 0.55F, 0}});
  for (const float z : {-4.4F, 4.4F}) axle(model, 0.42F, 1.15F, {0, 0.42F, z});
  model.paint(steel, white).bevelBox({obstacleWidth, 3.05F, bodyLength}, 0.36F, {.at = {0, 2.23F, 0}});
  // The coloured band stands 0.025 out of each flank.
  model.paint(paint).box({obstacleWidth + 0.05F, 0.75F, bodyLength - 0.6F}, {.at = {0, 1.5F, 0}});
  model.paint(rgb(0x8E9BB5));
  for (const float x : {-0.6F, 0.0F, 0.6F})
    model.box({0.36F, 0.1F, bodyLength - 1}, {.at = {x, roofHeight - 0.05F, 0}});
  // The extra 0.02 puts the doors at halfWidth + 0.03, just outside the band's + 0.025. Without it
  // the band would cut across them.
  onFlanks(model, halfWidth + 0.02F, [&] {
    for (const float x : {-3.0F, 3.0F}) panel(model.paint(paint), {1.7F, 2.3F}, {x, 2.2F, -0.01F});
    model.glow(0.9F).paint(rgb(0xFFD98A), lampLight);
    for (const float x : {-4.7F, -3.0F, -1.1F, 1.1F, 3.0F, 4.7F}) panel(model, {1.15F, 0.9F}, {x, 2.65F, -0.03F});
  });
}

void trainEnd(MeshBuilder& model, Color paint, Color light, float lampRadius) {
  // The end plate reaches to endZ - 0.1, which is why the pane and the lamps start there.
  model.paint(shaded(paint, 0.85F), paint).bevelBox({2.2F, 2.6F, 0.3F}, 0.12F, {.at = {0, 2.2F, endZ + 0.05F}});
  pane(model, {1.7F, 1}, {0, 2.7F, endZ - 0.1F});
  lamps(model, light, lampRadius, {0.68F, 1.6F, endZ - 0.1F});
  stripedBoard(model, {2.4F, 0.55F, 0.3F}, {0, 0.72F, endZ});
}

}  // namespace

void parkedBus(MeshBuilder& model, int index) {
  busBody(model, livery(index, {rgb(0x2D8CF0), rgb(0x35BF6B), rgb(0x9A62E8)}));
  // A parked bus never rolls, so its wheels belong to the mesh.
  for (const float z : {-busAxleZ, busAxleZ}) axle(model, wheelRadius, halfWidth + 0.04F, {0, wheelRadius, z});
  pane(model, {1.85F, 0.95F}, {0, 2.8F, endZ + 0.01F});
  lamps(model, rgb(0xFF4538), 0.16F, {0.9F, 1.55F, endZ});
  panel(model.paint(white), {0.8F, 0.3F}, {0, 1.5F, endZ - 0.02F});
  stripedBoard(model, {obstacleWidth, 0.5F, 0.3F}, {0, 0.75F, endZ});
}

void oncomingBus(MeshBuilder& model) {
  // Draws no wheels: addOncoming adds them as objects of their own, at the same busAxleZ and
  // wheelRadius.
  busBody(model, rgb(0xFF4B33));
  pane(model, {2.0F, 1.15F}, {0, 2.62F, endZ + 0.01F});
  model.paint(rubber).box({1.5F, 0.3F, 0.2F}, {.at = {0, 3.45F, endZ + 0.08F}});
  // The group has an empty pose and moves nothing; it encloses the glow of the destination sign.
  model.group({}, [&] { panel(model.glow(1).paint(rgb(0x8CFF9B)), {1.2F, 0.14F}, {0, 3.45F, endZ - 0.04F}); });
  lamps(model, lampLight, 0.29F, {0.82F, 1.45F, endZ});
  model.paint(steel);
  for (const float y : {1.25F, 1.45F, 1.65F}) model.box({0.75F, 0.09F, 0.1F}, {.at = {0, y, endZ}});
  model.paint(rubber).mirrored([&] { model.box({0.22F, 0.5F, 0.12F}, {.at = {1.42F, 2.6F, endZ + 0.3F}}); });
  stripedBoard(model, {obstacleWidth, 0.5F, 0.3F}, {0, 0.75F, endZ});
}

void parkedTrain(MeshBuilder& model, int index) {
  const Color paint = livery(index, {rgb(0x1FA9D6), rgb(0x46BE5A), rgb(0xB05BD9)});
  trainBody(model, paint);
  trainEnd(model, paint, rgb(0xFF4538), 0.15F);
}

void oncomingTrain(MeshBuilder& model) {
  trainBody(model, rgb(0xFF4B33));
  trainEnd(model, rgb(0xFF4B33), lampLight, 0.3F);
}

void monorailCar(MeshBuilder& model) {
  constexpr Color pink = rgb(0xFF4F8B);
  constexpr float noseZ = -monorailLength / 2;
  model.paint(steel, white).bevelBox({obstacleWidth, 2.6F, monorailLength}, 0.5F, {.at = {0, 2.75F, 0}});
  model.paint(pink).bevelBox({obstacleWidth + 0.06F, 0.6F, monorailLength - 0.8F}, 0.1F, {.at = {0, 2.2F, 0}});
  model.bevelBox({1.5F, 0.3F, monorailLength - 1.6F}, 0.1F, {.at = {0, 4.1F, 0}});
  onFlanks(model, halfWidth, [&] { windowRow(model, 4, 1.65F, {1.4F, 0.85F}, 3.05F); });
  pane(model, {1.55F, 0.8F}, {0, 3.1F, noseZ});
  lamps(model, lampLight, 0.18F, {0.6F, 2.38F, noseZ});
  // Marks the car's lower edge, the part that the runner has to duck under.
  stripedBoard(model, {2.2F, 0.5F, 0.5F}, {0, 1.8F, noseZ + 0.2F});
  for (const float z : {-2.2F, 2.2F}) {
    // Reaches from y = 4, just inside the roof at 4.05, up to monorailHeight: with a height of 6
    // it would be 2 long around y = 5. The height has to stay above 4.
    model.paint(darkSteel).box({0.2F, monorailHeight - 4, 0.45F}, {.at = {0, monorailHeight / 2 + 2, z}});
    model.paint(pink).bevelBox({0.9F, 0.6F, 1.4F}, 0.14F, {.at = {0, monorailHeight, z}});
  }
}

// The quarter turn sends -z to +x, the way that addTaxi's clip drives the car.
void taxi(MeshBuilder& model) {
  constexpr Color lemon = rgb(0xFFE14A);
  constexpr float flank = taxiSize.z / 2;
  // Modelled facing -z like the others, then turned.
  model.group({.turn = {0, -90, 0}}, [&] {
    // taxiSize holds for the turned car, so in here its z is the width and its x the length.
    model.paint(shaded(lemon, 0.85F), lemon).bevelBox({taxiSize.z, 0.72F, taxiSize.x}, 0.2F, {.at = {0, 0.62F, 0}});
    model.glow(0.35F).paint(glassLow, glassHigh);
    // The profile's x runs towards the front, so the windscreen leans over 0.6 and the rear window
    // over 0.45. The roof's middle is at -0.2 in the profile, which is z = 0.2 for the pieces on
    // top.
    model.extrude({{-1.6F, 0.95F}, {1.35F, 0.95F}, {0.75F, 1.48F}, {-1.15F, 1.48F}}, 1.8F, {.turn = {0, 90, 0}});
    model.glow(0).paint(lemon).bevelBox({1.9F, 0.12F, 2.1F}, 0.05F, {.at = {0, 1.5F, 0.2F}});
    model.box({1.86F, 0.55F, 0.16F}, {.at = {0, 1.2F, 0.15F}});
    for (const float z : {-1.65F, 1.65F}) axle(model, 0.42F, flank + 0.04F, {0, 0.42F, z});
    lamps(model, lampLight, 0.14F, {0.65F, 0.68F, -taxiSize.x / 2});
    // The stopped taxi shows the runner its flank and not its front, so the striped boards go
    // there.
    onFlanks(model, flank, [&] { stripedBoard(model, {2.3F, 0.3F, 0.02F}, {0, 0.62F, -0.01F}); });
    model.glow(1).paint(white).bevelBox({0.35F, 0.24F, 0.8F}, 0.06F, {.at = {0, 1.68F, 0.2F}});
  });
}

}  // namespace trevant::streets::parts
