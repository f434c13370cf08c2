/*
 * Models the circus wagon that serves as a cage and animates it rocking, then bursting open.
 * Wagon, roof and gate are separate meshes, because the gate flies off and the roof lifts while
 * the wagon stays; each is built on first use and then shared by all cages. `cage` assembles them
 * as named objects under one root, and the clips find their targets by those names, so a name has
 * to change in both places. The part positions at the start of the burst also have to match those
 * given in `cage`.
 */
#include "content/Materials.h"
#include "content/cast/Cast.h"
#include "content/cast/Gear.h"
#include "content/cast/Staging.h"

#include "content/cast/looks/Looks.h"
#include "content/props/Effects.h"
#include "content/tuning.h"
#include "engine/animation/ClipPlayer.h"
#include "game/run/audio/SoundManager.h"

namespace trevant::cast {
namespace {

using looks::cream;
using looks::gold;
using looks::red;
using looks::steel;
using staging::breakOut;

constexpr Color blue = rgb(0x2456C8);
constexpr Vec2 half{1.45F, 2.15F};
constexpr float floorY = staging::wagonFloor;
constexpr float barHeight = 3.4F;
constexpr float barGap = 0.72F;
/// Keeps the inside of the wagon, which the sun never reaches, from looking dull.
constexpr float innerGlow = 0.4F;

void addBars(Sculpture& wagon, Vec3 from, Vec3 to) {
  // Rounds to a whole number of gaps, so the bars are evenly spaced and only roughly `barGap`
  // apart. The side of 4.3 gives six gaps of about 0.717 and the front of 2.9 four of 0.725. The
  // loop leaves out both ends, where posts or corners stand, so a stretch of fewer than two gaps
  // gets no bars.
  const int gaps = static_cast<int>(std::round(glm::distance(from, to) / barGap));
  for (int i = 1; i < gaps; ++i) {
    const Vec3 foot = blend(from, to, static_cast<float>(i) / static_cast<float>(gaps));
    wagon.rod(steel, {foot, foot + axis::up * barHeight}, 0.04F);
  }
}

void addWheel(Sculpture& wagon, Vec3 hub, float radius) {
  // Lays the whole wheel on its side at once, so the parts inside can be described around their
  // own upright axis.
  wagon.placed({hub, {0, 0, -90}}, [&] {
    wagon.ring(blue, radius - 0.08F, 0.09F, {}, 20);
    wagon.turned(cream, {{0, -0.02F}, {radius - 0.1F, 0}, {0, 0.02F}}, {}, 20);
    wagon.plate(gold, star({}, radius - 0.12F, 10), 0.07F, {.turn = {90, 0, 0}});
    wagon.ball(red, {0, 0.04F, 0}, {0.17F, 0.11F, 0.17F});
  });
}

/// A barley-sugar post in red and cream.
void addPost(Sculpture& wagon, float z) {
  constexpr int bands = 9;
  for (int i = 0; i < bands; ++i) {
    // The middle of band i. With nine bands each is about 0.378 high, the lowest centred 0.189
    // above the floor; the odd count makes both ends red.
    const float y = floorY + barHeight * (static_cast<float>(i) + 0.5F) / bands;
    wagon.model.paint(i % 2 == 0 ? red : cream).cylinder(0.13F, barHeight / bands, {{half.x, y, z}}, 8);
  }
  wagon.ball(gold, {half.x, floorY + 0.1F, z}, 0.2F);
}

MeshPtr wagonMesh() {
  static const MeshPtr mesh = [] {
    Sculpture wagon;
    wagon.block(red, {2 * half.x + 0.3F, 0.45F, 2 * half.y + 0.4F}, {{0, floorY - 0.225F, 0}}, 0.15F);
    wagon.block(rgb(0xF2CE6B), {2 * half.x - 0.1F, 0.08F, 2 * half.y - 0.1F}, {{0, floorY, 0}});
    // Seen from the menu, the far side is a painted backdrop.
    constexpr int planks = 9;
    for (int i = 0; i < planks; ++i) {
      // Spreads the plank centres evenly over the length: i = 0 gives about -1.91, i = 4 gives 0
      // and i = 8 about 1.91. With planks about 0.48 wide, they fill the side exactly from -2.15
      // to 2.15.
      const float z = half.y * (2 * (static_cast<float>(i) + 0.5F) / planks - 1);
      const Color color = i % 2 == 0 ? rgb(0xFFD86B) : rgb(0xFF9E3D);
      wagon.model.paint(shaded(color, 0.8F), color)
          .glow(innerGlow)
          .box({0.08F, barHeight, 2 * half.y / planks}, {{-half.x, floorY + barHeight / 2, z}})
          .glow(0);
    }
    // Only this side and the back get bars here. The opposite side is closed by the planks, and
    // the front is left open for the gate.
    addBars(wagon, {half.x, floorY, -half.y}, {half.x, floorY, half.y});
    addBars(wagon, {-half.x, floorY, -half.y}, {half.x, floorY, -half.y});
    wagon.paired([&] {
      wagon.rod(gold, {{half.x + 0.15F, floorY, -half.y}, {half.x + 0.15F, floorY, half.y}}, 0.06F);
      for (const float side : {-1.0F, 1.0F}) {
        addPost(wagon, side * half.y);
        // Hub height and radius are the same 0.58, which sets the wheel on the ground at y = 0.
        // Change one and the other has to follow.
        addWheel(wagon, {half.x + 0.27F, 0.58F, side * 1.5F}, 0.58F);
      }
      for (const float z : {-0.5F, 0.0F, 0.5F})
        wagon.plate(gold, star({}, 0.15F), 0.05F, {{half.x + 0.16F, floorY - 0.24F, z}, {0, 90, 0}});
    });
    return wagon.model.build();
  }();
  return mesh;
}

/// A sunburst with a star, on the roof's edge.
void addCrest(Sculpture& roof) {
  constexpr int rays = 9;
  const auto rim = [](int i) {
    // Points on half an ellipse, 1.5 wide to each side and 1 high, 20 degrees apart. Nine rays
    // need ten such points, which is why the loop that adds the balls below runs up to and
    // including `rays`.
    return Vec2(std::cos(pi * static_cast<float>(i) / rays) * 1.5F, std::sin(pi * static_cast<float>(i) / rays));
  };
  for (int i = 0; i < rays; ++i) roof.plate(i % 2 == 0 ? blue : cream, {{0, 0}, rim(i), rim(i + 1)}, 0.1F);
  roof.plate(gold, star({0, 0.42F}, 0.46F), 0.2F);
  roof.glowing([&] {
    for (int i = 0; i <= rays; ++i) roof.ball(rgb(0xFFE98A), {rim(i), 0}, 0.1F, 6);
  });
}

MeshPtr roofMesh() {
  static const MeshPtr mesh = [] {
    constexpr int stripes = 9;
    constexpr float width = (2 * half.y + 0.5F) / stripes;
    Sculpture roof;
    roof.model.glow(innerGlow);
    constexpr int middleStripe = stripes / 2;
    for (int i = 0; i < stripes; ++i) {
      // Centres the stripes on the wagon: the index runs from -4 to 4 around the middle one. Each
      // is about 0.533 wide, 4.8 in all, so the roof juts out 0.25 beyond the wagon at either end.
      const float z = width * static_cast<float>(i - middleStripe);
      const Color color = i % 2 == 0 ? red : cream;
      roof.plate(color, {{-half.x - 0.25F, 0}, {half.x + 0.25F, 0}, {half.x, 0.35F}, {0, 0.7F}, {-half.x, 0.35F}},
                 width, {{0, 0, z}});
      roof.paired([&] { roof.plate(color, oval({}, {width / 2, 0.3F}), 0.05F, {{half.x + 0.24F, 0, z}, {0, 90, 0}}); });
    }
    roof.paired([&] {
      roof.rod(gold, {{half.x + 0.27F, 0.08F, -half.y - 0.3F}, {half.x + 0.27F, 0.08F, half.y + 0.3F}}, 0.08F);
      roof.placed({{half.x + 0.2F, 0.14F, 0}, {0, 90, 0}}, [&] { addCrest(roof); });
      for (const float z : {-half.y, half.y}) {
        roof.rod(gold, {{half.x, 0.2F, z}, {half.x, 1.3F, z}}, 0.035F);
        roof.plate(blue, {{0, 0}, {0.6F, 0.18F}, {0, 0.36F}}, 0.03F, {{half.x, 0.92F, z}, {0, 90, 0}});
      }
    });
    return roof.model.build();
  }();
  return mesh;
}

/// Its origin is the middle of its lower edge.
MeshPtr gateMesh() {
  static const MeshPtr mesh = [] {
    Sculpture gate;
    // The same width as the wagon's back, so the gate gets the same three bars at the same
    // spacing.
    addBars(gate, {-half.x, 0, 0}, {half.x, 0, 0});
    for (const float y : {0.1F, barHeight / 2, barHeight - 0.1F})
      gate.block(blue, {2 * half.x - 0.2F, 0.16F, 0.12F}, {{0, y, 0}});
    gate.block(gold, {0.42F, 0.36F, 0.2F}, {{0, barHeight / 2 - 0.2F, 0.12F}});
    gate.ring(steel, 0.14F, 0.04F, {{0, barHeight / 2, 0.12F}, {90, 0, 0}}, 10);
    return gate.model.build();
  }();
  return mesh;
}

// Starts and ends level, with the tilts at a quarter and three quarters of the 2.4 s, so the loop
// has no visible seam.
ClipPtr rocking() {
  static const ClipPtr clip =
      share(AnimationClip("intro-jaula", 2.4F, AnimationClip::Wrap::loop)
                .rotation("Wagon", {{0, {}}, {0.6F, {0, 0, 0.5F}}, {1.8F, {0, 0, -0.5F}}, {2.4F, {}}}));
  return clip;
}

// Shakes the wagon three times, then throws gate and roof at `breakOut`, which has to stay later
// than 0.4 s for the keys to remain in order. The gate eases out going up and in coming down, like
// something thrown, and its 270 degree tumble leaves it lying flat. The roof hops 1.1 up and
// settles askew, turned by 10 degrees. Splinters use a step, so they switch on exactly at
// `breakOut`.
ClipPtr bursting() {
  // These two are the resting places that `cage` gives the gate and the roof. If they differed,
  // the parts would jump when the clip takes over.
  constexpr Vec3 gate{0, floorY, half.y};
  constexpr Vec3 roof{0, floorY + barHeight, 0};
  static const ClipPtr clip =
      share(AnimationClip("arranca-jaula", tuning::startTime)
                .rotation("Wagon", {{0, {}},
                                    {0.12F, {0, 0, 2}},
                                    {0.26F, {0, 0, -2}},
                                    {0.4F, {0, 0, 2}},
                                    {breakOut, {}},
                                    {breakOut + 0.12F, {-6, 0, 3}},
                                    {breakOut + 0.35F, {2, 0, -2}},
                                    {breakOut + 0.6F, {}}})
                .position("Gate", {{breakOut, gate, Ease::out},
                                   {breakOut + 0.3F, {-1.6F, 2.4F, 5}, Ease::in},
                                   {breakOut + 0.65F, {-3.4F, 0.25F, 7}}})
                .rotation("Gate", {{breakOut, {}, Ease::linear}, {breakOut + 0.65F, {270, -40, 0}}})
                .position("Roof", {{breakOut, roof, Ease::out},
                                   {breakOut + 0.25F, roof + axis::up * 1.1F, Ease::in},
                                   {breakOut + 0.55F, roof}})
                .rotation("Roof", {{breakOut, {}}, {breakOut + 0.25F, {-14, 6, 0}}, {breakOut + 0.55F, {0, 10, 0}}})
                .active("Splinters", {{0, 0, Ease::step}, {breakOut, 1}})
                .event(breakOut, "PlayJaula"));
  return clip;
}

}  // namespace

Template cage() {
  return {"Jaula", [](Object& root) {
            Object& wagon = root.child("Wagon", staging::wagon);
            wagon.add<MeshRenderer>(wagonMesh(), materials::world());
            wagon.child("Gate", {0, floorY, half.y}).add<MeshRenderer>(gateMesh(), materials::world());
            wagon.child("Roof", {0, floorY + barHeight, 0}).add<MeshRenderer>(roofMesh(), materials::world());
            // Kept inactive until the burst clip switches it on. With a rate of 0 and no looping,
            // it throws its 22 sparks once and is done.
            props::addSparks(wagon.child("Splinters", {0, 2.2F, half.y}).setActive(false),
                             {.rate = 0,
                              .burst = 22,
                              .loop = false,
                              .area = {2.4F, 2.6F, 0},
                              .spread = 55,
                              .startSpeed = 11,
                              .lifetime = 0.7F,
                              .size = 0.7F,
                              .gravity = 8,
                              .colors = {gold, rgb(0xFF9E3D)}});
            SpriteRenderer& shadow = gear::addShadow(root, 1, "effects/shadow-faint.svg");
            // The shadow hangs from the root, not from the wagon, so it lies still while the wagon
            // rocks. The lift of 0.03 keeps it from flickering against the ground.
            shadow.object().setLocalPosition(staging::wagon + axis::up * 0.03F);
            shadow.size = half * 3.2F;
            shadow.tint.a = 1;
            root.add<ClipPlayer>().addClip(rocking()).addClip(bursting());
            root.add<SoundsAnimator>();
          }};
}

}  // namespace trevant::cast
