/*
 * Describes the ground of each street type as plain numbers: where it is paved, at what height,
 * and where pits, side streets and roofs lie. `floorPlan` picks the plan, and `levelAt` and
 * `paved` answer from it. A plan has either a slope or pits, since `paved` ignores the pits once
 * there is a slope.
 */
#include "content/streets/FloorPlan.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace trevant::streets {
namespace {

constexpr Span wholeStreet{0, streetLength};
constexpr Span earlyPit{40, 48};
constexpr Span middlePit{72, 80};
constexpr Span latePit{96, 104};
constexpr Span descent{8, 68};
constexpr Span ascent{52, 112};

// The roof starts where the slope ends, at 68, and its top is at street level, 10 above the floor.
FloorPlan wayDown() { return {.exitLevel = -undergroundDepth, .slope = descent, .roof = {descent.to, streetLength}}; }

FloorPlan underground(std::vector<Span> pits) {
  return {
      .entryLevel = -undergroundDepth, .exitLevel = -undergroundDepth, .pits = std::move(pits), .roof = wholeStreet};
}

FloorPlan wayUp() { return {.entryLevel = -undergroundDepth, .slope = ascent, .roof = {0, ascent.from}}; }

}  // namespace

float FloorPlan::levelAt(float z) const {
  // Halfway down the descent, at 38, the share is 30 / 60 and the level -5. Without a slope there
  // is no length to divide by.
  return slope.length() > 0 ? blend(entryLevel, exitLevel, (z - slope.from) / slope.length()) : entryLevel;
}

std::vector<Span> FloorPlan::paved() const {
  if (slope.length() > 0) return {{ground.from, slope.from}, slope, {slope.to, ground.to}};
  std::vector<Span> spans;
  float from = ground.from;
  // Needs the pits in order and apart: 40 to 48 and 96 to 104 leave 0 to 40, 48 to 96 and 104 to
  // 120.
  for (const Span& pit : pits) {
    spans.push_back({from, pit.from});
    from = pit.to;
  }
  spans.push_back({from, ground.to});
  return spans;
}

FloorPlan floorPlan(eStreetType type) {
  using enum eStreetType;
  switch (type) {
    case cityFirst: return {.ground = {-leadIn, streetLength}};
    case tutorial: return {.ground = {-leadIn, 3 * streetLength}};
    case forestFractured: return {.pits = {earlyPit, latePit}, .fractured = true};
    case bridgeMiddle:
    case downtownParkRiver: return {.pits = {middlePit}};
    case bonusDowntown: return {.pits = {{88, 96}}};
    case downtownNearCross: return {.crossings = {{32, 48}}};
    case downtownMiddleCross: return {.crossings = {{64, 80}}};
    case tunnel: return {.roof = wholeStreet, .roofTop = tunnelRoofTop};
    case subwaySewerFirst:
    case subteFirst: return wayDown();
    case subwaySewerMiddle: return underground({middlePit});
    case subteMiddle: return underground({});
    case subwaySewerLast:
    case subteLast: return wayUp();
    default: return {};
  }
}

}  // namespace trevant::streets
