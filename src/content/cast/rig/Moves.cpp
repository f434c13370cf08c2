/*
 * Collects stances with their times, and turns them into the channels of one clip when `once` or
 * `loop` is called. `bake` runs through the list once per channel by way of `track`, and leaves
 * out most channels that stay at rest. The height of the hips follows from the legs unless a
 * stance sets it, so that the lower foot meets the ground, while the feet undo the angles above
 * them to keep their soles level. Blinks are added last, to fit the clip's length.
 */
#include "content/cast/rig/Moves.h"

#include <algorithm>

namespace trevant::cast {
namespace {

constexpr float firstBlink = 1.55F;
constexpr float blinkInterval = 2.9F;
constexpr float blinkSeconds = 0.08F;
constexpr float shutEyes = 0.12F;

/// One side of the body: its limbs in a stance, and how far its bones are after the left ones.
struct Side {
  Arm Stance::*arm;
  Leg Stance::*leg;
  float sign;
  int offset;

  Bone of(Bone left) const { return static_cast<Bone>(static_cast<int>(left) + offset); }
};

constexpr Side sides[] = {{&Stance::leftArm, &Stance::leftLeg, -1, 0}, {&Stance::rightArm, &Stance::rightLeg, 1, 1}};

// Used by `reach` as well as by the clip, so the ground is worked out from the pose that plays. A
// positive turn about x takes a hanging leg backwards, hence the minus.
Vec3 thighAngles(const Leg& leg, float sign) { return {-leg.swing, leg.turnOut * sign, leg.spread * sign}; }

/// How far the lowest point of a foot is below the hips.
float reach(const Rig& rig, const Stance& stance, const Side& side) {
  const Leg& leg = stance.*side.leg;
  const Quat hips = fromEuler(stance.hips);
  const Quat thigh = hips * fromEuler(thighAngles(leg, side.sign));
  const Vec3 ankle = hips * ((rig.hip - rig.hips) * Vec3(side.sign, 1, 1)) + thigh * (rig.knee - rig.hip) +
                     thigh * fromEuler({leg.bend, 0, 0}) * (rig.ankle - rig.knee);
  const float toe = glm::radians(leg.toe);
  const float overhang = toe > 0 ? 1.5F : 0.6F;
  // Tilting the foot lowers its toe or its heel. Toes 30 degrees down give 0.87 + 1.5 * 0.5, or
  // 1.62 ankle heights; 30 degrees up gives 0.87 + 0.6 * 0.5, or 1.17, as the heel sticks out
  // less.
  return rig.ankle.y * (std::cos(toe) + overhang * std::abs(std::sin(toe))) - ankle.y;
}

Vec3 hipsPosition(const Rig& rig, const Stance& stance) {
  // The leg that reaches further down carries the figure. Upright, with straight legs, no spread
  // and level soles, this gives the rig's own hip height.
  const float standing = std::max(reach(rig, stance, sides[0]), reach(rig, stance, sides[1]));
  return {0, stance.lift + stance.height.value_or(standing), rig.hips.z};
}

/// Levels the sole. A figure that is given a height may be upside down, so its feet ignore how it has tumbled.
Vec3 footAngles(const Stance& stance, const Side& side) {
  constexpr float steepestBow = 60;
  const Leg& leg = stance.*side.leg;
  const float bow = std::abs(stance.hips.x) <= steepestBow ? stance.hips.x : 0;
  // With a bow of 10, a swing of 30 and a bend of 50, the foot gets -30, and the chain adds up to
  // 10 - 30 + 50 - 30 = 0.
  return {leg.toe + leg.swing - leg.bend - bow, 0, -leg.spread * side.sign};
}

Curve3 blinking(const Curve3& eyes, float length) {
  std::vector<Keyframe<Vec3>> keys = eyes.keys();
  // A blink must be over before the clip ends: 1.7 seconds is too short for any, while 5 seconds
  // hold two, at 1.55 and 4.45.
  for (float time = firstBlink; time + 2 * blinkSeconds < length; time += blinkInterval) {
    // Keys inside the blink make way for it. Its two edges are read from `eyes`, which is still
    // unchanged, so eyes that were half shut are so again afterwards.
    std::erase_if(keys, [&](const auto& key) { return std::abs(key.time - time) <= blinkSeconds; });
    keys.push_back({time - blinkSeconds, eyes.at(time - blinkSeconds)});
    keys.push_back({time, {1, shutEyes, 1}});
    keys.push_back({time + blinkSeconds, eyes.at(time + blinkSeconds)});
  }
  std::ranges::stable_sort(keys, {}, &Keyframe<Vec3>::time);
  return Curve3(std::move(keys));
}

bool staysAt(const Curve3& curve, Vec3 rest) {
  return std::ranges::all_of(curve.keys(), [&](const auto& key) { return key.value == rest; });
}

}  // namespace

// The list starts with a key, so `front` and `back` have one to return in the methods below.
Moves::Moves(const Rig& rig, const Stance& first) : rig_(rig), keys_{{0, first}} {}

Moves& Moves::then(float seconds, const Stance& stance) {
  keys_.push_back({keys_.back().time + seconds, stance});
  return *this;
}

Moves& Moves::alternate(int times, float seconds, const Stance& a, const Stance& b) {
  for (int i = 0; i < times; ++i) then(seconds, a).then(seconds, b);
  return *this;
}

Moves& Moves::sound(std::string message) {
  sounds_.push_back({keys_.back().time, std::move(message)});
  return *this;
}

Moves& Moves::along(Curve3 path) {
  path_ = std::move(path);
  return *this;
}

AnimationClip Moves::once(std::string name) const { return bake(std::move(name), AnimationClip::Wrap::once); }

AnimationClip Moves::loop(std::string name, float seconds) {
  // The closing key is added to this object for good, and makes the clip end in the pose it began
  // with.
  const Stance first = keys_.front().stance;
  return then(seconds, first).bake(std::move(name), AnimationClip::Wrap::loop);
}

AnimationClip Moves::bake(std::string name, AnimationClip::Wrap wrap) const {
  AnimationClip clip(std::move(name), keys_.back().time, wrap);
  const Curve3 path = path_.keys().empty() ? track([](const Stance& s) { return s.at; }) : path_;
  const Curve3 turn = track([](const Stance& s) { return s.turn; });
  const Curve3 lift = track([](const Stance& s) { return Vec3(0, s.lift, 0); });
  // A stretch of 0.2 makes the figure 1.2 times as tall, and 0.9 times as wide and deep.
  const Curve3 size = track([](const Stance& s) { return Vec3(1) + Vec3(-0.5F, 1, -0.5F) * s.stretch; });
  if (!staysAt(path, {})) clip.position(Skeleton::travel, path);
  if (!staysAt(turn, {})) clip.rotation(Skeleton::travel, turn);
  if (!staysAt(size, Vec3(1))) clip.scale(Skeleton::travel, size);
  // The hips are not below the board mount in the skeleton, so the lift is given to both: here,
  // and in `hipsPosition`.
  if (!staysAt(lift, {})) clip.position(Skeleton::boardMount, lift);

  clip.position(nameOf(Bone::hips), track([this](const Stance& s) { return hipsPosition(rig_, s); }));
  addTurn(clip, Bone::hips, [](const Stance& s) { return s.hips; });
  addTurn(clip, Bone::chest, [](const Stance& s) { return s.chest; });
  addTurn(clip, Bone::head, [](const Stance& s) { return s.head; });
  addTurn(clip, Bone::hair, [](const Stance& s) { return Vec3(s.wind * 0.6F, 0, s.sway); });
  addTurn(clip, Bone::cape, [](const Stance& s) { return Vec3(s.wind, 0, s.sway * 0.5F); });
  addTurn(clip, Bone::tail, [](const Stance& s) { return Vec3(-s.wind * 0.4F, s.sway * -2, 0); });
  addLimbs(clip);
  addFace(clip);
  for (const AnimationClip::Event& sound : sounds_) clip.event(sound.time, sound.message);
  return clip;
}

Curve3 Moves::track(const std::function<Vec3(const Stance&)>& value) const {
  std::vector<Keyframe<Vec3>> keys;
  keys.reserve(keys_.size());
  for (const Key& key : keys_) keys.push_back({key.time, value(key.stance)});
  return Curve3(std::move(keys));
}

void Moves::addTurn(AnimationClip& clip, Bone bone, const std::function<Vec3(const Stance&)>& angles) const {
  Curve3 curve = track(angles);
  if (!staysAt(curve, {})) clip.rotation(nameOf(bone), std::move(curve));
}

void Moves::addLimbs(AnimationClip& clip) const {
  for (const Side& side : sides) {
    addTurn(clip, side.of(Bone::leftArm), [&](const Stance& s) {
      const Arm& arm = s.*side.arm;
      return Vec3(-arm.swing, -arm.across * side.sign, arm.spread * side.sign);
    });
    addTurn(clip, side.of(Bone::leftForearm), [&](const Stance& s) {
      const Arm& arm = s.*side.arm;
      return Vec3(-arm.bend, -arm.twist * side.sign, 0);
    });
    addTurn(clip, side.of(Bone::leftThigh), [&](const Stance& s) { return thighAngles(s.*side.leg, side.sign); });
    addTurn(clip, side.of(Bone::leftShin), [&](const Stance& s) { return Vec3((s.*side.leg).bend, 0, 0); });
    addTurn(clip, side.of(Bone::leftFoot), [&](const Stance& s) { return footAngles(s, side); });
  }
}

void Moves::addFace(AnimationClip& clip) const {
  const Curve3 eyes = blinking(track([](const Stance& s) { return Vec3(1, s.eyes, 1); }), clip.length());
  const Curve3 mouth = track([](const Stance& s) { return Vec3(1, s.mouth, 1); });
  // A frown is the mouth rolled over by 180 degrees. The pitch is in each key because the bone's
  // rest angle has it too.
  const Curve3 mood = track([this](const Stance& s) { return Vec3(rig_.mouthPitch, 0, s.frown ? 180 : 0); });
  if (!staysAt(eyes, Vec3(1))) clip.scale(nameOf(Bone::eyes), eyes);
  if (!staysAt(mouth, Vec3(1))) clip.scale(nameOf(Bone::mouth), mouth);
  if (!staysAt(mood, {rig_.mouthPitch, 0, 0})) clip.rotation(nameOf(Bone::mouth), mood);
}

}  // namespace trevant::cast
