/*
 * Builds the gorilla's animation clips from a small set of body poses. Each builder places poses
 * in the wagon, behind the runner or at the catch, strings them together with Moves, which works
 * in durations, and passes the result through watching to set how far the head may turn. Most
 * poses are variations made with with() or mirrored(), so editing a base pose alters several
 * clips. clips() runs all the builders once and keeps the results for the rest of the program.
 */
#include <array>

#include "content/cast/Staging.h"
#include "content/cast/gorilla/Gorilla.h"
#include "content/cast/rig/Moves.h"
#include "content/tuning.h"
#include "engine/animation/Animator.h"

namespace trevant::cast::gorilla {
namespace {

using namespace staging;

// The time for one full bound, shared equally by the four gallop poses.
constexpr float gallopSeconds = 0.5F;
constexpr Leg bowed{24, 40, 0, 12, 20};

const Stance looming{.hips = {10, 0, 0},
                     .chest = {6, 0, 0},
                     .head = {-12, 0, 0},
                     .leftArm = {16, 16, 22},
                     .rightArm = {16, 16, 22},
                     .leftLeg = bowed,
                     .rightLeg = bowed,
                     .mouth = 0.6F};

/// The right fist on the chest, the left drawn back for its turn.
const Stance thumping{.chest = {-12, -8, 0},
                      .head = {-8, 6, 0},
                      .leftArm = {40, 50, 90, 5},
                      .rightArm = {34, 22, 122, 52},
                      .leftLeg = bowed,
                      .rightLeg = bowed,
                      .mouth = 1.7F};

const Stance roaring{.chest = {-10, 0, 0},
                     .head = {-4, 0, 0},
                     .leftArm = {85, 88, 72},
                     .rightArm = {85, 88, 72},
                     .leftLeg = bowed,
                     .rightLeg = bowed,
                     .mouth = 2,
                     .stretch = 0.03F};

const Stance squatting{.hips = {36, 0, 0},
                       .chest = {10, 0, 0},
                       .head = {-38, 0, 0},
                       .leftArm = {52, 22, 42},
                       .rightArm = {52, 22, 42},
                       .leftLeg = {84, 92, 0, 14, 20},
                       .rightLeg = {84, 92, 0, 14, 20},
                       .stretch = -0.08F};

const Stance leaping{.height = 1,
                     .hips = {22, 0, 0},
                     .chest = {-6, 0, 0},
                     .head = {-14, 0, 0},
                     .leftArm = {75, 112, 40},
                     .rightArm = {75, 112, 40},
                     .leftLeg = {62, 95, 50, 22},
                     .rightLeg = {40, 85, 60, 22},
                     .mouth = 1.8F,
                     .stretch = 0.05F};

/// One bound on all fours: the knuckles land, the feet swing through, land, and throw it forward.
const std::array<Stance, 4> gallop{{
    {.height = 1.02F,
     .hips = {56, 0, 4},
     .chest = {8, 6, 0},
     .head = {-54, -6, 0},
     .leftArm = {76, 12, 14},
     .rightArm = {92, 12, 20},
     .leftLeg = {6, 62, 95, 8},
     .rightLeg = {18, 74, 90, 8}},
    {.height = 0.98F,
     .hips = {44, 0, -3},
     .chest = {20, -4, 0},
     .head = {-52, 4, 0},
     .leftArm = {26, 18, 22},
     .rightArm = {42, 18, 26},
     .leftLeg = {88, 100, 30, 10},
     .rightLeg = {98, 84, 10, 10}},
    {.height = 0.76F,
     .hips = {38, 0, -4},
     .chest = {12, -6, 0},
     .head = {-42, 6, 0},
     .leftArm = {14, 30, 75},
     .rightArm = {2, 30, 60},
     .leftLeg = {78, 62, 0, 12},
     .rightLeg = {66, 70, 0, 12},
     .mouth = 1.4F,
     .stretch = -0.04F},
    {.height = 1.1F,
     .hips = {44, 0, 2},
     .chest = {-4, 4, 0},
     .head = {-34, -4, 0},
     .leftArm = {112, 26, 42},
     .rightArm = {96, 30, 62},
     .leftLeg = {4, 14, 60, 8},
     .rightLeg = {-4, 20, 70, 8},
     .mouth = 1.6F,
     .stretch = 0.04F},
}};

// The default yaw is the resting one in the wagon; burstOut passes its own angles as the gorilla
// turns towards the track.
Stance caged(const Stance& stance, float yaw = gorillaYaw) { return stance.placed(gorillaInWagon, yaw); }
Stance chasing(const Stance& stance) { return stance.placed(gorillaChasing, 0); }
Stance catching(const Stance& stance) { return stance.placed(gorillaCatching, 180); }

/// The gorilla's eyes follow the runner's root, which only makes sense where the runner is at its root and ahead.
ClipPtr watching(AnimationClip clip, float degrees) {
  // The limit is a property keyed once at time 0, so it is set by the clip itself and no caller
  // has to reset it when the state changes. The galloping and jump clips pass 20 degrees; the
  // others pass 0, which keeps the head on the pose.
  const auto limit = [](Object& guard, float value) { guard.get<Animator>()->lookAtLimit = value; };
  return share(std::move(clip.property("", limit, {{0, degrees}})));
}

// alternate(n, s, a, b) makes n round trips, so it lasts 2 * n * s: the opening glare takes 1.8 s
// and the three thumping rounds 1.02 s. With the 0.5 s handed to loop for the way back to looming,
// one cycle is about 6.3 s.
ClipPtr waitInCage() {
  const Stance gripping = looming.with([](Stance& s) { s.leftArm = s.rightArm = {34, 14, 92}; });
  // Both arms are equal here, so the mirrored rattle differs only in the lean of the chest and the
  // tilt of the head.
  const Stance rattling = gripping.with([](Stance& s) {
    s.chest = {14, 0, 4};
    s.head = {-20, 0, -8};
    s.leftArm = s.rightArm = {28, 16, 108};
    s.mouth = 1.6F;
  });
  const Stance glaring = looming.with([](Stance& s) {
    s.chest = {10, -8, 0};
    s.head = {-6, -16, 6};
    s.eyes = 0.65F;
  });
  return watching(Moves(rig, caged(looming))
                      .alternate(1, 0.9F, caged(glaring), caged(looming))
                      .then(0.35F, caged(gripping))
                      .alternate(2, 0.13F, caged(rattling), caged(gripping))
                      .alternate(2, 0.13F, caged(rattling.mirrored()), caged(gripping))
                      .alternate(1, 0.8F, caged(glaring), caged(looming))
                      .alternate(3, 0.17F, caged(thumping), caged(thumping.mirrored()))
                      .loop("espera", 0.5F),
                  0);
}

// Opens on the same placed pose as the cage loop and ends on gallop[0], the pose at which the
// galloping clips begin, so the handovers at both ends match.
ClipPtr burstOut() {
  constexpr float thump = 0.1F;
  constexpr float landing = 1.05F;
  Moves clip(rig, caged(looming));
  clip.sound("PlayGolpePechoIntro").alternate(2, thump, caged(thumping), caged(thumping.mirrored()));
  // Two thumping rounds take 4 * thump = 0.4 s. Taking that and the 0.07 s push away from breakOut
  // makes the push-off pose fall exactly on breakOut. breakOut must therefore stay above 0.47 s,
  // and below landing - 0.2 = 0.85 s, or a step gets a negative duration.
  clip.then(breakOut - 4 * thump - 0.07F, caged(squatting, 20)).then(0.07F, caged(gallop[3], 0));
  clip.then(0.2F, caged(leaping, 8)).then(landing - breakOut - 0.2F, caged(squatting, 14));
  // Starting at 3 and ending at 12 gives ten steps of 0.1 s through poses 3, 0, 1, 2, 3, 0, 1, 2,
  // 3, 0. The first five keep the yaw of 14 degrees from the landing, and from i = 8 on the
  // gorilla faces straight ahead.
  for (std::size_t i = 3; i <= 3 * gallop.size(); ++i) {
    clip.then(0.1F, caged(gallop[i % gallop.size()], i < 2 * gallop.size() ? 14 : 0));
  }
  // The path is keyed by clock time while the poses above are chained by duration, so the two have
  // to be changed together: breakOut + 0.2 is when the leaping pose is reached, and landing is
  // when the squat is. The last key brings it to gorillaChasing, where the chase clips are placed.
  clip.along({{0, gorillaInWagon},
              {breakOut - 0.1F, gorillaInWagon},
              {breakOut + 0.2F, {wagon.x, 1.1F, -12.7F}},
              {landing, {wagon.x + 0.3F, 0, -11.2F}},
              {1.25F, {wagon.x + 1, 0, -10.3F}, Ease::linear},
              {tuning::startTime, gorillaChasing}});
  return watching(clip.once("arranca"), 0);
}

// Three steps of 0.5 / 4 = 0.125 s, plus the same interval for the return to gallop[0], fill the
// half second evenly. The same motion is built under several names because the guard's states are
// told apart by clip name.
ClipPtr galloping(std::string name) {
  constexpr float between = gallopSeconds / gallop.size();
  Moves clip(rig, chasing(gallop[0]));
  for (std::size_t i = 1; i < gallop.size(); ++i) clip.then(between, chasing(gallop[i]));
  return watching(clip.loop(std::move(name), between), 20);
}

// Starts from the push-off pose of the gallop and lasts 0.55 s. The legs change sides between the
// two airborne poses because reaching is made from the mirrored leap, with both arms then
// replaced.
ClipPtr jump() {
  const Stance reaching = leaping.mirrored().with([](Stance& s) { s.leftArm = s.rightArm = {95, 50, 30}; });
  return watching(
      Moves(rig, chasing(gallop[3])).then(0.2F, chasing(leaping)).then(0.35F, chasing(reaching)).once("salta"), 20);
}

// Swapping the flat pose with its mirror image every 0.2 s makes the body rock and the legs paddle
// while it stays down.
ClipPtr bellyFlop() {
  const Stance flat{.height = 0.55F,
                    .hips = {82, 0, 5},
                    .head = {-62, 0, 0},
                    .leftArm = {150, 30, 20},
                    .rightArm = {150, 30, 20},
                    .leftLeg = {0, 50, 40, 18},
                    .rightLeg = {0, 20, 40, 18},
                    .mouth = 1.6F};
  return watching(Moves(rig, chasing(flat)).then(0.2F, chasing(flat.mirrored())).loop("agacha", 0.2F), 0);
}

/// Through `apex` and down at `landing`, turned by `yaw`.
Moves leap(Vec3 apex, Vec3 landing, float yaw) {
  // Crouches at the chasing position, spends 55% of leapSeconds rising to the apex and 45% coming
  // down. Half of the yaw is reached at the apex, so a turn of 180 degrees is at 90 there. The
  // unfinished Moves is returned so that the caller can add what follows the landing.
  Moves clip(rig, chasing(squatting));
  clip.then(leapSeconds * 0.55F, leaping.placed(apex, yaw / 2));
  clip.then(leapSeconds * 0.45F, squatting.placed(landing, yaw));
  return clip;
}

/// Over the runner and down at `landing`, turned by `yaw`.
Moves leapOver(Vec3 landing, float yaw) {
  // The apex lies 55% of the way to the landing, matching the share of time spent rising, so the
  // forward travel keeps an even pace; the 1.7 is added on top of that point's height.
  return leap(blend(gorillaChasing, landing, 0.55F) + axis::up * 1.7F, landing, yaw);
}

// Leaps past the runner without turning and then pushes from a fixed footing just short of
// busStopZ.
ClipPtr holdBus() {
  constexpr Vec3 footing{0, 0, busStopZ - 1.85F};
  const Stance shoving{.hips = {24, 0, 0},
                       .chest = {4, 0, 3},
                       .head = {-10, 0, 0},
                       .leftArm = {118, 12, 18},
                       .rightArm = {112, 12, 28},
                       .leftLeg = {-8, 12, 20, 18},
                       .rightLeg = {66, 56, 0, 18},
                       .eyes = 0.4F};
  // Only the arms, chest and head change sides. mirrored() would swap the legs too, and the
  // planted feet would slide at each shove.
  const Stance straining = shoving.with([](Stance& s) {
    s.chest.z = -3;
    s.head.y = 14;
    std::swap(s.leftArm, s.rightArm);
  });
  Moves clip = leap(gorillaPassingRunner, footing, 0);
  // Six round trips of 0.36 s for each gloat round, or 2.16 s a round.
  clip.alternate(6 * gloatRounds, 0.18F, shoving.placed(footing, 0), straining.placed(footing, 0));
  return watching(clip.once("pierde-bus"), 0);
}

ClipPtr gloat() {
  Moves clip = leapOver(gorillaCatching, 180);
  clip.then(0.2F, catching(thumping.mirrored())).sound("PlayGolpePechoAtrapa");
  for (int round = 0; round < gloatRounds; ++round) {
    clip.alternate(3, beatSeconds / 2, catching(thumping), catching(thumping.mirrored()));
    // The second roaring step has the same pose as the first, which holds the roar for half a
    // second.
    clip.then(0.3F, catching(roaring)).then(0.5F, catching(roaring)).then(0.55F, catching(looming));
  }
  return watching(clip.once("atrapa"), 0);
}

// Only the left arm reaches out in the grab and stays raised afterwards, while the right arm is
// free to beat the chest.
ClipPtr hoist() {
  const Stance grabbing = squatting.with([](Stance& s) { s.leftArm = {88, 0, 10, 25}; });
  const Stance holding = looming.with([](Stance& s) {
    s.hips = {};
    s.chest = {-4, 0, -8};
    s.head = {4, -28, 4};
    s.leftArm = {88, 16, 18, -30};
    s.rightArm = {34, 22, 122, 52};
    s.mouth = 1.6F;
  });
  // The right arm moves between the two arm poses of thumping, fist on the chest and drawn back,
  // while the raised left arm dips from 88 to 82 degrees in the same rhythm.
  const Stance shaking = holding.with([](Stance& s) {
    s.leftArm.swing -= 6;
    s.rightArm = {40, 50, 90, 5};
    s.mouth = 1;
  });
  Moves clip = leapOver(gorillaCatching, 180);
  clip.then(grabSeconds, catching(grabbing)).then(hoistSeconds, catching(holding)).sound("PlayGolpePechoAtrapa");
  clip.alternate(4 * gloatRounds, beatSeconds, catching(shaking), catching(holding));
  return watching(clip.once("atrapa2"), 0);
}

}  // namespace

// The static is built on the first call and later calls return the same object, so references to
// it stay valid. Clip names must stay distinct, since the guard's Animator is asked by name which
// clip is current.
const Clips& clips() {
  static const Clips all{.named = {.waitAnimation = waitInCage(),
                                   .InitGameAnimation = burstOut(),
                                   .loseAnimation = galloping("pierde"),
                                   .loseBusMovil = holdBus(),
                                   .runAnimation = galloping("corre"),
                                   .jumpAnimation = jump(),
                                   .crouchAnimation = bellyFlop(),
                                   .turnAnimation = galloping("gira"),
                                   .atrapaAnimation = gloat()},
                         .secondCatch = hoist()};
  return all;
}

}  // namespace trevant::cast::gorilla
