/*
 * Gathers the scenery of one street and hands it over as solid pieces and water. Paving and rows
 * follow the stretch and gaps as they are at the time of the call, and rows and scattered models
 * also avoid areas reserved earlier, so space must be claimed before they are placed. Putting a
 * model down also gives its shadow to the ground. Finishing moves the pieces out, so it comes last
 * and happens once.
 */
#include "content/streets/scenery/kit/Layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace trevant::streets::scenery {
namespace {

/// Fog is worked out at the vertices, so wide things need some in between.
constexpr float widestPatch = 25;
// Paint lies over spots of layers 0 and 1, at 0.01 and 0.02, and under layer 2 at 0.03.
constexpr float paintLift = 0.022F;
/// Further out a shadow would never be noticed.
constexpr float shadowReach = 26;
/// It divides a street's length, so that the ripples of two streets meet.
constexpr float rippleTile = 12;

}  // namespace

// The seed depends only on the type and number, so a street comes out the same each time. Numbers
// below 100 keep the seeds of different types apart. `plan` has to be set before the stretch and
// gaps that are copied from it.
Layout::Layout(eStreetType streetType, int number)
    : type(streetType),
      variant(number),
      plan(floorPlan(streetType)),
      random(static_cast<std::uint64_t>(streetType) * 100 + number),
      stretch(plan.ground),
      gaps(plan.pits) {}

void Layout::within(Span z, const std::function<void()>& arrange) {
  // The old stretch is put back afterwards, so calls can be nested.
  const Span outer = std::exchange(stretch, z);
  arrange();
  stretch = outer;
}

std::vector<Span> Layout::openSpans() const {
  std::vector<Span> sorted = gaps;
  std::ranges::sort(sorted, {}, &Span::from);
  // An empty gap at the end makes the loop emit the ground after the last real gap.
  sorted.push_back({stretch.to, stretch.to});
  std::vector<Span> spans;
  for (float from = stretch.from; const Span& gap : sorted) {
    const Span open{from, std::min(gap.from, stretch.to)};
    if (open.length() > 0) spans.push_back(open);
    // Taking the larger end copes with overlapping gaps. In a stretch of 0 to 100, gaps 20-30 and
    // 25-40 leave 0-20 and 40-100.
    from = std::max(from, gap.to);
  }
  return spans;
}

void Layout::pave(Span x, Color color, float y) {
  for (const Span& z : openSpans()) ground_.addPatch(x, z, y, color);
}

void Layout::tile(Span x, Vec2 tileSize, Color first, Color second) {
  // Columns are stretched to fit a whole number: a width of 10 with tiles of 3 gives three columns
  // of 3.33.
  const int columns = std::max(1, static_cast<int>(std::round(x.length() / tileSize.x)));
  const float width = x.length() / columns;
  for (const Span& open : openSpans()) {
    for (const Span& z : cutAt(open, tileSize.y)) {
      // Rows are numbered from z 0 rather than from the open span, so the pattern carries on
      // across a gap. Rounding down keeps rows -1 and 0 apart.
      const int row = static_cast<int>(std::floor(z.middle() / tileSize.y));
      for (int column = 0; column < columns; ++column) {
        const Span across{x.from + width * column, x.from + width * (column + 1)};
        for (const float side : bothSides) {
          ground_.addPatch(onSide(side, across), z, 0, (row + column) % 2 == 0 ? first : second);
        }
      }
    }
  }
}

void Layout::spreadLand(float x, Color color) {
  for (const Span& strip : cutAt({x, worldEdge}, widestPatch)) {
    for (const float side : bothSides) pave(onSide(side, strip), color);
  }
}

void Layout::mark(Span x, Span z, Color color) {
  within(z, [&] { pave(x, color, paintLift); });
}

void Layout::spot(const Spot& spot) {
  if (isFree(spot.at, spot.radii.y)) ground_.addSpot(spot);
}

// Gaps are not left out here, so water can lie inside them. Texture positions come from world
// coordinates, which lets ripples run on from one quad to the next.
void Layout::flood(Span x, Span z, float y, Color from, Color to) {
  for (const Span& across : cutAt(x, widestPatch)) {
    for (const Span& along : cutAt(z, sliceLength)) {
      const auto first = static_cast<std::uint32_t>(water_.vertices.size());
      for (const Vec2 corner : {Vec2(across.from, along.to), Vec2(across.to, along.to), Vec2(across.to, along.from),
                                Vec2(across.from, along.from)}) {
        water_.vertices.push_back({.position = {corner.x, y, corner.y},
                                   .uv = Vec2(corner.x, -corner.y) / rippleTile,
                                   .color = packColor(blend(from, to, (corner.x - x.from) / x.length()))});
      }
      water_.indices.insert(water_.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
}

void Layout::put(const Model& model, Vec3 at, float yaw, Vec3 scale) {
  Mat3 basis = glm::mat3_cast(fromEuler({0, yaw, 0}));
  // Scaling the columns applies the scale along the model's own axes, before the turn.
  for (int column = 0; column < 3; ++column) basis[column] *= scale[column];
  pieces_.add({model.mesh, basis, at});
  if (std::abs(at.x) > shadowReach) return;
  // Each body is copied, because the model is shared and its points are moved into the street
  // here.
  for (std::vector<Vec3> body : model.bodies) {
    for (Vec3& point : body) point = at + basis * point;
    ground_.addShadow(body);
  }
}

void Layout::landmark(const Model& model, Vec3 at, float scale) {
  put(model, at, facingRoad(at.x), Vec3(scale));
  // Reads back the piece that `put` has just added, so nothing may be added in between.
  const Bounds taken = Placement{pieces_.pieces.back().basis, at}.bounds(model.mesh->bounds);
  reserve({taken.min.x, taken.max.x}, {taken.min.z, taken.max.z});
}

void Layout::reserve(Span x, Span z) { reserved_.push_back({{x.from, z.from}, {x.to, z.to}}); }

bool Layout::isFree(Vec2 place, float margin) const {
  const auto inGap = [&](const Span& gap) { return Span{gap.from - margin, gap.to + margin}.contains(place.y); };
  const auto taken = [&](const Rect& area) { return Rect{area.min - margin, area.max + margin}.contains(place); };
  return std::ranges::none_of(gaps, inGap) && std::ranges::none_of(reserved_, taken);
}

void Layout::line(const Model& model, float x, float step, float phase) {
  for (float z = stretch.from + phase; z < stretch.to; z += step) {
    for (const float side : bothSides) {
      // A little under half the width, so neighbours may come close. A blocked place is skipped,
      // not shifted.
      if (isFree({side * x, z}, 0.45F * model.width())) put(model, {side * x, 0, z}, facingRoad(side));
    }
  }
}

void Layout::terrace(const Models& models, float x, float stagger) {
  for (const Span& z : openSpans()) fillTerrace(models, x, stagger, z);
}

void Layout::fillTerrace(const Models& models, float x, float stagger, Span z) {
  Models pool = models;
  random.shuffle(pool);
  std::vector<const Model*> row;
  float total = 0;
  // A house is added while at least half of it still fits, which keeps the stretching small:
  // houses 7 wide in a span of 20 give three, scaled by 20 / 21. The first always goes in, so the
  // total is never zero. The row points into `pool`, which must not change after the shuffle.
  while (row.empty() || total + pool[row.size() % pool.size()].width() / 2 < z.length()) {
    total += row.emplace_back(&pool[row.size() % pool.size()])->width();
  }
  const float fit = z.length() / total;
  for (float from = z.from; const Model* model : row) {
    const float width = model->width() * fit;
    // Taking the sign of `x` makes houses step back from the road on either side.
    const float setBack = std::copysign(random.range(0.0F, stagger), x);
    put(*model, {x + setBack, 0, from + width / 2}, facingRoad(x), {fit, random.range(0.94F, 1.08F), 1});
    from += width;
  }
}

void Layout::strew(const Models& models, const Spread& spread) {
  const auto cellsOf = [&](Span span) {
    return std::max(1, static_cast<int>(std::lround(span.length() / spread.spacing)));
  };
  const IVec2 cells{cellsOf(spread.x), cellsOf(stretch)};
  const auto inCell = [&](Span span, int cell, int count) {
    // Each cell gets at most one model, kept a tenth of the cell away from its borders, so the
    // planting looks loose without clumping.
    return span.from + span.length() * (cell + random.range(0.1F, 0.9F)) / count;
  };
  for (const float side : bothSides) {
    // With a side of 0 this matches neither side, so both are planted.
    if (side == -spread.side) continue;
    for (int cell = 0; cell < cells.x * cells.y; ++cell) {
      const Model& model = random.pick(models);
      const float scale = random.range(spread.scale.from, spread.scale.to);
      // Braces are evaluated from left to right, which keeps the order of the random draws fixed.
      const Vec2 place{side * inCell(spread.x, cell % cells.x, cells.x), inCell(stretch, cell / cells.x, cells.y)};
      if (!isFree(place, 0.35F * scale * model.width())) continue;
      put(model, {place.x, spread.y, place.y}, random.range(0.0F, 360.0F), Vec3(scale));
    }
  }
}

Dressing Layout::finish() {
  pieces_.add({.mesh = shapes.slice(sliceLength).add(*ground_.build()).build()});
  return {std::make_shared<Scatter>(std::move(pieces_)),
          water_.indices.empty() ? nullptr : MeshBuilder().add(water_).build()};
}

}  // namespace trevant::streets::scenery
