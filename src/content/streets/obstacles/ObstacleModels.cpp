/*
 * Chooses and builds the mesh for each kind of obstacle. A table holds a family of model functions
 * for each theme; the public functions look one up and pass it to `meshOf`, which runs it through
 * `builtOnce` under a key made from the function and the livery. Themes that share a model
 * function therefore share its key. The soft shadow takes another path, with its length as the
 * key.
 */
#include "content/streets/obstacles/ObstacleModels.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "content/streets/obstacles/ObstacleParts.h"
#include "engine/core/BuiltOnce.h"

namespace trevant::streets {
namespace {

using namespace parts;
using Model = void (*)(MeshBuilder&);
using PaintedModel = void (*)(MeshBuilder&, int livery);

// An `oncoming` left out stays null, and that alone marks a theme as having no vehicles.
struct Family {
  Model hurdle;
  Model bar;
  Model block;
  PaintedModel parked;
  Model oncoming = nullptr;
};

/// In the order of `Theme`.
constexpr std::array<Family, 7> families{{
    {roadHurdle, roadBar, kiosk, parkedBus, oncomingBus},
    {concreteHurdle, roadBar, worksTrailer, parkedBus, oncomingBus},
    {bench, lowBranch, iceCreamCart, hedge},
    {fruitCart, lanternGate, stall, marketHall},
    {roadHurdle, roadBar, pillar, parkedBus, monorailCar},
    {lowPipe, highPipes, boiler, mainPipe},
    {concreteHurdle, roadBar, worksTrailer, parkedTrain, oncomingTrain},
}};

// The enum value is the index, so a theme added or moved in `Theme` needs the same change in the
// table. `at` throws when the table is too short.
const Family& family(Theme theme) { return families.at(static_cast<std::size_t>(theme)); }

/// One mesh for each model and livery, whichever themes use it, so that they are drawn together.
template <class... Livery>
MeshPtr meshOf(void (*build)(MeshBuilder&, Livery...), Livery... livery) {
  // Without a livery the sum is 0. `parkedBus` in livery 1 has the same key for town, works and
  // monorail.
  return builtOnce(fmt::format("{} {}", reinterpret_cast<std::uintptr_t>(build), (0 + ... + livery)), [=] {
    MeshBuilder model;
    build(model, livery...);
    return model.slice().build();
  });
}

// Centred on its own origin rather than standing on it, so whoever places it must raise it by the
// wheel radius.
void busAxle(MeshBuilder& model) { axle(model, wheelRadius, obstacleWidth / 2 + 0.04F, {}); }

// The tops of rim, water and glint lie at 0.025, 0.04 and 0.06, so that no two layers share a
// plane and flicker.
void puddle(MeshBuilder& model) {
  // A deeper rim, so that the water reads on pale asphalt and on earth alike.
  model.glow(0.3F).paint(rgb(0x2F86C8)).cylinder(1.12F, 0.03F, {.at = {0, 0.01F, 0}, .scale = {1.15F, 1, 1.6F}}, 11);
  model.cylinder(0.72F, 0.03F, {.at = {0.5F, 0.01F, 1.4F}}, 9).cylinder(0.62F, 0.03F, {.at = {-0.6F, 0.01F, -1.3F}}, 9);
  model.glow(0.5F).paint(rgb(0x58C8F0)).cylinder(1, 0.04F, {.at = {0, 0.02F, 0}, .scale = {1.15F, 1, 1.6F}}, 11);
  model.cylinder(0.6F, 0.04F, {.at = {0.5F, 0.02F, 1.4F}}, 9).cylinder(0.5F, 0.04F, {.at = {-0.6F, 0.02F, -1.3F}}, 9);
  model.paint(rgb(0xD4F6FF)).cylinder(0.3F, 0.04F, {.at = {-0.35F, 0.04F, 0.3F}, .scale = {0.6F, 1, 2}}, 7);
}

// A grid of four by four points: the inner ones keep their alpha of 0.4 and the outer ones get 0,
// so the edge fades over `blur`. For a length of 12 the dark core ends at 6 and the shade at 6.55.
MeshPtr softShadow(float length) {
  constexpr float blur = 0.55F;
  constexpr float lift = 0.04F;
  const Vec2 core(obstacleWidth / 2 - 0.1F, length / 2);
  const std::array xs{-core.x - blur, -core.x, core.x, core.x + blur};
  const std::array zs{core.y + blur, core.y, -core.y, -core.y - blur};
  std::vector<std::vector<Vec3>> rows;
  for (const float z : zs) {
    rows.emplace_back();
    for (const float x : xs) rows.back().emplace_back(x, lift, z);
  }
  MeshBuilder shadow;
  shadow.paint(rgb(0x141838, 0.4F)).surface(rows, false).reshape([&](Vertex& vertex) {
    const Vec2 outside = glm::abs(Vec2(vertex.position.x, vertex.position.z)) - core;
    // Points lie either at 0 or at the full `blur` outside, so half of it tells them apart
    // whatever the rounding.
    if (std::max(outside.x, outside.y) > blur / 2) vertex.color.a = 0;
  });
  return shadow.slice().build();
}

}  // namespace

MeshPtr hurdleMesh(Theme theme) { return meshOf(family(theme).hurdle); }
MeshPtr barMesh(Theme theme) { return meshOf(family(theme).bar); }
MeshPtr blockMesh(Theme theme) { return meshOf(family(theme).block); }
MeshPtr parkedMesh(Theme theme, int livery) { return meshOf(family(theme).parked, livery); }
bool hasVehicles(Theme theme) { return family(theme).oncoming != nullptr; }
// Falls back to a bus instead of passing on null; ask `hasVehicles` first where a bus would be out
// of place.
MeshPtr oncomingMesh(Theme theme) { return meshOf(hasVehicles(theme) ? family(theme).oncoming : oncomingBus); }
MeshPtr axleMesh() { return meshOf(busAxle); }
MeshPtr taxiMesh() { return meshOf(taxi); }
MeshPtr rampMesh() { return meshOf(ramp); }
MeshPtr planksMesh() { return meshOf(planks); }
MeshPtr puddleMesh() { return meshOf(puddle); }
MeshPtr sewerMarkerMesh() { return meshOf(sewerMarker); }

MeshPtr shadowMesh(float length) {
  return builtOnce(fmt::format("{}", length), [length] { return softShadow(length); });
}

}  // namespace trevant::streets
