/*
 * Derives all the clips for riding a board from one stance per style. Small helpers sink a stance,
 * lift and turn it, raise its arms or turn it towards the shop's camera, and their results are
 * strung into the ride, jump, duck, intro, show and tricks. All styles are built together on first
 * use and kept, so the same clip pointers come back each time. The overrides then pair each surf
 * clip with its counterpart in another style.
 */
#include <array>
#include <numeric>

#include "content/cast/clips/RunnerClips.h"

namespace trevant::cast {
namespace {

using clips::moves;

// The usual height of the rider, from which the clips dip and rise: the ride bobs down to 0.14,
// and a trick crouches at 0.1.
constexpr float hover = 0.2F;

/// In the order of `RidingStyle`.
const std::array<Stance, 5> stances{{
    {.hips = {6, 62, 0},
     .chest = {6, -22, 0},
     .head = {-10, -36, -6},
     .leftArm = {10, 76, 26},
     .rightArm = {-6, 68, 36},
     .leftLeg = {36, 58, 0, 22, 16},
     .rightLeg = {36, 58, 0, 22, 16},
     .wind = 45},
    {.hips = {28, 0, 0},
     .chest = {12, 0, 0},
     .head = {-32, 0, 0},
     .leftArm = {-30, 30, 70},
     .rightArm = {-30, 30, 70},
     .leftLeg = {66, 66, 0, 5, 2},
     .rightLeg = {66, 66, 0, 5, 2},
     .wind = 35},
    {.height = 0.16F,
     .chest = {2, 0, 0},
     .head = {-4, 0, 0},
     .leftArm = {24, 42, 45},
     .rightArm = {24, 42, 45},
     .leftLeg = {80, 22, -55, 10, 18},
     .rightLeg = {80, 22, -55, 10, 18},
     .wind = 50},
    {.hips = {26, 0, 0},
     .chest = {-8, 0, 0},
     .head = {-16, 0, 0},
     .leftArm = {0, 88, 8},
     .rightArm = {0, 88, 8},
     .leftLeg = {-34, 55, 110, 6},
     .rightLeg = {34, 22, 0, -8},
     .wind = 40},
    {.hips = {0, -18, 0},
     .chest = {-6, 14, 0},
     .head = {-4, 4, 0},
     .leftArm = clips::onHip,
     .rightArm = {104, 34, 6},
     .leftLeg = {-18, 4, 0, 7},
     .rightLeg = {36, 36, 0, 7},
     .wind = 55},
}};

/// Sunk into the knees by `depth`, from 0 to 1; one who sits bows instead.
Stance sunk(const Stance& stance, float depth) {
  return stance.with([&](Stance& s) {
    // A height other than zero marks a stance as seated, so a standing one must leave it unset.
    // The seated rider bends the chest more and the head less, and keeps its legs as they are.
    s.chest.x += (s.height ? 30 : 12) * depth;
    s.head.x -= (s.height ? 18 : 30) * depth;
    if (s.height) return;
    // Blends towards fixed angles, so at depth 1 every standing style has the same legs. Surf's
    // hips at 6 reach 20 at depth 0.5.
    s.hips.x = blend(s.hips.x, 34.0F, depth);
    for (Leg* leg : {&s.leftLeg, &s.rightLeg}) {
      leg->swing = blend(leg->swing, 122.0F, depth);
      leg->bend = blend(leg->bend, 138.0F, depth);
      leg->toe *= 1 - depth;
    }
  });
}

Stance flying(const Stance& stance, float lift, Vec3 turn) {
  return stance.with([&](Stance& s) {
    // The lift replaces the stance's height above the ground, but the turn is added, so a stance
    // already turned for the shop stays so. The sway is replaced by twice the roll: 4 degrees give
    // 8.
    s.at.y = lift;
    s.turn += turn;
    s.sway = turn.z * 2;
  });
}

Stance armsUp(const Stance& stance) {
  return stance.with([](Stance& s) {
    s.leftArm = s.rightArm = {50, 112, 20};
    s.mouth = 1.4F;
  });
}

/// Turned so that a shop's camera sees the board from its side, and the rider's face.
Stance onShow(const Stance& stance) {
  constexpr float sideOn = -52;
  return stance.with([](Stance& s) {
    s.turn.y = sideOn;
    // Takes out the twist of hips and chest, so that in every style the face ends 52 - 41.6 = 10.4
    // degrees from straight ahead. For surf the head itself turns 41.6 - 62 + 22 = 1.6.
    s.head.y = -sideOn * 0.8F - s.hips.y - s.chest.y;
    s.wind = 12;
  });
}

// Leans to one side, dips through the middle, leans to the other and dips again, so a loop takes
// four times the given seconds: 1.44 for the ride and 2 for the show.
ClipPtr swaying(std::string name, const Stance& stance, float seconds) {
  return share(moves(flying(stance, hover, {0, -3, 4}))
                   .then(seconds, flying(sunk(stance, 0.12F), hover - 0.06F, {}))
                   .then(seconds, flying(stance, hover, {0, 3, -4}))
                   .then(seconds, flying(sunk(stance, 0.12F), hover - 0.06F, {}))
                   .loop(std::move(name), seconds));
}

/// Crouches, takes off, passes through `peak` and lands turned by `turn`.
ClipPtr trick(std::string name, const Stance& stance, const Stance& peak, Vec3 turn) {
  // The last two poses both keep the turn, so a full spin is not unwound after landing.
  return share(moves(flying(stance, hover, {}))
                   .then(0.22F, flying(sunk(stance, 0.5F), hover - 0.1F, {}))
                   .then(0.32F, peak)
                   .then(0.3F, flying(sunk(stance, 0.4F), hover - 0.1F, turn))
                   .then(0.3F, flying(stance, hover, turn))
                   .once(std::move(name)));
}

clips::Riding ridingIn(const Stance& stance) {
  const Stance shown = onShow(stance);
  const Stance ducked = sunk(stance, 1).with([](Stance& s) {
    constexpr float bow = 70;
    // Hips and chest together always bow 70 degrees: a standing rider's hips take 34 and the chest
    // 36, while a seated one's chest takes all of it.
    s.chest.x = bow - s.hips.x;
    s.head = {-bow * 0.6F, 0, 0};
    s.hips.y /= 4;
    s.chest.y = 0;
    s.leftArm = s.rightArm = {-25, 70, 10};
    s.stretch = -0.2F;
  });
  // The ride, jump and duck use the plain stance, the rest the one turned for the shop. The jump
  // ends in the air, without a landing pose. The intro ends in exactly the pose in which the show
  // begins, so the two join without a jerk.
  return {.ride = swaying("ride", stance, 0.36F),
          .jump = share(moves(flying(sunk(stance, 0.4F), hover, {}))
                            .then(0.1F, flying(armsUp(stance), hover, {-26, 20, 0}))
                            .then(0.22F, flying(sunk(armsUp(stance), 0.45F), hover + 0.2F, {-8, 50, -14}))
                            .once("board jump")),
          .duck = share(moves(flying(ducked, -0.04F, {0, 0, 3}))
                            .then(0.3F, flying(ducked, -0.04F, {0, 0, -3}))
                            .loop("board duck", 0.3F)),
          .intro = share(moves(flying(armsUp(shown), hover + 0.3F, {0, -70, 0}))
                             .then(0.25F, flying(sunk(shown, 0.4F), hover - 0.1F, {0, 8, 0}))
                             .then(0.3F, flying(shown, hover, {0, -3, 4}))
                             .once("board intro")),
          .show = swaying("board show", shown, 0.5F),
          .tricks = {trick("board spin", shown, flying(armsUp(shown), hover + 0.3F, {0, 180, 0}), {0, 360, 0}),
                     trick("board rear", shown, flying(armsUp(shown), hover + 0.3F, {-30, 0, 0}), {}),
                     trick("board grab", shown, flying(sunk(shown, 0.7F), hover + 0.5F, {0, 25, -26}), {})}};
}

}  // namespace

const clips::Riding& clips::riding(RidingStyle style) {
  static const std::vector<Riding> styles = [] {
    std::vector<Riding> built;
    built.reserve(stances.size());
    for (const Stance& stance : stances) built.push_back(ridingIn(stance));
    return built;
  }();
  // Throws for a value outside the enum.
  return styles.at(static_cast<std::size_t>(style));
}

std::vector<BoardController::AnimationClipOverride> ridingOverrides(RidingStyle style) {
  // Surf is what the overrides replace, so it has none of its own.
  if (style == RidingStyle::surf) return {};
  std::vector<int> everyone(static_cast<std::size_t>(eCharacterType::max));
  // Lists every character number from 0 up to, but not including, the maximum.
  std::iota(everyone.begin(), everyone.end(), 0);
  const clips::Riding& plain = clips::riding(RidingStyle::surf);
  const clips::Riding& own = clips::riding(style);

  std::vector<BoardController::AnimationClipOverride> overrides;
  using clips::Riding;
  // Member pointers pick the same clip from both styles, so a surf ride is never paired with
  // another style's jump.
  for (const auto clip : {&Riding::ride, &Riding::jump, &Riding::duck, &Riding::intro, &Riding::show}) {
    overrides.push_back({everyone, plain.*clip, own.*clip});
  }
  // Both styles come from the same builder and have three tricks each, so one index fits both;
  // with the five clips above that makes eight overrides.
  for (std::size_t i = 0; i < own.tricks.size(); ++i) overrides.push_back({everyone, plain.tricks[i], own.tricks[i]});
  return overrides;
}

}  // namespace trevant::cast
