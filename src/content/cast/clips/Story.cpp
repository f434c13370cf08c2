/*
 * Poses the runner for the scenes around the run: waiting in the menu, setting off, stumbling,
 * crashing, and what follows a crash. Clips that play one after another share a stance at the
 * join: setting off and stumbling end on the run's `footfall`, while the crashes end on `seated`,
 * from which cowering, dangling and sitting dazed begin. Places and most timings of the capture
 * scenes come from staging constants, so changing one there moves or stretches these clips as
 * well. Stances are altered as copies, which leaves the shared ones intact.
 */
#include "content/cast/Staging.h"
#include "content/cast/clips/RunnerClips.h"
#include "content/tuning.h"

namespace trevant::cast::clips {
namespace {

using namespace staging;

Stance inMenu(const Stance& stance, float yaw = runnerYaw) { return stance.placed(runnerInMenu, yaw); }

const Stance startled{.lift = 0.42F,
                      .chest = {-14, 0, 0},
                      .head = {-6, 0, 0},
                      .leftArm = {60, 118, 25},
                      .rightArm = {60, 118, 25},
                      .leftLeg = {45, 75, 30, 24},
                      .rightLeg = {45, 75, 30, 24},
                      .wind = 70,
                      .eyes = 1.3F,
                      .mouth = 1.6F,
                      .frown = true,
                      .stretch = 0.12F};

// The join between a crash and the scenes after it. A change here shows at the end of both crashes
// and at the start of `cower`, `dangle` and `sitDazed` alike, so they stay matched.
const Stance seated{.height = 0.15F,
                    .hips = {-22, 0, 0},
                    .chest = {18, 0, 5},
                    .head = {8, 0, 12},
                    .leftArm = {-32, 30, 6},
                    .rightArm = {-32, 30, 6},
                    .leftLeg = {70, 8, -65, 20},
                    .rightLeg = {70, 8, -65, 20},
                    .eyes = 0.55F,
                    .frown = true};

// Overwrites the whole head pose and takes out the chest's sideways lean, so `seated` loses its
// tilt of 12 and its lean of 5. A larger bow tips the head further forward, a negative one back.
Stance nodding(const Stance& stance, float bow) {
  return stance.with([&](Stance& s) {
    s.head = {bow, 0, 0};
    s.chest.z = 0;
  });
}

}  // namespace

ClipPtr waitInMenu() {
  const Stance standing = atEase();
  const Stance dipped = standing.with([](Stance& s) {
    s.leftLeg = s.rightLeg = {14, 26, 0, 7, 12};
    s.chest.x = 4;
    s.head = {-7, 0, -4};
  });
  // A thumb over the shoulder at the gorilla, who is safely locked up.
  const Stance glancing = standing.with([](Stance& s) {
    s.chest = {-3, 26, 0};
    s.head = {-12, 52, 0};
    s.rightArm = {80, 70, 85};
  });
  // Built on `glancing`, so the right arm stays raised with its swing and spread, while head and
  // chest turn back to the front.
  const Stance smug = glancing.with([](Stance& s) {
    s.chest.y = 8;
    s.head = {-2, -8, 8};
    s.rightArm.bend = 110;
    s.mouth = 1.3F;
  });
  const Stance waving = standing.with([](Stance& s) {
    s.leftArm = {85, 98, 55};
    s.chest.z = -6;
    s.head.z = -7;
    s.mouth = 1.3F;
  });
  const Stance waved = waving.with([](Stance& s) { s.leftArm = {85, 92, 5}; });
  // Each stance goes through `inMenu`, or the runner would leave the menu's spot for that beat.
  // Giving `glancing` and `smug` twice in a row holds each still for 0.6 s, and the loop takes
  // 0.45 s to return to `standing`.
  return share(moves(inMenu(standing))
                   .alternate(2, 0.4F, inMenu(dipped), inMenu(standing))
                   .alternate(3, 0.2F, inMenu(waving), inMenu(waved))
                   .alternate(2, 0.4F, inMenu(dipped), inMenu(standing))
                   .then(0.45F, inMenu(glancing))
                   .then(0.6F, inMenu(glancing))
                   .then(0.35F, inMenu(smug))
                   .then(0.6F, inMenu(smug))
                   .loop("wait", 0.45F));
}

ClipPtr takeFlight() {
  constexpr float setOff = 0.72F;
  constexpr float dashStep = 0.24F;
  const Stance flinching = atEase().with([](Stance& s) {
    s.leftLeg = s.rightLeg = {35, 66, 0, 8};
    s.chest = {14, 20, 0};
    s.head = {-20, 45, 0};
    s.leftArm = s.rightArm = {30, 20, 110};
    s.stretch = -0.08F;
  });
  const Stance coiled = footfall().with([](Stance& s) {
    s.height = 0.48F;
    s.hips.x = 30;
    s.rightLeg = {78, 88};
    s.eyes = 1.3F;
  });
  Moves clip = moves(inMenu(atEase()));
  // The three parts add up to `setOff`: 0.2, 0.2 and 0.32 s make 0.72 s. Over them the runner
  // turns from the menu's yaw to 0, facing along the track before the first stride. `coiled` is a
  // variation of `footfall`, the stance that `strides` expects to start from.
  clip.then(0.2F, inMenu(flinching))
      .then(0.2F, inMenu(startled, runnerYaw - 20))
      .then(setOff - 0.4F, inMenu(coiled, 0));
  // It runs on past the start of play: a clip that ended before then would be begun again.
  strides(clip, 6, dashStep);
  // The strides only move the limbs; this path carries the runner from the menu to the origin,
  // where it arrives at `startTime`. It leaves at 0.6 s, 0.12 s before the crouch is complete, so
  // the push-off already covers ground. Six strides of 0.24 s bring the clip to 2.16 s, and six
  // being even, it ends on the run's first stance.
  return share(clip.along({{0, runnerInMenu},
                           {setOff - 0.12F, runnerInMenu},
                           {1, {1.15F, 0, -11.9F}, Ease::linear},
                           {tuning::startTime, {0, 0, 0}}})
                   .once("take flight"));
}

ClipPtr stumble() {
  const Stance jolted{.height = 0.62F,
                      .hips = {-8, 25, 10},
                      .chest = {-12, 18, 12},
                      .head = {-14, 0, 14},
                      .leftArm = {40, 110, 30},
                      .rightArm = {-20, 70, 50},
                      .leftLeg = {55, 30, -10, 22},
                      .rightLeg = {5, 25},
                      .sway = 25,
                      .eyes = 0.3F,
                      .mouth = 1.4F,
                      .frown = true,
                      .stretch = -0.1F};
  // These values are set after the mirroring and so hold as written; the arms and the sway are the
  // mirrored ones of `jolted`.
  const Stance lurching = jolted.mirrored().with([](Stance& s) {
    s.hips = {32, -12, -6};
    s.chest = {16, -10, -8};
    s.head = {-26, 0, -6};
    s.leftLeg = {-10, 70, 70};
    s.rightLeg = {76, 50};
    s.eyes = 1.25F;
    s.stretch = 0;
  });
  return share(
      moves(jolted).then(0.16F, lurching).then(0.15F, lurching.mirrored()).then(0.14F, footfall()).once("stumble"));
}

namespace {

/// The runner splats against a face that far ahead, is thrown back off it and lands sitting.
ClipPtr crashAgainst(float face, const std::string& name) {
  constexpr float thrownBack = 0.6F;
  const Stance splat{.at = {0, 0, face},
                     .height = 0.78F,
                     .hips = {-8, 0, 0},
                     .head = {-22, 25, 0},
                     .leftArm = {20, 105, 10},
                     .rightArm = {20, 115, 10},
                     .leftLeg = {16, 10, 20, 30},
                     .rightLeg = {16, 10, 20, 26},
                     .wind = -10,
                     .eyes = 0.15F,
                     .mouth = 1.5F,
                     .frown = true,
                     .stretch = -0.14F};
  // Moves back by 0.6 from the face: with a face at 0.5 the runner flies to -0.1. Both places are
  // worked out from `face`, so they shift together.
  const Stance thrown = splat.with([face](Stance& s) {
    s.at = {0, 0, face - thrownBack};
    s.height = 1.05F;
    s.hips.x = -50;
    s.head = {20, 0, 0};
    s.leftLeg = s.rightLeg = {40, 20, -40, 20};
    s.stretch = 0.05F;
  });
  const Stance landed = seated.with([](Stance& s) {
    s.hips.x = -52;
    s.leftArm = s.rightArm = {10, 75, 20};
    s.stretch = -0.16F;
  });
  // The repeated `splat` holds the impact for 0.07 s before the throw. `landed` and `seated` take
  // no place from `face`, so both crashes end on the same spot, however far ahead the obstacle
  // was.
  return share(moves(splat)
                   .then(0.07F, splat)
                   .then(0.17F, thrown)
                   .then(0.17F, landed)
                   .then(0.18F, nodding(seated, 22))
                   .then(0.25F, seated)
                   .once(name));
}

}  // namespace

ClipPtr crash() { return crashAgainst(splatAt, "crash"); }
ClipPtr crashIntoDrivingBus() { return crashAgainst(splatAtDrivingBus, "crash-bus"); }

ClipPtr lieFlat() {
  const Stance flat{.height = 0.22F,
                    .hips = {-80, 0, 0},
                    .head = {4, 22, 0},
                    .leftArm = {-10, 80, 20},
                    .rightArm = {-10, 95, 20},
                    .leftLeg = {6, 10, 0, 22},
                    .rightLeg = {35, 60, 0, 16},
                    .eyes = 0.3F,
                    .frown = true};
  // Only the head moves, rolling from 22 to -22 and back in 1.8 s.
  return share(moves(flat).then(0.9F, flat.with([](Stance& s) { s.head.y = -22; })).loop("lie flat", 0.9F));
}

ClipPtr cower() {
  const Stance hiding = seated.with([](Stance& s) {
    s.at = runnerCowering;
    s.turn.y = 150;
    s.hips.x = -8;
    s.chest = {14, 0, 3};
    s.head = {2, 0, 4};
    s.leftArm = s.rightArm = {100, 62, 95};
    s.leftLeg = s.rightLeg = {112, 70, -20, 14};
    s.eyes = 0.2F;
  });
  const Stance peeking = hiding.with([](Stance& s) {
    s.head = {-22, 48, 0};
    s.chest.y = 18;
    s.eyes = 1.25F;
  });
  Moves clip = moves(seated);
  clip.then(leapSeconds, nodding(seated, -30)).then(0.25F, hiding);
  // Each round starts and ends in `hiding`: a quick tremble against its mirror image, a peek held
  // for 0.5 s, then back under cover. That lets rounds follow one another smoothly, and with no
  // rounds the clip simply ends in `hiding`.
  for (int round = 0; round < gloatRounds; ++round) {
    clip.alternate(8, 0.08F, hiding.mirrored(), hiding).then(0.3F, peeking).then(0.5F, peeking).then(0.2F, hiding);
  }
  return share(clip.once("cower"));
}

ClipPtr dangle() {
  const Stance hanging{.at = runnerHanging,
                       .turn = {0, 180, 0},
                       .height = 1.95F,
                       .hips = {0, 0, 172},
                       .head = {0, 0, -8},
                       .leftArm = {20, 125, 25},
                       .rightArm = {40, 110, 45},
                       .leftLeg = {50, 80, 30, 28},
                       .rightLeg = {0, 0, 0, -8},
                       .wind = 120,
                       .eyes = 1.25F,
                       .mouth = 1.5F,
                       .frown = true};
  // The hips swing between 172 and 186, either side of 180, so the runner stays upside down while
  // being shaken. Swapping the arms makes them flail without further angles to keep in step.
  const Stance shaken = hanging.with([](Stance& s) {
    s.height = 1.78F;
    s.hips.z = 186;
    s.head.z = 8;
    s.leftLeg = {10, 30, 30, 40};
    std::swap(s.leftArm, s.rightArm);
  });
  // The waits before the hoist are staging constants, and the shaking grows with `gloatRounds`,
  // four alternations for each: three rounds would give twelve.
  return share(moves(seated)
                   .then(leapSeconds, nodding(seated, -30))
                   .then(grabSeconds, nodding(seated, -10))
                   .then(hoistSeconds, hanging)
                   .alternate(4 * gloatRounds, beatSeconds, shaken, hanging)
                   .once("dangle"));
}

ClipPtr sitDazed() {
  // Sends the head round in a circle: to one side, forward, to the other side, back. The loop's
  // own 0.45 s closes it, 1.8 s in all.
  return share(moves(seated)
                   .then(0.45F, nodding(seated, 16))
                   .then(0.45F, seated.mirrored())
                   .then(0.45F, nodding(seated, -6))
                   .loop("sit dazed", 0.45F));
}

}  // namespace trevant::cast::clips
