#pragma once

#include "content/streets/scenery/kit/Layout.h"

namespace trevant::streets::scenery {

enum class Paving { asphalt, slabs, earth };

struct RoadLook {
  Paving paving = Paving::asphalt;
  Color surface = rgb(0x8189AE);
  Color lines = rgb(0xF4F1EA);
  /// Leaves, petals or confetti.
  std::vector<Color> litter;
};

/// Three lanes that can be told apart, with small things on them that show the speed.
void layRoad(Layout& layout, const RoadLook& look);
/// Kerbstones, and a chequered pavement from there out to `x`. The paving runs out over both ends in ragged tongues
/// and the kerbs slope down into the ground beyond them, so that they meet their neighbours on a broken edge.
void layPavements(Layout& layout, float x, Color color);
/// Stripes across the road, 3 long from `z`.
void layZebra(Layout& layout, float z);
/// Which ends of a road fray into its neighbours'. Each road frays into the one before it; a track that is not paved
/// frays into the one after it as well, over that road's tongues.
enum class Fray { start, both };
/// Ragged tongues of that colour over the road's ends and a little beyond them, so that it meets the road before or
/// after it on a broken edge instead of a straight line.
void layFrayedEnds(Layout& layout, Color color, Fray ends = Fray::start);
/// Tongues of sand or grass that lap over the road's edges.
void layDrifts(Layout& layout, Color color);
/// A wall that faces the runner, from the ground down to `depth` in layers of those colours.
void addBank(Layout& layout, Span x, float z, float depth, const std::vector<Color>& layers);
/// The far wall of a gap in a deck that reaches to `edge`, and warning stripes on both its rims.
void addDeckGap(Layout& layout, Span pit, float edge);

}  // namespace trevant::streets::scenery
