/*
 * Chooses the look of a street by its type and attaches it to the street object. `dress` finds the
 * type's entry in `looks`, adds sky zones measured from the floor plan, and then hangs on the
 * geometry that dressingOf gets by running the district's arrange function on a new Layout. That
 * geometry is kept by type and variant, so streets of the same kind share it. Circus streets are
 * recognised by the address of their District and are put together from several looks.
 */
#include "content/streets/scenery/Scenery.h"

#include <algorithm>

#include "content/Materials.h"
#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/SkyBlender.h"
#include "engine/core/BuiltOnce.h"
#include "engine/core/Log.h"
#include "game/run/materials/CurveMaterial.h"

namespace trevant::streets {
namespace {

using namespace scenery;
using enum eStreetType;

// `indoors` is only used for streets whose floor plan has a roof, so the open-air districts leave
// it at its default.
struct District {
  void (*arrange)(Layout&);
  Atmosphere air;
  /// Under the street's roof.
  Atmosphere indoors{};
};

constexpr Atmosphere airOf(std::uint32_t sun, std::uint32_t shade, std::uint32_t sky, std::uint32_t horizon) {
  return {.sunColor = rgb(sun),
          .shadeColor = rgb(shade),
          .skyColor = rgb(sky),
          .horizonColor = rgb(horizon),
          .fogStart = 68,
          .fogEnd = 115};
}

/// The lamps light what comes towards the runner, and the distance is lost in `haze`.
constexpr Atmosphere lamplit(std::uint32_t lamps, std::uint32_t shade, std::uint32_t haze) {
  return {.sunDirection = {0.25F, 0.75F, -0.6F},
          .sunColor = rgb(lamps),
          .shadeColor = rgb(shade),
          .skyColor = rgb(haze),
          .horizonColor = rgb(haze),
          .fogStart = 45,
          .fogEnd = 115,
          .clouds = 0};
}

constexpr Atmosphere morning = airOf(0xFFF8EA, 0xABB0DC, 0x2F96F5, 0xC4EBFF);
constexpr District circusGrounds{arrangeCircus, morning};
constexpr District town{arrangeCity, morning};
constexpr District woods{arrangeForest, airOf(0xFFF8DC, 0x93B4C8, 0x3FAEE8, 0xD2F5E4)};
constexpr District seaside{arrangeBeach, airOf(0xFFFBEC, 0xA8BCE0, 0x14A0F5, 0xBDF4FF)};
constexpr District strait{arrangeBridge, airOf(0xFFEBD2, 0xB2A2D6, 0x6C86EE, 0xFFD9BC)};
constexpr District gardens{arrangePark, airOf(0xFFFAE6, 0xA5B8D6, 0x45AEF7, 0xDDF6FA)};
constexpr District chinaTown{arrangeChinaTown, airOf(0xFFEACC, 0xBC9FCB, 0xA672DE, 0xFFCFAE)};
constexpr District towers{arrangeDowntown, airOf(0xFFF9F0, 0xA3B0E4, 0x2B7CF0, 0xCBE0FF)};
constexpr District skyway{arrangeMonorail, airOf(0xFFF4EE, 0xB4A8E4, 0x5B8CF5, 0xF6DDF6)};
constexpr District hillside{arrangeTunnel, morning, lamplit(0xFFEBCB, 0xB8A3B8, 0xFFD9A8)};
constexpr District drains{arrangeSewer, morning, lamplit(0xF6FBDD, 0x8CB2A8, 0x123F38)};
constexpr District metro{arrangeSubte, morning, lamplit(0xF8FAFF, 0x9CA4D6, 0x212A5E)};

struct StreetLook {
  eStreetType type;
  const District* district;
  int variants = 1;
};

// A type without an entry has no scenery, and hasScenery reports it so. `variants` must not exceed
// what the arrange function can tell apart by index, and it can never be 0, because addScenery
// divides by it.
constexpr auto looks = std::to_array<StreetLook>({
    {cityFirst, &circusGrounds},
    {tutorial, &circusGrounds},
    {city, &town, 3},
    {test, &town},
    {forest, &woods, 3},
    {forestFractured, &woods, 2},
    {beach, &seaside, 2},
    {beachLast, &seaside},
    {bridgeFirst, &strait},
    {bridgeMiddle, &strait, 2},
    {bridgeLast, &strait},
    {parkFirst, &gardens},
    {parkMiddle, &gardens, 2},
    {parkLast, &gardens},
    {chinaFirst, &chinaTown},
    {china, &chinaTown, 3},
    {chinatunnel, &chinaTown},
    {chinaBonus, &chinaTown},
    {downtownFirst, &towers},
    {downtown, &towers, 2},
    {downtownNearCross, &towers, 2},
    {downtownMiddleCross, &towers, 2},
    {downtownParkFirst, &towers},
    {downtownPark, &towers},
    {downtownParkTrigger, &towers},
    {downtownParkRiver, &towers},
    {subwayStreetFirst, &skyway},
    {subwayStreetMiddle, &skyway, 2},
    {subwayStreetLast, &skyway},
    {tunnel, &hillside, 2},
    {subwaySewerFirst, &drains},
    {subwaySewerMiddle, &drains},
    {subwaySewerLast, &drains},
    {subteFirst, &metro},
    {subteMiddle, &metro},
    {subteLast, &metro},
});

const StreetLook* lookOf(eStreetType type) {
  const auto found = std::ranges::find(looks, type, &StreetLook::type);
  return found == looks.end() ? nullptr : &*found;
}

const Dressing& dressingOf(const StreetLook& look, int variant) {
  // The key holds the type's number and the variant, the only inputs of the Layout. Whatever else
  // an arrangement came to depend on would have to join the key, or streets would be given
  // geometry made for another case.
  return builtOnce(fmt::format("{} {}", static_cast<int>(look.type), variant), [&] {
    Layout layout(look.type, variant);
    look.district->arrange(layout);
    return layout.finish();
  });
}

void addWater(Object& scenery, const MeshPtr& surface) {
  scenery.add<MeshRenderer>(surface, materials::water());
  auto& current = scenery.add<MaterialScroller>();
  current.mat = materials::water();
  current.scrollSpeedX = -0.06F;
  current.scrollSpeedY = 0.03F;
}

/// `firstZ` is where the look's own z 0 goes.
void addScenery(Object& street, const StreetLook& look, int variant, float firstZ) {
  // Wrapping comes before the lookup, so with three variants a request for 7 shares the geometry
  // of variant 1 instead of building its own.
  const Dressing& dressing = dressingOf(look, variant % look.variants);
  Object& scenery = street.child("Scenery", {0, 0, firstZ});
  scenery.add<ScatterRenderer>(dressing.solid, materials::world());
  if (dressing.water) addWater(scenery, dressing.water);
}

}  // namespace

bool hasScenery(eStreetType type) { return lookOf(type) != nullptr; }

int sceneryVariants(eStreetType type) { return hasScenery(type) ? lookOf(type)->variants : 0; }

void dress(Object& street, eStreetType type, int variant) {
  const StreetLook* look = lookOf(type);
  if (look == nullptr) return logError("There is no scenery for the street type {}", toString(type));
  const FloorPlan plan = floorPlan(type);
  const Span ground = plan.ground;
  street.child("Sky", {0, 0, ground.from}).add<SkyZone>(look->district->air, ground.length());
  // On the way up, daylight is already in sight.
  if (plan.roof.length() > 0 && plan.exitLevel <= plan.entryLevel) {
    // The zone ends at the top of the roof, so a camera travelling above it stays in the outdoor
    // air.
    street.child("Indoors", {0, 0, plan.roof.from}).add<SkyZone>(look->district->indoors, plan.roof.length()).below =
        plan.roofTop;
  }
  if (look->district != &circusGrounds) return addScenery(street, *look, variant, 0);

  // The circus look covers the first street length even when the type is the tutorial. Both
  // lookups here are dereferenced unchecked, so cityFirst and city must keep their entries in the
  // table.
  addScenery(street, *lookOf(cityFirst), 0, 0);
  addBigWheel(street);
  // The variant is raised before each use and wrapped by addScenery: starting from 0, the city
  // looks come in the order 1, 2, 0. Ground no longer than one street length gets none of them.
  for (float z = streetLength; z < ground.to; z += streetLength) addScenery(street, *lookOf(city), ++variant, z);
}

}  // namespace trevant::streets
