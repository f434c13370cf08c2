/*
 * Lays the road surface, markings, pavements, kerbs, frayed ends and pits into a `Layout`.
 * `layRoad` chooses one of three pavings and then scatters litter; the other public functions add
 * their part to the same layout. Flat shapes that overlap are kept apart by layer numbers or a
 * small height, and the higher one covers the lower. Random choices draw from `layout.random`, so
 * adding, removing or reordering a draw changes what the later ones give.
 */
#include "content/streets/scenery/kit/Road.h"

#include <algorithm>

#include "content/streets/scenery/kit/Palette.h"

namespace trevant::streets::scenery {
namespace {

constexpr float laneWidth = 2 * roadHalfWidth / 3;
constexpr float dashEvery = 8;
constexpr float kerbWidth = 0.4F;
// Lifts the stripes of crossings and pit edges above the flat paint that they overlap.
constexpr float aboveOtherPaint = 0.04F;

const Model& kerbstone() {
  static const Model model = [] {
    MeshBuilder stone;
    stone.paint(rgb(0xD8D5DE), rgb(0xF7F4F0));
    // At 3.94 the stone is slightly shorter than the 4 that `layPavements` gives to `line`, which
    // leaves a narrow joint.
    hipRoof(stone, {3.94F, kerbWidth}, {3.8F, kerbWidth - 0.12F}, 0.18F, {});
    return modelOf(stone, noShadow);
  }();
  return model;
}

/// Where a kerb ends, it slopes down into the ground ahead of it. Inside a kerb that goes on, it hides.
const Model& kerbEnd() {
  static const Model model = [] {
    constexpr float length = 1.2F;
    constexpr float height = 0.17F;
    MeshBuilder stone;
    stone.paint(rgb(0xD8D5DE), rgb(0xF7F4F0));
    // The wedge is a little lower than the kerbstone's 0.18 and narrower than its foot, so their
    // faces do not coincide.
    stone.extrude({{0, 0}, {length, 0}, {0, height}}, kerbWidth - 0.06F, {.turn = {0, 90, 0}});
    return modelOf(stone, noShadow);
  }();
  return model;
}

Span about(float middle, float width) { return {middle - width / 2, middle + width / 2}; }

/// How far ragged tongues reach beyond an end, and how far back over it.
struct Tongues {
  float reach;
  float depth;
  // A higher layer covers a lower one. Frays that can overlap need different layers.
  int layer;
};

/// Ragged tongues across `x` at the end `end`, laid towards `inward`, in colours picked from `colors`.
void fray(Layout& layout, Span x, float end, float inward, const Tongues& tongues, const std::vector<Color>& colors) {
  // `inward` is 1 at the start of a stretch and -1 at its end. Tongues are at least 0.7 wide and
  // 0.55 apart before the shift, so they mostly overlap into one ragged edge.
  constexpr float step = 0.55F;
  Random& random = layout.random;
  for (float along = x.from; along <= x.to; along += step) {
    const float length = random.range(0.3F, 1.0F) * (tongues.reach + tongues.depth);
    // All tongues begin `depth` inside the end and differ in how far they run out. With reach 1.6
    // and depth 0.8 the longest is 2.4 and ends 1.6 beyond; the shortest is 0.72 and stops 0.08
    // before the end.
    const Vec2 at{along + random.range(-0.15F, 0.15F), end + inward * (tongues.depth - length / 2)};
    const Vec2 radii{random.range(0.35F, 0.6F), length / 2};
    // `colors` must not be empty. A single colour is taken without a random draw.
    const Color& base = colors.size() == 1 ? colors.front() : random.pick(colors);
    const Color color = shaded(base, random.range(0.97F, 1.03F));
    layout.spot({at, radii, 8, color, random.range(-0.2F, 0.2F), tongues.layer});
  }
}

/// Calls `lay` with one random place on the road in every `step` of its length.
void sprinkle(Layout& layout, float step, const std::function<void(Vec2)>& lay) {
  constexpr float reach = roadHalfWidth - 0.7F;
  for (const Span& z : cutAt(layout.stretch, step)) {
    // One place in each piece spreads them evenly, where free picks would clump. The braces fix
    // the order of the draws: first across the road, then along it.
    lay({layout.random.range(-reach, reach), layout.random.range(z.from, z.to)});
  }
}

/// Each lane is worn darker down its middle.
void layLanes(Layout& layout, Color surface, float wear) {
  constexpr float wornWidth = 2;
  // What is left of a lane on each side of its worn strip: a lane of 3 would leave 0.5. The strips
  // between two lanes are two rims wide and the outer ones a single rim, so together they fill the
  // road without overlapping.
  constexpr float rim = (laneWidth - wornWidth) / 2;
  spaced(3, laneWidth, [&](float x) { layout.pave(about(x, wornWidth), shaded(surface, wear)); });
  for (const float side : bothSides) {
    layout.pave(about(side * laneWidth / 2, 2 * rim), surface);
    layout.pave(onSide(side, {roadHalfWidth - rim, roadHalfWidth}), surface);
  }
}

void layDashes(Layout& layout, Color color) {
  for (const Span& z : cutAt(layout.stretch, dashEvery)) {
    // A piece cut short by the end of the stretch gets no dash, so none is broken off. Whole
    // pieces get 3.5 of paint and 4.5 of gap.
    if (z.length() < dashEvery) continue;
    for (const float side : bothSides)
      layout.mark(about(side * laneWidth / 2, 0.17F), {z.from + 0.5F, z.from + 4}, color);
  }
}

void layManhole(Layout& layout, Vec2 at, Color surface) {
  layout.spot({at, Vec2(0.72F), 12, shaded(surface, 1.18F)});
  layout.spot({at, Vec2(0.6F), 12, shaded(surface, 0.84F), 0, 1});
  // The outer slots are shorter to stay inside the round lid: half a slot is 0.5 in the middle and
  // 0.5 - 0.09 * 1.5 = 0.365 at 0.3 from it.
  spaced(3, 0.3F, [&](float z) { layout.spot({at + Vec2(0, z), {0.5F - z * z * 1.5F, 0.06F}, 6, surface, 0, 2}); });
}

/// Seams across the road, with a drain at each end and now and then a mended place before them.
void laySeams(Layout& layout, Color surface) {
  constexpr float seamEvery = 8;
  for (const Span& z : cutAt(layout.stretch, seamEvery)) {
    if (z.length() < seamEvery) continue;
    layout.mark({-roadHalfWidth + 0.4F, roadHalfWidth - 0.4F}, about(z.to - 0.3F, 0.09F), shaded(surface, 0.85F));
    for (const float side : bothSides) {
      // Four bars make the drain, at 0.13 and 0.39 to either side of its middle, which lies 1
      // before the seam.
      spaced(4, 0.26F, [&](float along) {
        layout.mark(about(side * (roadHalfWidth - 0.75F), 0.5F), about(z.to - 1.3F + along, 0.14F),
                    shaded(surface, 0.7F));
      });
    }
    // A few soft blobs, a little darker than the road: square or paler mends read as holes in the picture.
    const Vec2 mend{laneWidth * layout.random.range(-1, 2) + layout.random.range(-0.4F, 0.4F), z.from + 2};
    for (int blob = 0; blob < 3; ++blob) {
      const Vec2 offset{layout.random.range(-0.35F, 0.35F), layout.random.range(-0.6F, 0.6F)};
      const Vec2 radii{layout.random.range(0.3F, 0.45F), layout.random.range(0.45F, 0.7F)};
      layout.spot({mend + offset, radii, 7, shaded(surface, 0.93F), layout.random.range(-0.6F, 0.6F)});
    }
  }
}

void layAsphalt(Layout& layout, const RoadLook& look) {
  layLanes(layout, look.surface, 0.96F);
  layDashes(layout, look.lines);
  laySeams(layout, look.surface);
  for (const float side : bothSides) {
    layout.mark(about(side * (roadHalfWidth - 0.3F), 0.12F), layout.stretch, blend(look.surface, look.lines, 0.6F));
  }
  sprinkle(layout, 0.6F, [&](Vec2 at) {
    const Color grit = shaded(look.surface, layout.random.chance(0.5F) ? 0.88F : 1.12F);
    // The place along the road also serves as the angle, which varies the grit without another
    // draw.
    layout.spot({at, Vec2(0.1F, 0.14F) * layout.random.range(0.6F, 1.6F), 5, grit, at.y});
  });
  for (const Span& z : cutAt(layout.stretch, 3 * dashEvery)) {
    // The manhole lies 5.5 into its piece, so the length asked for here leaves ample room for it.
    if (z.length() > 2 * dashEvery)
      layManhole(layout, {laneWidth * layout.random.range(-1, 2), z.from + 5.5F}, look.surface);
  }
}

/// Slabs in a running bond, with a narrow course of the lines' colour between the lanes.
void laySlabs(Layout& layout, const RoadLook& look) {
  constexpr float slabLength = 4.0F / 3;
  constexpr float joint = 0.07F;
  constexpr float course = 0.22F;
  constexpr float slabWidth = (laneWidth - course) / 2;
  // The darker underlay shows through the gaps between the slabs as joints.
  layout.pave({-roadHalfWidth, roadHalfWidth}, shaded(look.surface, 0.84F), Layout::underlay);
  bool shifted = false;
  for (const Span& z : cutAt(layout.stretch, slabLength)) {
    shifted = !shifted;
    layout.within({z.from + joint, z.to}, [&] {
      spaced(3, laneWidth, [&](float lane) {
        // Every other row starts half a slab further on, so its cuts give a half, a whole and a
        // half slab. Taking `start` off again below moves the row back between its two courses.
        const float start = shifted ? slabWidth / 2 : 0;
        for (const Span& x : cutAt({start, start + 2 * slabWidth}, slabWidth)) {
          const Color color = shaded(look.surface, layout.random.range(0.94F, 1.05F));
          layout.pave(about(lane - slabWidth - start + x.middle(), x.length() - joint), color);
        }
      });
      // Four courses, one `laneWidth` apart: two between the lanes and two along the edges of the
      // road.
      spaced(4, laneWidth, [&](float x) { layout.pave(about(x, course - joint / 2), look.lines); });
    });
  }
}

/// Three ruts with strips of grass between them.
void layEarth(Layout& layout, const RoadLook& look) {
  Random& random = layout.random;
  layLanes(layout, look.surface, 0.94F);
  for (const Span& z : cutAt(layout.stretch, 2)) {
    for (const float side : bothSides) {
      const Vec2 at{side * laneWidth / 2 + random.range(-0.1F, 0.1F), z.middle()};
      // Each tuft is at least 2.6 long and they follow every 2, so they join into an unbroken
      // strip.
      layout.spot({at, {random.range(0.13F, 0.26F), random.range(1.3F, 1.7F)}, 8, look.lines, 0, 1});
    }
  }
  sprinkle(layout, 2, [&](Vec2 at) {
    layout.spot({at, Vec2(0.25F, 0.7F) * random.range(0.6F, 1.3F), 8, shaded(look.surface, 1.04F)});
  });
  sprinkle(layout, 1.5F, [&](Vec2 at) {
    layout.spot({at, Vec2(0.15F) * random.range(0.6F, 1.3F), 5, shaded(look.surface, 0.78F), at.y, 2});
  });
}

}  // namespace

void layRoad(Layout& layout, const RoadLook& look) {
  switch (look.paving) {
    case Paving::asphalt: layAsphalt(layout, look); break;
    case Paving::slabs: laySlabs(layout, look); break;
    case Paving::earth: layEarth(layout, look); break;
  }
  // Without litter there is nothing to pick from, and no random numbers are drawn.
  if (look.litter.empty()) return;
  sprinkle(layout, 0.9F, [&](Vec2 at) {
    layout.spot({at, {0.08F, 0.16F}, 4, layout.random.pick(look.litter), 9 * at.y, 2});
  });
}

void layPavements(Layout& layout, float x, Color color) {
  // The paving runs out over both ends in tongues, which stop short of the houses' fronts; where the neighbour is
  // paved too, the tongues of the two interleave.
  constexpr Tongues paving{.reach = 1.6F, .depth = 0.8F, .layer = 2};
  // The end of one street and the start of the next overlap. One layer more at the end settles
  // which tongues lie on top.
  constexpr Tongues overNext{.reach = paving.reach, .depth = paving.depth, .layer = paving.layer + 1};
  constexpr float tongueWidth = 0.5F;
  constexpr float kerbX = roadHalfWidth + kerbWidth / 2;
  const Color second = shaded(color, 0.93F);
  layout.tile({roadHalfWidth, x}, {1.7F, 2}, color, second);
  for (const float side : bothSides) {
    // Drawn in by 0.5 on both sides, because this span holds the middles of the tongues and they
    // spread beyond it.
    const Span across = onSide(side, {roadHalfWidth + kerbWidth + tongueWidth, x - tongueWidth});
    fray(layout, across, layout.stretch.from, 1, paving, {color, second});
    fray(layout, across, layout.stretch.to, -1, overNext, {color, second});
  }
  layout.line(kerbstone(), kerbX, 4, 2);
  // Only where the street meets another: at a pit the kerb stops at the rim.
  const std::vector<Span> open = layout.openSpans();
  // `open` is tested first because `front` and `back` need an element. With a stretch from 0 to 40
  // and a pit from 15 to 20, the outer ends at 0 and 40 count and the rims do not.
  const bool startsOpen = !open.empty() && open.front().from <= layout.stretch.from;
  const bool endsOpen = !open.empty() && open.back().to >= layout.stretch.to;
  for (const float side : bothSides) {
    if (startsOpen) layout.put(kerbEnd(), {side * kerbX, 0, layout.stretch.from}, 0);
    if (endsOpen) layout.put(kerbEnd(), {side * kerbX, 0, layout.stretch.to}, 180);
  }
}

void layZebra(Layout& layout, float z) {
  layout.within({z, z + 3}, [&] {
    // Six stripes, half a lane apart, in the default line colour of `RoadLook` rather than that of
    // the street's own look.
    spaced(6, laneWidth / 2, [&](float x) { layout.pave(about(x, 0.84F), RoadLook().lines, aboveOtherPaint); });
  });
}

void layFrayedEnds(Layout& layout, Color color, Fray ends) {
  constexpr Span across{-roadHalfWidth, roadHalfWidth};
  constexpr int overOtherMarks = 2;
  // The tongues are 1.35 to 4.5 long, from 2.5 inside the end to at most 2 beyond it.
  constexpr Tongues road{.reach = 2, .depth = 2.5F, .layer = overOtherMarks};
  fray(layout, across, layout.stretch.from, 1, road, {color});
  if (ends == Fray::both)
    fray(layout, across, layout.stretch.to, -1, {road.reach, road.depth, road.layer + 1}, {color});
}

void layDrifts(Layout& layout, Color color) {
  for (const Span& z : cutAt(layout.stretch, 3)) {
    for (const float side : bothSides) {
      // Each drift reaches at least 1.6 to both sides of its middle, more than half of a whole
      // piece of 3, so neighbours join along the edge of the road.
      const Vec2 radii{layout.random.range(0.25F, 0.9F), layout.random.range(1.6F, 2.1F)};
      layout.spot({{side * roadHalfWidth, z.middle()}, radii, 12, color, 0, 2});
    }
  }
}

void addBank(Layout& layout, Span x, float z, float depth, const std::vector<Color>& layers) {
  constexpr float longestPiece = 25;
  // The layers share the depth equally, from y 0 downwards, so at least one is needed. A depth of
  // 6 with three layers puts their middles at -1, -3 and -5.
  const float height = depth / layers.size();
  for (const Span& piece : cutAt(x, longestPiece)) {
    for (float top = 0; const Color& color : layers) {
      panel(layout.shapes.paint(shaded(color, 0.85F), color), {piece.length(), height},
            {piece.middle(), top - height / 2, z});
      top -= height;
    }
  }
}

void addDeckGap(Layout& layout, Span pit, float edge) {
  // An odd number, so that both outer stripes are red.
  constexpr int stripes = 11;
  constexpr float width = 2 * roadHalfWidth / stripes;
  addBank(layout, {-edge, edge}, pit.to, pitDepth, {rgb(0x2C2D45), rgb(0x1F2036)});
  bool red = false;
  spaced(stripes, width, [&](float x) {
    // The colour changes once per stripe and then serves the lip and both sheets, which keeps them
    // in line.
    layout.shapes.paint((red = !red) ? rgb(0xF03A3A) : palette::white);
    // The lip hangs 0.05 in front of the pit's far wall, so the two do not share a plane. The
    // sheets are 1 long and end exactly at the pit's rims.
    panel(layout.shapes, {width, 0.4F}, {x, -0.2F, pit.to - 0.05F});
    for (const float z : {pit.from - 0.5F, pit.to + 0.5F})
      layout.shapes.sheet({width, 1}, {.at = {x, aboveOtherPaint, z}});
  });
}

}  // namespace trevant::streets::scenery
