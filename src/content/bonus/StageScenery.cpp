/*
 * Dresses the streets of the two bonus stages: a canal town under the China stage, and a neon deck
 * above a city for downtown. dressRoofs() and dressSkyway() add a sky zone and then hand an
 * arrange function to addArrangement(). That function fills a Layout, whose finished dressing is
 * built once per key and shared by all streets with the same key. Each arrangement works in its
 * own coordinates, with y = 0 at the level where its object is hung.
 */
#include "content/bonus/StageScenery.h"

#include <fmt/core.h>

#include "content/Materials.h"
#include "content/streets/scenery/SkyBlender.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Pagodas.h"
#include "content/streets/scenery/kit/Road.h"
#include "content/streets/scenery/kit/Towers.h"
#include "engine/core/BuiltOnce.h"

namespace trevant::bonus {
namespace {

using namespace streets;
using namespace streets::scenery;

constexpr Atmosphere lanternNight{.sunColor = rgb(0xFFD9C4),
                                  .shadeColor = rgb(0x7668C4),
                                  .skyColor = rgb(0x1B1766),
                                  .horizonColor = rgb(0xB5559E),
                                  .fogStart = 58,
                                  .clouds = 0.25F};
constexpr Atmosphere neonNight{.sunColor = rgb(0xE4DCFF),
                               .shadeColor = rgb(0x6C6CD0),
                               .skyColor = rgb(0x0E1656),
                               .horizonColor = rgb(0x6A44C8),
                               .fogStart = 58,
                               .clouds = 0.15F};

constexpr Color cyan = rgb(0x4FE6FF);
constexpr Color pink = rgb(0xFF5FD0);
constexpr Color girder = rgb(0x353A78);
constexpr float quayX = 8.5F;
// Measured from the deck. Heights inside arrangeCity() count from here, those inside arrangeDeck()
// from the deck itself.
constexpr float cityLevel = -14;
constexpr float railX = roadHalfWidth + 0.35F;

template <class Arrange>
void addArrangement(Object& street, Vec3 at, std::string_view name, eStreetType type, int variant, Arrange arrange) {
  // The key is all that tells two dressings apart. An arrange function may depend on nothing but
  // the layout's type and variant; anything else would be frozen at its first value.
  const Dressing& dressing = builtOnce(fmt::format("{} {} {}", name, toString(type), variant), [&] {
    Layout layout(type, variant);
    arrange(layout);
    return layout.finish();
  });
  Object& scenery = street.child(std::string(name), at);
  scenery.add<ScatterRenderer>(dressing.solid, materials::world());
  // Only an arrangement with water, such as the canal, needs this second renderer.
  if (dressing.water) scenery.add<MeshRenderer>(dressing.water, materials::water());
}

const Model& skyLantern() {
  static const Model model = [] {
    MeshBuilder mesh;
    mesh.glow(1).paint(rgb(0xFFF0A8), rgb(0xFF8A3C));
    // The profile starts and ends at radius 0, which closes the lantern at both ends.
    mesh.lathe({{0, 0}, {0.3F, 0}, {0.5F, 0.75F}, {0.36F, 1.1F}, {0, 1.2F}}, {}, 6);
    return modelOf(mesh, noShadow);
  }();
  return model;
}

/// A canal between tea houses and pagodas, under a sky full of lanterns.
void arrangeCanal(Layout& layout) {
  layout.flood({-quayX, quayX}, layout.stretch, 0, rgb(0x5A58D8), rgb(0x8A5AD0));
  layout.spreadLand(quayX, rgb(0x7A6A9A));
  for (const float side : bothSides) {
    // Puts the temples of the two sides at different places, 30 and 86. Variant 0 has the one on
    // the negative side at 30 and the other at 86; variant 1 swaps them.
    const float templeZ = 30 + 56 * static_cast<float>((layout.variant + (side > 0 ? 1 : 0)) % 2);
    // Has to be set before the tea houses are laid, so that the row leaves 9 free on either side
    // of the pagoda, for example from 21 to 39.
    layout.gaps = {{templeZ - 9, templeZ + 9}};
    layout.terrace(teaHouses(), side * (quayX + 0.5F));
    layout.landmark(pagoda(), {side * 16, 0, templeZ}, 1.55F);
    // The rows further out stand behind the pagoda and run on without a break.
    layout.gaps.clear();
    for (const float x : {24.0F, 37.0F, 50.0F}) layout.terrace({tiledRoofs()}, side * x, 3);
  }
  layout.strew({blossomTree()}, {.x = {19, 22}, .spacing = 16, .scale = {1.8F, 2.3F}});
  // These hang in the gaps between the walkways.
  for (float z = 9; z < streetLength; z += 40) layout.put(lanternString(), {0, 0, z});
  // Counted from the canal at -10, so the lanterns float at heights from 5 to 24, around and above
  // the walkways at 6.
  for (const float y : {15.0F, 21.0F, 27.0F, 34.0F}) {
    layout.strew({skyLantern()}, {.x = {6.5F, 30}, .spacing = 13, .scale = {0.8F, 1.4F}, .y = y});
  }
}

Model neonArch(Color color) {
  // One half of the arch, from beside the rail up to the middle at x = 0, where the mirrored half
  // meets it.
  const std::vector<Vec3> half{{railX + 0.5F, -1, 0}, {railX + 1.6F, 6, 0}, {railX - 0.6F, 11.6F, 0}, {0, 13, 0}};
  MeshBuilder mesh;
  mesh.mirrored([&] {
    mesh.glow(0).paint(girder).tube(half, 0.34F, 5);
    // The light tube is thinner than the girder, so it is moved to the front; on the same line it
    // would be hidden inside.
    mesh.group({.at = {0, 0, -0.36F}}, [&] { mesh.glow(1).paint(color).tube(half, 0.17F, 4); });
    // A pillar from the city up to the arch's foot: 14 - 1 = 13 high, from -14 to -1.
    block(mesh.glow(0).paint(girder), {1.1F, -cityLevel - 1, 1.1F}, {railX - 0.5F, cityLevel, 0});
  });
  return modelOf(mesh, noShadow);
}

Model neonRail() {
  MeshBuilder mesh;
  // The piece is 4 long, the same as the step that arrangeDeck() uses to line the pieces up.
  // Change both together.
  block(mesh.paint(girder), {4, 1.7F, 0.7F}, {0, -1, 0});
  block(mesh.glow(1).paint(cyan), {4, 0.12F, 0.76F}, {0, 0.7F, 0});
  panel(mesh.paint(pink), {1.8F, 0.2F}, {0, 0.3F, -0.38F});
  return modelOf(mesh, noShadow);
}

void arrangeDeck(Layout& layout) {
  static const Model rail = neonRail();
  static const Models arches{neonArch(cyan), neonArch(pink), neonArch(rgb(0xFFE680))};
  layRoad(layout, {.surface = rgb(0x4C5090), .lines = rgb(0xBDF6FF)});
  layout.gaps.clear();
  layout.line(rail, railX, 4, 2);
  // Arches stand at z = 2, 22, 42 and so on to 102, and the remainder repeats the three colours in
  // turn.
  for (int arch = 0; arch < 6; ++arch) layout.put(arches[arch % arches.size()], {0, 0, 20.0F * arch + 2});
  // The pits come from the floor plan of the street's type, which is why the deck has to be built
  // per type.
  for (const Span& pit : layout.plan.pits) addBank(layout, {-railX, railX}, pit.to, 1.2F, {pink, girder, girder});
}

/// A board of coloured light for a tower's side.
Model neonSign(Color color) {
  MeshBuilder mesh;
  block(mesh.paint(girder), {2.4F, 7, 0.4F}, {});
  panel(mesh.glow(1).paint(color), {2, 6.6F}, {0, 3.5F, -0.24F});
  spaced(3, 2, [&](float y) { mesh.paint(rgb(0xFFFFFF)).torus(0.55F, 0.11F, {{0, 3.5F + y, -0.3F}, {90, 0, 0}}, 6); });
  return modelOf(mesh, noShadow);
}

void arrangeCity(Layout& layout) {
  static const Models signs{neonSign(pink), neonSign(cyan), neonSign(rgb(0xFFA14F)), neonSign(rgb(0x8CFF9E))};
  layout.gaps.clear();
  layout.spreadLand(0, rgb(0x2E2C6A));
  for (const float side : bothSides) {
    for (const float x : {12.0F, 30.0F, 48.0F}) layout.terrace(skyline(), side * x, 3);
    // The sides start 15 apart and step by 30, so the signs alternate: 10 on one side, 25 on the
    // other, then 40 and 55.
    for (float z = side > 0 ? 10 : 25; z < streetLength; z += 30) {
      // Subtracting the city's level lifts the signs by 14, so their feet end up 1 to 6 above the
      // deck.
      layout.put(layout.random.pick(signs), {side * 10.6F, layout.random.range(1.0F, 6.0F) - cityLevel, z});
    }
  }
}

}  // namespace

void dressRoofs(Object& street, int variant, float z) {
  street.child("Sky", {0, 0, z}).add<SkyZone>(lanternNight);
  // The type is fixed, so the canal differs by variant alone.
  addArrangement(street, {0, canalLevel, z}, "Canal", eStreetType::bonusChina, variant, arrangeCanal);
}

void dressSkyway(Object& street, eStreetType type, int variant, float z) {
  street.child("Sky", {0, 0, z}).add<SkyZone>(neonNight);
  // The deck looks the same in every variant and the city in every street type. Passing a constant
  // for the part that does not matter lets more streets share one dressing.
  addArrangement(street, {0, 0, z}, "Deck", type, 0, arrangeDeck);
  addArrangement(street, {0, cityLevel, z}, "City", eStreetType::bonusDowntown, variant, arrangeCity);
}

void addWalkwayHouse(Object& module, Span x, Span z) {
  const Vec3 size{x.length(), walkwayLevel - canalLevel, z.length()};
  // The key rounds to a tenth, so houses of 12.01 and 12.04 share the mesh of whichever came
  // first. The height needs no place in it, being 6 + 10 = 16 for all.
  const MeshPtr& mesh = builtOnce(fmt::format("{:.1f} {:.1f}", size.x, size.z), [&] { return walkwayHouse(size); });
  module.child("House", {x.middle(), canalLevel, z.middle()}).add<MeshRenderer>(mesh, materials::world());
}

}  // namespace trevant::bonus
