/*
 * Models a head and what is worn on it, in a space that `onHead` centres and scales. Solid parts
 * are set on the skull with `scalp`; flat ones are decals that `headPaint` lays over the same egg
 * shape. `face` makes the base, from the skull to the ears, and the hair, beard and accessories
 * are calls of their own. Eyes and mouth are bound to their own bones, so a clip can squeeze or
 * turn them while brows and cheeks stay put.
 */
#include "content/cast/modelling/Figure.h"

namespace trevant::cast {
namespace {

constexpr Color white = rgb(0xFFFFFF);
constexpr Color darkLine = rgb(0x24151A);
constexpr Color throat = rgb(0x6E1B26);
constexpr Color tongue = rgb(0xF2707A);
constexpr Vec2 eye{0.145F, -0.02F};
constexpr float mouthY = -0.188F;
/// Masks and war paint take the layers below the features.
constexpr int featureLayer = 4;

Color blushOf(Color skin) { return blend(skin, rgb(0xFF5A64), 0.26F); }

Points shifted(Points points, Vec2 by) {
  for (Vec2& point : points) point += by;
  return points;
}

}  // namespace

void Figure::onHead(const Shapes& shapes) {
  placed({.at = headCentre, .scale = headScale}, [&] { on(Bone::head, shapes); });
}

void Figure::skull(Color skin) {
  onHead([&] { model.paint(skin).sphere(headRadius, {}, 20); });
}

Decals Figure::headPaint(float yaw, float lift) {
  // `lift` is added before scaling, so it is in head units: at scale 2, a lift of 0.01 raises the
  // paint by 0.02.
  return {model, Bone::head, eggSurface(headCentre, headScale * (headRadius + lift), yaw)};
}

void Figure::face(const Face& face) {
  skull(face.skin);
  eyes(face);
  mouth(face);
  Decals paint = headPaint();
  paint.paired().spot(blushOf(face.skin), {0.235F, -0.135F}, {0.055F, 0.035F});
  if (face.freckles) paint.dots(shaded(face.skin, 0.7F), {{0.19F, -0.13F}, {0.23F, -0.115F}, {0.235F, -0.15F}}, 0.008F);
  // A scowl of 1 drops the inner end of the brow from 0.112 to 0.084 and raises the outer one from
  // 0.108 to 0.136; the middle points move a third as far.
  const float tilt = face.scowl * 0.028F;
  paint.layer(featureLayer + 6)
      .stroke(face.brows,
              {{0.07F, 0.112F - tilt}, {0.12F, 0.13F - tilt / 3}, {0.18F, 0.13F + tilt / 3}, {0.23F, 0.108F + tilt}},
              face.lashes ? 0.024F : 0.04F);
  onHead([&] {
    const Color warm = blend(face.skin, blushOf(face.skin), 0.5F);
    if (face.nose > 0) ball(warm, scalp(0, -15.5F, -0.004F), Vec3(0.04F, 0.032F, 0.036F) * face.nose);
    if (face.ears) paired([&] { ball(warm, scalp(90, -10), {0.05F, 0.075F, 0.045F}); });
  });
}

void Figure::eyes(const Face& face) {
  const Vec2 pupil = eye + Vec2(-0.012F, 0.004F);
  Decals paint = headPaint();
  paint.on(Bone::eyes).paired().layer(featureLayer);
  // Only 0.007 larger than the white but 0.012 higher, so the rim is 0.019 thick above the eye and
  // hidden below it.
  paint.spot(darkLine, eye + Vec2(0.003F, 0.012F), {0.083F, 0.093F});
  if (face.lashes) paint.stroke(darkLine, shifted({{0.04F, 0.066F}, {0.085F, 0.056F}, {0.118F, 0.078F}}, eye), 0.03F);
  paint.glow(0.5F).spot(white, eye, {0.076F, 0.086F}).glow(0.25F).spot(face.iris, pupil, {0.06F, 0.078F});
  paint.glow(0).spot(darkLine, pupil, {0.04F, 0.054F});
  // The glint is on the same side of both eyes.
  const Vec2 glint{0.022F, 0.032F};
  // Pairing would mirror the offset too, so the second pupil is negated by hand: from x 0.133 and
  // -0.133, the dots land at 0.155 and -0.111.
  paint.paired(false).glow(1).dots(white, {pupil + glint, Vec2(-pupil.x, pupil.y) + glint}, 0.02F);
}

void Figure::mouth(const Face& face) {
  Decals paint = headPaint();
  paint.on(Bone::mouth).layer(featureLayer);
  const auto at = [](Points points) { return shifted(std::move(points), {0, mouthY}); };
  const Color line = face.lips.value_or(throat);
  switch (face.mouth) {
    case Face::Mouth::grin:
      paint.shape(throat, at({{-0.115F, 0.042F},
                              {-0.06F, 0.026F},
                              {0, 0.021F},
                              {0.06F, 0.026F},
                              {0.115F, 0.042F},
                              {0.095F, -0.012F},
                              {0.052F, -0.05F},
                              {0, -0.061F},
                              {-0.052F, -0.05F},
                              {-0.095F, -0.012F}}));
      // This doesn't go through `at`, so it adds `mouthY` itself.
      paint.spot(tongue, {0, mouthY - 0.04F}, {0.046F, 0.018F});
      paint.glow(0.7F).stripe(
          white, at({{-0.094F, 0.021F}, {-0.055F, 0.011F}, {0, 0.006F}, {0.055F, 0.011F}, {0.094F, 0.021F}}), 0.026F);
      break;
    case Face::Mouth::smile:
      paint.stroke(line, at({{-0.085F, 0.025F}, {-0.048F, -0.004F}, {0, -0.014F}, {0.048F, -0.004F}, {0.085F, 0.025F}}),
                   face.lips ? 0.042F : 0.022F);
      break;
    case Face::Mouth::smirk:
      paint.stroke(line, at({{-0.07F, 0}, {-0.02F, -0.012F}, {0.04F, -0.004F}, {0.1F, 0.034F}}),
                   face.lips ? 0.04F : 0.024F);
      break;
    case Face::Mouth::none: break;
  }
}

void Figure::hair(Color color, const Hairline& line) {
  // Must divide by 2 and by 3, or the jags and grooves would break their rhythm where the last
  // column meets the first.
  constexpr int columns = 24;
  constexpr int rows = 6;
  // Height of the hairline by degrees from straight ahead. 0 to 180 is enough, since the lookup
  // takes the absolute angle and so treats both sides alike.
  const Curve edge{{0, line.front},
                   {45, line.front - 6},
                   {75, line.side},
                   {100, line.side},
                   {130, blend(line.side, line.back, 0.85F)},
                   {180, line.back}};
  std::vector<std::vector<Vec3>> shell(rows + 2);
  for (int column = 0; column < columns; ++column) {
    const float yaw = 360.0F * static_cast<float>(column) / columns;
    const float pitch = edge.at(std::abs(signedAngle(yaw))) - (column % 2 == 0 ? line.jag : 0);
    const float groove = column % 3 == 0 ? line.grooves : 0;
    for (int row = 0; row <= rows; ++row) {
      const float down = static_cast<float>(row) / rows;
      // In row 0 all columns meet at the crown, where the groove is still 0. The square root
      // deepens it early: a quarter of the way down it has half its depth.
      shell[row].push_back(scalp(yaw, blend(90.0F, pitch + 3, down), line.thickness * (1 - groove * std::sqrt(down))));
    }
    // One more row, 4 degrees below the last and sunk under the skin, so that no gap shows along
    // the hairline.
    shell.back().push_back(scalp(yaw, pitch - 1, -0.01F));
  }
  onHead([&] { ink(color).surface(shell, true); });
}

void Figure::fringe(Color color, float fromYaw, float toYaw, int locks, float tipPitch, float sweep) {
  onHead([&] {
    for (int i = 0; i < locks; ++i) {
      // Needs at least two locks, as the first and last sit right on the given yaws. Five from -40
      // to 40 stand 20 degrees apart.
      const float yaw = blend(fromYaw, toYaw, static_cast<float>(i) / static_cast<float>(locks - 1));
      const float tip = tipPitch - (i % 2 == 0 ? 0 : 4);
      lock(color, scalp(yaw, tip + 48, -0.02F), scalp(yaw + sweep * 0.3F, tip + 22, 0.075F),
           scalp(yaw + sweep, tip, 0.02F), 0.075F);
    }
  });
}

void Figure::bob(Color color, float length, float flare) {
  onHead([&] {
    // The face is at yaw 0, so 62 to 298 leaves 124 degrees open around it. The profile goes out
    // along the bottom, up the outside and back down the inside.
    wrap(color,
         {{0.25F, -length},
          {0.37F + flare, -length},
          {0.41F + flare, -length + 0.07F},
          {0.415F, -0.05F},
          {0.385F, 0.12F},
          {0.31F, 0.24F},
          {0.28F, 0}},
         62, 298);
  });
}

void Figure::headband(Color color, float pitch, float thickness) {
  // The band's front point gives both its height and its radius. The turn below then tips the
  // front up and the back down.
  const Vec3 edge = scalp(0, pitch, thickness * 1.2F);
  onHead([&] {
    placed({.turn = {-10, 0, 0}}, [&] {
      ring(color, edge.z, thickness, {.at = {0, edge.y, 0}, .scale = {1, 1.3F, 1}}, 18);
    });
  });
}

void Figure::glasses(Color frame, std::optional<Color> lenses) {
  onHead([&] {
    paired([&] {
      // A ring lies flat until the 90 degrees about x stand it up. From then on its z is height,
      // with -z upwards.
      placed({.at = scalp(-22, -2, 0.034F), .turn = {90, 20, 0}}, [&] {
        ring(frame, 0.112F, 0.014F, {.scale = {1.04F, 1, lenses ? 0.9F : 1}});
        if (!lenses) return;
        ball(*lenses, {}, {0.115F, 0.016F, 0.1F}, 12);
        glowing([&] { ball(white, {-0.03F, 0.014F, -0.035F}, {0.04F, 0.004F, 0.011F}, 6, {0, 25, 0}); });
      });
      rod(frame, {scalp(-40, 0, 0.04F), scalp(-64, 2, 0.03F), scalp(-92, 2, 0.015F)}, 0.013F);
    });
    rod(frame, {scalp(-7, 0, 0.04F), scalp(0, 2, 0.04F), scalp(7, 0, 0.04F)}, 0.013F);
  });
}

void Figure::beard(Color color, float length) {
  onHead([&] {
    paired([&] {
      lock(color, scalp(-76, 6), scalp(-70, -26, 0.07F), scalp(-44, -56, 0.07F), 0.085F);
      // These tips get 0.7 of the length: at 0.2 they hang to -0.44, and the middle lock to -0.52.
      lock(color, scalp(-52, -22, -0.03F), scalp(-42, -44, 0.1F), Vec3(0.13F, -0.3F - length * 0.7F, 0.24F), 0.1F);
      lock(color, scalp(-1, -21, 0.01F), scalp(-18, -19, 0.07F), scalp(-36, -27, 0.05F), 0.04F);
    });
    lock(color, scalp(0, -43, -0.04F), Vec3(0, -0.36F, 0.33F), Vec3(0, -0.32F - length, 0.29F), 0.125F);
  });
}

}  // namespace trevant::cast
