/*
 * Makes the clips of a runner who stands about: an idle loop for each temper, four idle variants
 * and a cheer. Most poses are edited copies of the one at ease, and a move list then joins them
 * with the seconds each change takes. The four variants play once and both start and end at ease,
 * so that they fit between idles, whereas the idle and the cheer close into loops.
 */
#include <array>

#include "content/cast/clips/RunnerClips.h"

namespace trevant::cast::clips {
namespace {

// The thigh swings forward by half of what the knee bends, so the shin leans back about as far and
// the feet stay under the hips. A bend of 20 adds 10 to the swing, tips the chest 3.3 forward and
// the head 2.5 back. The angles are added to the stance's own, so calls pile up.
Stance kneesBent(const Stance& stance, float bend) {
  return stance.with([&](Stance& s) {
    for (Leg* leg : {&s.leftLeg, &s.rightLeg}) {
      leg->swing += bend / 2;
      leg->bend += bend;
    }
    s.chest.x += bend / 6;
    s.head.x -= bend / 8;
  });
}

ClipPtr wave() {
  const Stance raised = atEase().with([](Stance& s) {
    s.rightArm = {85, 100, 55};
    s.leftArm = onHip;
    s.chest.z = 7;
    s.head.z = 8;
    s.mouth = 1.3F;
  });
  // Mostly the forearm moves, its bend going from 55 to 4, while the upper arm stays almost still.
  const Stance swung = raised.with([](Stance& s) { s.rightArm = {85, 92, 4}; });
  return share(moves(atEase())
                   .then(0.15F, kneesBent(atEase(), 20))
                   .alternate(4, 0.19F, raised, swung)
                   .then(0.3F, atEase())
                   .once("wave"));
}

ClipPtr dance() {
  const Stance beat{.hips = {0, 16, 7},
                    .chest = {2, -8, -14},
                    .head = {-2, -6, 12},
                    .leftArm = {60, 125, 8},
                    .rightArm = onHip,
                    .leftLeg = {14, 14, -18, 14},
                    .rightLeg = {4, 8, 0, -2},
                    .sway = 18,
                    .mouth = 1.3F};
  const Stance between = kneesBent(atEase(), 50).with([](Stance& s) { s.leftArm = s.rightArm = {35, 25, 105}; });
  // A bar dips and hits the beat once on each side in 0.84 seconds; three bars and the return take
  // 2.82.
  Moves clip = moves(atEase());
  for (int bar = 0; bar < 3; ++bar)
    clip.then(0.2F, between).then(0.22F, beat).then(0.2F, between).then(0.22F, beat.mirrored());
  return share(clip.then(0.3F, atEase()).once("dance"));
}

ClipPtr flex() {
  const Stance pumped = kneesBent(atEase(), 22).with([](Stance& s) {
    s.leftArm = s.rightArm = {88, 80, 72};
    s.chest = {-8, 16, 0};
    s.head = {0, 22, 0};
    s.leftLeg.spread = s.rightLeg.spread = 14;
  });
  // Arms, legs, chest and head are alike on both sides here, so this one pose leads into the flex
  // and its mirror image.
  const Stance slack = pumped.with([](Stance& s) {
    s.leftArm = s.rightArm = {88, 70, 15};
    s.chest = s.head = {};
  });
  // A pose given twice in a row is held: the flex is reached in 0.2 seconds and then stays for
  // 0.5.
  return share(moves(atEase())
                   .then(0.3F, slack)
                   .then(0.2F, pumped)
                   .then(0.5F, pumped)
                   .then(0.25F, slack)
                   .then(0.2F, pumped.mirrored())
                   .then(0.5F, pumped.mirrored())
                   .then(0.35F, atEase())
                   .once("flex"));
}

ClipPtr warmUp() {
  const Stance kneeUp{.lift = 0.07F,
                      .chest = {2, 12, 0},
                      .head = {-3, -10, 0},
                      .leftArm = {45, 14, 100},
                      .rightArm = {-35, 18, 90},
                      .leftLeg = {0, 4, 22},
                      .rightLeg = {85, 105, 25},
                      .wind = 14,
                      .sway = 10};
  const Stance down = kneesBent(atEase(), 26).with([](Stance& s) { s.leftArm = s.rightArm = {5, 16, 95}; });
  const Stance twirling = kneeUp.with([](Stance& s) {
    s.lift = 0.32F;
    // Just past half a turn, so that the way on to 360 continues in the same direction.
    s.turn.y = 190;
    s.leftArm = s.rightArm = {0, 80, 15};
    s.wind = 60;
  });
  Moves clip = moves(atEase());
  for (int i = 0; i < 3; ++i)
    clip.then(0.11F, down).then(0.11F, kneeUp).then(0.11F, down).then(0.11F, kneeUp.mirrored());
  clip.then(0.16F, kneesBent(down, 40)).then(0.2F, twirling).then(0.2F, kneesBent(down, 30).placed({}, 360));
  // The runner ends at 360 and not at 0, which looks the same; going back to 0 would unwind the
  // whole turn.
  return share(clip.then(0.3F, atEase().placed({}, 360)).once("warm up"));
}

}  // namespace

Stance atEase() {
  return {.chest = {-2, 0, 0},
          .head = {-3, 0, 2},
          .leftArm = {-2, 17, 20},
          .rightArm = {-2, 17, 20},
          .leftLeg = {3, 6, 0, 6, 12},
          .rightLeg = {3, 6, 0, 6, 12},
          .wind = 3};
}

ClipPtr idle(Temper temper) {
  Stance left = atEase().with([](Stance& s) {
    s.hips = {0, 5, 2};
    s.chest.z = -4;
    s.head = {-3, -8, 5};
    s.leftLeg.spread += 2;
    s.rightLeg.spread -= 2;
    s.sway = 5;
  });
  if (temper == Temper::proud) {
    left.leftArm = left.rightArm = onHip;
    left.chest.x = -7;
    left.head.x = 1;
    left.leftLeg.spread += 4;
    left.rightLeg.spread += 4;
  }
  const bool bouncy = temper == Temper::bouncy;
  if (bouncy) left.leftArm = left.rightArm = {-6, 32, 26};
  // Derived after the temper's changes, so it keeps their arms and chest tilt and clears only what
  // leans to one side.
  const Stance middle = kneesBent(left, bouncy ? 34 : 14).with([](Stance& s) {
    s.hips = {};
    s.chest.z = s.head.y = s.head.z = s.sway = 0;
    // The mean cancels the 2 that was shifted between the legs, but keeps the 4 that a proud
    // runner adds to both.
    s.leftLeg.spread = s.rightLeg.spread = (s.leftLeg.spread + s.rightLeg.spread) / 2;
  });
  // Bouncy runners sway twice in steps of 0.31 seconds, others once in steps of 0.62, so every
  // idle loop lasts 2.48 seconds.
  const int sways = bouncy ? 2 : 1;
  const float seconds = 0.62F / static_cast<float>(sways);
  Moves clip = moves(middle);
  for (int i = 0; i < sways; ++i) {
    // The clip already begins in the middle, so only later sways have to return there first.
    if (i > 0) clip.then(seconds, middle);
    clip.then(seconds, left).then(seconds, middle).then(seconds, left.mirrored());
  }
  return share(clip.loop("idle", seconds));
}

ClipPtr idleVariant(int variant) {
  // The order gives each variant its number. There must be exactly as many entries as the constant
  // says, since a shorter list would leave null pointers; a number out of range throws.
  constexpr std::array<ClipPtr (*)(), idleVariants> variants{wave, dance, flex, warmUp};
  return variants.at(variant)();
}

ClipPtr cheer() {
  // Squashed by 0.06 here and stretched by as much in the leap, which gives the jump its spring.
  const Stance wound = kneesBent(atEase(), 70).with([](Stance& s) {
    s.leftArm = s.rightArm = {-15, 20, 100};
    s.stretch = -0.06F;
  });
  const Stance leaping{.lift = 0.3F,
                       .chest = {-8, 0, 6},
                       .head = {-8, 0, 6},
                       .leftArm = {80, 100, 45},
                       .rightArm = {70, 128, 8},
                       .leftLeg = {55, 100, 50, 12},
                       .rightLeg = {-6, 22, 45, 8},
                       .wind = 30,
                       .sway = 12,
                       .mouth = 1.5F,
                       .stretch = 0.06F};
  return share(moves(wound).then(0.3F, leaping).then(0.28F, wound).then(0.3F, leaping.mirrored()).loop("cheer", 0.28F));
}

}  // namespace trevant::cast::clips
