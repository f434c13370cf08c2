/*
 * Poses the runner for everything done while playing: running, jumping, falling, diving, sliding
 * and flying. Each clip is a chain of stances with the seconds between them, closed either as a
 * loop or as a one-off. The four stances in `step` are the common stock: the run cycles repeat
 * them and their mirror images, and the jumps and the sidestep set out from one of them. Other
 * clips can join the run through `footfall` and `strides`, which keep to the same stances and so
 * meet it without a jolt.
 */
#include <array>

#include "content/cast/Gear.h"
#include "content/cast/clips/RunnerClips.h"

namespace trevant::cast::clips {
namespace {

constexpr float stepSeconds = 0.25F;
constexpr const char* footstep = "PlayCharacterPaso";

/// The right foot's step: it lands, takes the weight, pushes off and flies.
const std::array<Stance, 4> step{{
    {.height = 0.62F,
     .hips = {10, -10, 0},
     .chest = {8, 24, 0},
     .head = {-13, -12, 0},
     .leftArm = {58, 24, 88, 6},
     .rightArm = {-62, 32, 72},
     .leftLeg = {-26, 78, 85},
     .rightLeg = {52, 18, -14},
     .wind = 52,
     .sway = -8},
    {.height = 0.57F,
     .hips = {12, -4, 3},
     .chest = {11, 10, -5},
     .head = {-15, -5, 2},
     .leftArm = {20, 28, 84},
     .rightArm = {-24, 30, 80},
     .leftLeg = {14, 122, 95},
     .rightLeg = {30, 52, 0},
     .wind = 62,
     .sway = -3,
     .stretch = -0.03F},
    {.height = 0.65F,
     .hips = {11, 7, 2},
     .chest = {7, -16, -3},
     .head = {-14, 8, 1},
     .leftArm = {-44, 32, 76},
     .rightArm = {42, 26, 88, 4},
     .leftLeg = {66, 112, 35},
     .rightLeg = {-24, 20, 48},
     .wind = 42,
     .sway = 6,
     .stretch = 0.02F},
    {.height = 0.71F,
     .hips = {10, 11, 0},
     .chest = {5, -26, 0},
     .head = {-12, 13, 0},
     .leftArm = {-70, 34, 66},
     .rightArm = {68, 24, 94, 6},
     .leftLeg = {74, 62, 0},
     .rightLeg = {-40, 42, 80},
     .wind = 40,
     .sway = 10,
     .stretch = 0.02F},
}};

/// Both steps of a run, each stance altered by `change`.
template <class Change>
ClipPtr runCycle(std::string name, float seconds, const char* sound, Change change) {
  // Indices 0 to 3 are the right foot's stances, 4 to 7 the same ones mirrored for the left. The
  // change comes after the mirroring, so a change to the right arm stays on the right arm in both
  // halves; made before it, the arm would switch sides with each step.
  const auto stance = [&](std::size_t i) {
    return (i < step.size() ? step[i] : step[i - step.size()].mirrored()).with(change);
  };
  // `seconds` covers one step, not the whole cycle. At 0.25 s the stances lie 0.0625 s apart;
  // seven of those gaps are added in the loop below and the eighth by `loop`, which leads back to
  // the first stance, 0.5 s in all.
  const float between = seconds / step.size();
  Moves clip = moves(stance(0));
  for (std::size_t i = 1; i < 2 * step.size(); ++i) {
    clip.then(between, stance(i));
    // True for i = 1 and i = 5, so each foot sounds once per cycle, as it takes the weight.
    if (i % step.size() == 1) clip.sound(sound);
  }
  return share(clip.loop(std::move(name), between));
}

const Stance launch{.height = 0.7F,
                    .hips = {4, 0, 0},
                    .chest = {-8, 0, 0},
                    .head = {-8, 0, 0},
                    .leftArm = {60, 70, 30},
                    .rightArm = {-30, 50, 20},
                    .leftLeg = {-14, 12, 65},
                    .rightLeg = {62, 88, 40},
                    .wind = 5,
                    .mouth = 1.3F,
                    .stretch = 0.14F};

// Sets no hips, because the clips that use it turn the whole body through `tumbled`.
const Stance tucked{.height = 0.7F,
                    .chest = {34, 0, 0},
                    .head = {16, 0, 0},
                    .leftArm = {50, 20, 70},
                    .rightArm = {50, 20, 70},
                    .leftLeg = {115, 135, 40, 10},
                    .rightLeg = {115, 135, 40, 10},
                    .wind = 30,
                    .eyes = 0.5F};

const Stance spreadEagle{.height = 0.7F,
                         .chest = {-10, 0, 0},
                         .head = {-8, 0, 0},
                         .leftArm = {20, 122, 10},
                         .rightArm = {20, 122, 10},
                         .leftLeg = {8, 14, 40, 34},
                         .rightLeg = {8, 14, 40, 34},
                         .wind = 40,
                         .mouth = 1.4F};

// Replaces all three hip angles, so whatever lean the stance had is lost. The stance passed in is
// left as it was.
Stance tumbled(const Stance& stance, Vec3 hips) {
  return stance.with([&](Stance& s) { s.hips = hips; });
}

}  // namespace

Stance footfall() { return step.front(); }

// Expects the clip to stand at the right foot's landing, or something close to it, since the first
// stance added is step[1]. An even number of steps ends on that same landing, where the run loop
// begins; an odd number ends on its mirror image.
Moves& strides(Moves& clip, int steps, float seconds) {
  for (int taken = 0; taken < steps; ++taken) {
    for (std::size_t i = 1; i <= step.size(); ++i) {
      // The fourth stance of a step is already the other foot's landing, so the side flips there.
      // In step 0, i = 1 to 3 give the right foot and i = 4 the mirrored step[0]; in step 1 it is
      // the other way round.
      const bool right = (taken % 2 == 0) == (i < step.size());
      const Stance& stance = step[i % step.size()];
      clip.then(seconds / step.size(), right ? stance : stance.mirrored());
      if (i == 1) clip.sound(footstep);
    }
  }
  return clip;
}

ClipPtr run() {
  return runCycle("run", stepSeconds, footstep, [](Stance&) {});
}

ClipPtr runWithMagnet() {
  return runCycle("run with magnet", stepSeconds, footstep, [](Stance& s) {
    // The old swing is read before the assignment replaces it, so the held arm still bobs a little
    // with the run: a swing of -62 gives a spread of about 73, a swing of 68 about 83.
    s.rightArm = {.swing = 30, .spread = 78 + s.rightArm.swing * 0.08F, .bend = 40, .twist = -60};
    s.chest.y *= 0.5F;
    s.head.y *= 0.2F;
  });
}

ClipPtr bound() {
  return runCycle("bound", 0.36F, "PlayCharacterPasoShoes", [](Stance& s) {
    // Magnifies the rise and fall around the lowest stance: 0.57 becomes 0.62, while 0.71 becomes
    // about 1.12. The height is dereferenced, so each stance in `step` has to set one.
    s.height = 0.62F + (*s.height - 0.57F) * 3.6F;
    s.stretch *= 2.5F;
    for (Leg* leg : {&s.leftLeg, &s.rightLeg}) leg->swing *= 1.2F;
    for (Arm* arm : {&s.leftArm, &s.rightArm}) arm->spread += 18;
  });
}

ClipPtr sidestep() {
  const Stance hop{.height = 0.76F,
                   .hips = {10, 0, 0},
                   .chest = {8, 0, 0},
                   .head = {-12, 0, 0},
                   .leftArm = {10, 62, 55},
                   .rightArm = {-15, 62, 55},
                   .leftLeg = {5, 95, 70, 10},
                   .rightLeg = {58, 85, 30, 10},
                   .wind = 45};
  Moves clip = moves(step[2].mirrored());
  // The hop is over after 0.24 s. Four strides follow, so the legs keep running up to 1.24 s if
  // the state lasts that long, and the clip ends on the stance that opens the run.
  clip.then(0.1F, hop).then(0.14F, footfall());
  return share(strides(clip, 4, stepSeconds).once("sidestep"));
}

ClipPtr jump() {
  const Stance leap{.height = 0.74F,
                    .hips = {12, -14, 0},
                    .chest = {8, 24, 0},
                    .head = {-14, -10, 0},
                    .leftArm = {25, 122, 30},
                    .rightArm = {-20, 100, 25},
                    .leftLeg = {-20, 118, 110, 18},
                    .rightLeg = {92, 105, 20, 24},
                    .wind = 35,
                    .mouth = 1.3F};
  const Stance floating = leap.with([](Stance& s) {
    s.rightLeg = {78, 55, 0, 14};
    s.leftArm.spread = 132;
    s.rightArm.spread = 118;
    s.wind = 70;
  });
  return share(moves(step[1]).then(0.07F, launch).then(0.16F, leap).then(0.25F, floating).once("jump"));
}

ClipPtr somersault() {
  // The hip angle keeps rising through 90 and 270 to 360, one full turn. The last stance says 360
  // rather than 0, which is the same pose but would have the numbers run backwards.
  return share(moves(step[1])
                   .then(0.07F, launch)
                   .then(0.13F, tumbled(tucked, {90, 0, 0}))
                   .then(0.2F, tumbled(tucked, {270, 0, 0}))
                   .then(0.15F, tumbled(spreadEagle, {360, 0, 0}))
                   .once("somersault"));
}

ClipPtr pogoLeap() {
  const Stance rocket = spreadEagle.with([](Stance& s) {
    s.leftLeg = s.rightLeg = {0, 4, 70, 0};
    s.leftArm = {0, 14, 5};
    s.rightArm = {40, 135, 10};
    s.wind = 0;
    s.stretch = 0.16F;
  });
  // Starts squashed, shoots up stretched, then spins about the upright axis: 300 degrees in 0.45 s
  // and the last 60 in 0.25 s, so the spin slows as the limbs spread.
  return share(moves(step[1].with([](Stance& s) { s.stretch = -0.2F; }))
                   .then(0.1F, rocket)
                   .then(0.45F, tumbled(rocket, {0, 300, 0}))
                   .then(0.25F, tumbled(spreadEagle, {0, 360, 0}))
                   .once("pogo leap"));
}

ClipPtr fall() {
  const Stance paddling{.height = 0.68F,
                        .hips = {8, 0, 0},
                        .chest = {6, 6, 0},
                        .head = {2, 0, 0},
                        .leftArm = {20, 128, 24},
                        .rightArm = {-10, 108, 30},
                        .leftLeg = {8, 62, 55, 10},
                        .rightLeg = {48, 36, 10, 10},
                        .wind = 100,
                        .sway = 8,
                        .mouth = 1.4F,
                        .stretch = 0.05F};
  return share(moves(paddling).then(0.26F, paddling.mirrored()).loop("fall", 0.26F));
}

ClipPtr dive() {
  return share(moves(tumbled(tucked, {10, 0, 0})).then(0.14F, tumbled(tucked, {-35, 0, 0})).once("dive"));
}

ClipPtr slide() {
  const Stance low{.at = {0, 0, 0.25F},
                   .height = 0.2F,
                   .hips = {-66, 0, 0},
                   .chest = {10, 0, 0},
                   .head = {26, 0, 0},
                   .leftArm = {10, 92, 14},
                   .rightArm = {30, 100, 26},
                   .leftLeg = {44, 40, 0, 20},
                   .rightLeg = {30, 6, -10, 18},
                   .wind = -10,
                   .mouth = 1.3F};
  const Stance lower = low.with([](Stance& s) {
    s.hips = {-70, 6, 4};
    s.rightArm.spread = 112;
    s.sway = 12;
  });
  // Lands squashed and reaches `lower` first, which is why the swaying starts with `low`: the
  // other order would hold one stance for a beat. The dust is switched on from time 0.
  return share(moves(low.with([](Stance& s) { s.stretch = -0.14F; }))
                   .then(0.14F, lower)
                   .alternate(2, 0.16F, low, lower)
                   .once("slide")
                   .active(gear::slideDust, {{0, 1}}));
}

ClipPtr fly() {
  const Stance banked{.turn = {0, 0, 4},
                      .height = 0.85F,
                      .hips = {50, 0, 0},
                      .chest = {-8, 0, 0},
                      .head = {-30, 0, 0},
                      .leftArm = {-14, 80, 12},
                      .rightArm = {-14, 70, 16},
                      .leftLeg = {-6, 42, 120, 8},
                      .rightLeg = {4, 16, 105, 8},
                      .wind = 24,
                      .sway = 8,
                      .mouth = 1.3F};
  // The roll is set by hand after the mirroring, so it is -4 whatever mirroring makes of it. The
  // greater height lets the runner bob between 0.85 and 0.95 while swaying, once every 1.1 s.
  const Stance other = banked.mirrored().with([](Stance& s) {
    s.turn.z = -4;
    s.height = 0.95F;
  });
  return share(moves(banked).then(0.55F, other).loop("fly", 0.55F));
}

}  // namespace trevant::cast::clips
