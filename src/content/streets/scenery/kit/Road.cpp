#include "content/streets/scenery/kit/Road.h"

#include <cmath>

namespace trevant::streets::scenery {
namespace {

constexpr float laneWidth = 2 * roadHalfWidth / 3;
constexpr float dashEvery = 8;
constexpr float kerbWidth = 0.4F;

const Model& kerbstone() {
  static const Model model = [] {
    MeshBuilder stone;
    stone.paint(rgb(0xD8D5DE), rgb(0xF7F4F0));
    hipRoof(stone, {3.94F, kerbWidth}, {3.8F, kerbWidth - 0.12F}, 0.18F, {});
    return modelOf(stone, noShadow);
  }();
  return model;
}

/// The outer lanes are a little darker, and each slab a little different from the next.
void layLanes(Layout& layout, const RoadLook& look) {
  const float slab = look.slab > 0 ? look.slab : 3 * dashEvery;
  for (const Span& z : cutAt(layout.stretch, slab)) {
    layout.within(z, [&] {
      for (int lane = 0; lane < 3; ++lane) {
        const float left = laneWidth * lane - roadHalfWidth;
        const float wear = look.slab > 0 ? layout.random.range(0.95F, 1.04F) : 1;
        layout.pave({left, left + laneWidth}, shaded(look.surface, wear * (lane == 1 ? 1.03F : 0.99F)));
        if (look.slab > 0) layout.mark({left, left + laneWidth}, {z.from, z.from + 0.1F}, shaded(look.surface, 0.88F));
      }
    });
  }
}

/// Small flecks close to the runner are what shows the speed.
void addWear(Layout& layout, const RoadLook& look) {
  for (const Span& z : cutAt(layout.stretch, sliceLength)) {
    const float x = laneWidth * static_cast<float>(layout.random.range(-1, 2)) + layout.random.range(-1.1F, 0.4F);
    const Color color = shaded(look.surface, layout.random.chance(0.5F) ? 0.93F : 1.09F);
    const float from = z.from + layout.random.range(0.2F, 1.0F);
    if (z.length() < sliceLength) continue;
    layout.mark({x, x + 0.5F}, {from, from + 0.7F}, color);
    layout.mark({x + 0.35F, x + 0.7F}, {from + 0.9F, from + 1.4F}, color);
  }
}

}  // namespace

void layRoad(Layout& layout, const RoadLook& look) {
  layLanes(layout, look);
  addWear(layout, look);
  for (const Span& z : cutAt(layout.stretch, dashEvery)) {
    if (z.length() < dashEvery) continue;
    for (const float side : bothSides) {
      layout.mark(onSide(side, {laneWidth / 2 - 0.08F, laneWidth / 2 + 0.08F}), {z.from + 0.5F, z.from + 4}, look.lines);
    }
  }
}

void layPavements(Layout& layout, float x, Color color) {
  layout.tile({roadHalfWidth, x}, {1.7F, 2}, color, shaded(color, 0.93F));
  layout.line(kerbstone(), roadHalfWidth + kerbWidth / 2, 4, 2);
}

void layZebra(Layout& layout, float z) {
  spaced(6, laneWidth / 2, [&](float x) { layout.mark({x - 0.42F, x + 0.42F}, {z, z + 3}, rgb(0xF4F1EA)); });
}

void addBank(Layout& layout, Span x, float z, float depth, const std::vector<Color>& layers) {
  constexpr float longestPiece = 25;
  const float height = depth / layers.size();
  for (const Span& piece : cutAt(x, longestPiece)) {
    for (float top = 0; const Color& color : layers) {
      panel(layout.shapes.paint(shaded(color, 0.85F), color), {piece.length(), height},
            {piece.middle(), top - height / 2, z});
      top -= height;
    }
  }
}

}  // namespace trevant::streets::scenery
