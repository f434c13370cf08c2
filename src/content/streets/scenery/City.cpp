/*
 * Arranges an ordinary town street: road, furnished pavements, a row of houses with a green on
 * either side, and lower interest rows behind. Positions along the street come mostly from
 * layout.stretch, so arrangeCity also works on part of a street, as the circus uses it.
 */
#include "content/streets/scenery/Districts.h"
#include "content/streets/scenery/kit/Furniture.h"
#include "content/streets/scenery/kit/Houses.h"
#include "content/streets/scenery/kit/Nature.h"
#include "content/streets/scenery/kit/Palette.h"
#include "content/streets/scenery/kit/Road.h"

namespace trevant::streets::scenery {
namespace {

constexpr float houseFronts = 7.7F;
constexpr float greenLength = 14;

/// A small green in a row of houses lets the sun in and shows a wall face on.
void addRowWithGreen(Layout& layout, float side, float greenAt) {
  const Span green{greenAt, greenAt + greenLength};
  // Only the front row may open here; the gaps are cleared before arrangeCity lays the back
  // houses.
  layout.gaps = {green};
  layout.terrace(townHouses(), side * houseFronts);
  layout.gaps.clear();
  layout.put(layout.variant == 1 ? blossomTree() : limeTree(), {side * 11, 0, green.from + 4}, 0, Vec3(1.3F));
  layout.put(greenTree(), {side * 15, 0, green.to - 4}, 0, Vec3(1.4F));
  layout.within(green, [&] { layout.strew({bush()}, {.x = {8.8F, 9.6F}, .spacing = 2.5F, .side = side}); });
}

void furnishPavements(Layout& layout) {
  layout.line(streetLamp(), 5.7F, 24, 4);
  for (float z = layout.stretch.from + 16; z < layout.stretch.to; z += 24) {
    for (const float side : bothSides) {
      // One draw settles both lines below, so a spot gets either a tree or a bench. On a stretch
      // from 0 these stand at 16, 40 and so on, between the planters at 10 and the hydrant at 22.
      const bool tree = layout.random.chance(0.6F);
      if (tree) layout.put(greenTree(), {side * 6.1F, 0, z}, z * 7, Vec3(0.66F));
      if (!tree) layout.put(bench(), {side * 6.4F, 0, z}, facingRoad(side));
    }
  }
  layout.line(planter(), 5.9F, 24, 10);
  layout.line(hydrant(), 5.7F, 48, 22);
}

}  // namespace

void arrangeCity(Layout& layout) {
  layRoad(layout, {.litter = {palette::lawn, rgb(0xF0945A)}});
  // The road above keeps the default surface, so its ends must take the same default to match.
  layFrayedEnds(layout, RoadLook().surface);
  layPavements(layout, houseFronts, rgb(0xF2DFC8));
  layout.spreadLand(houseFronts, palette::lawn);
  layZebra(layout, layout.stretch.to - 11.5F);
  furnishPavements(layout);
  for (const float side : bothSides) {
    // Variant 0 puts the greens at 0.25 and 0.65 of the stretch, variant 1 at 0.45 and 0.43,
    // almost facing each other.
    const float share = side < 0 ? 0.25F + 0.2F * layout.variant : 0.65F - 0.22F * layout.variant;
    addRowWithGreen(layout, side, blend(layout.stretch.from, layout.stretch.to, share));
    for (const float x : {23.0F, 38.0F, 53.0F}) layout.terrace(backHouses(), side * x, 2);
  }
  layout.strew({copse()}, {.x = {19, 21}, .spacing = 16, .scale = {0.8F, 1.1F}});
  for (float z = layout.stretch.from + 20; z < layout.stretch.to; z += 40 + 20 * layout.variant) {
    layout.put(bunting(), {0, 0, z});
  }
}

}  // namespace trevant::streets::scenery
