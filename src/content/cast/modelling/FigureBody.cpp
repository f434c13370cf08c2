/*
 * Models the body below the head from three curves that give the radius of trunk, arm and leg at
 * each height. The constructor derives the curves and the rig from the same Build, so mesh and
 * joints fit each other. dress draws the basic body, and the other methods add garments that read
 * the same curves and therefore follow any girth. Heights are measured from the soles, and trunk
 * parts are flattened by depth.
 */
#include <algorithm>

#include "content/cast/modelling/Figure.h"

namespace trevant::cast {
namespace {

// Lies below thighTopY, so that the trunk and the legs overlap and no gap opens at the hips.
constexpr float seatY = 0.53F;
constexpr float beltY = 0.69F;
constexpr float neckY = 1.17F;
constexpr float shoulderTopY = 1.04F;
constexpr float wristY = 0.66F;
constexpr float thighTopY = 0.68F;
constexpr float bootY = 0.3F;
constexpr float ankleY = 0.12F;
/// The trunk's depth over its width.
constexpr float depth = 0.82F;
constexpr float cloth = 0.012F;

/// The radius of `shape` between two heights, as a profile whose ends turn in.
Points profileOf(const Curve& shape, float from, float to, Vec2 proud, float rowHeight) {
  // Points run from the bottom up, with proud.y at the foot and proud.x at the top; heights in
  // between get a blend of the two.
  const int rows = std::max(1, static_cast<int>(std::ceil((to - from) / rowHeight)));
  Points profile;
  for (int row = 0; row <= rows; ++row) {
    const float share = static_cast<float>(row) / static_cast<float>(rows);
    const float y = blend(from, to, share);
    profile.emplace_back(shape.at(y) + blend(proud.y, proud.x, share), y);
  }
  // Turns the lower edge in towards the body, so that one cannot look up between cloth and limb.
  if (proud.y > 0) profile.insert(profile.begin(), {shape.at(from) * 0.8F, from});
  // Closes the top only where it stands out at least as far as the foot, as on bands and boots.
  // Sleeves and trousers narrow upwards and stay open there, hidden by the shoulder or the trunk.
  if (proud.x >= proud.y && proud.x > 0) profile.emplace_back(shape.at(to) * 0.8F, to + proud.x * 0.5F);
  return profile;
}

}  // namespace

// Build moves only the shoulder, elbow, hip, knee and ankle sideways; every height stays the same.
// The default gives a shoulder at x 0.243 and a hip at about 0.113.
Rig runnerRig(const Build& build) {
  const float shoulder = build.chest + 0.018F * build.limbs;
  const float hip = build.waist * 0.54F;
  return {.hips = {0, 0.66F, 0},
          .chest = {0, 0.8F, 0},
          .neck = {0, 1.16F, 0},
          .eyes = Figure::headCentre + Vec3(0, -0.03F, 0),
          .mouth = Figure::headCentre,
          .mouthPitch = 30,
          .hair = Figure::headCentre + Vec3(0, 0.12F, -0.3F),
          .cape = {0, 1.1F, -0.12F},
          .tail = {0, 0.64F, -0.14F},
          .shoulder = {shoulder, 1.04F, 0},
          .elbow = {shoulder, 0.85F, 0},
          .hip = {hip, 0.61F, 0},
          .knee = {hip, 0.37F, 0},
          .ankle = {hip, ankleY, 0}};
}

// The curves' inner heights for elbow and knee, 0.85 and 0.37, match the joints in runnerRig and
// should be moved together with them.
Figure::Figure(const Build& build)
    : Sculpture(runnerRig(build)),
      build(build),
      trunkShape_{
          {seatY, 0.02F},       {0.57F, build.waist * 0.8F},  {0.66F, build.waist * 1.05F}, {0.79F, build.waist},
          {0.98F, build.chest}, {1.08F, build.chest * 0.88F}, {1.14F, build.chest * 0.52F}, {neckY, 0.05F}},
      armShape_{{wristY, 0.052F * build.limbs}, {0.85F, 0.058F * build.limbs}, {shoulderTopY, 0.068F * build.limbs}},
      legShape_{{ankleY, 0.058F * build.limbs}, {0.37F, 0.074F * build.limbs}, {0.6F, build.waist * 0.46F}} {}

void Figure::dress(const Outfit& outfit) {
  // Reaches 0.02 above the belt line, under the lower edge of the top, which starts at beltY and
  // stands out slightly.
  girdle(outfit.bottom, seatY, beltY + 0.02F, 0);
  on(Bone::hips, [&] {
    Points profile = profileOf(trunkShape_, beltY, neckY, {0, cloth * 0.5F}, 0.045F);
    model.paint(outfit.top).lathe(profile, {.scale = {1, 1, depth}}, 16);
  });
  // The neck starts inside the trunk and ends inside the head, whose lowest point is at 1.13.
  on(Bone::chest, [&] { turned(shaded(outfit.skin, 0.85F), {{0.085F, 1.1F}, {0.075F, 1.2F}}, {}, 8); });
  onArms([&] { arms(outfit); });
  onLegs([&] { legs(outfit); });
  onFeet([&] { shoes(outfit); });
}

void Figure::arms(const Outfit& outfit) {
  // Sleeves of 0 end at the shoulder and sleeves of 1 at 0.68; the default 0.3 gives 0.932. Skin
  // is drawn only below this height.
  const float cuff = blend(shoulderTopY, wristY + 0.02F, outfit.sleeves);
  limb(outfit.skin, armShape_, wristY, cuff, {});
  if (outfit.sleeves > 0) limb(outfit.sleeveColor.value_or(outfit.top), armShape_, cuff, shoulderTopY, {0.008F, 0.02F});
  const bool bare = outfit.sleeves == 0;
  model.paint(bare ? outfit.skin : outfit.sleeveColor.value_or(outfit.top));
  // The dome over the shoulder starts with the radius of the arm or sleeve beneath it, 0.008 being
  // the sleeve's own margin at the top, so the two meet without a step.
  const float joint = armShape_.at(shoulderTopY) + (bare ? 0 : 0.008F);
  model.lathe({{joint, shoulderTopY},
               {joint * 0.87F, shoulderTopY + joint * 0.5F},
               {joint * 0.5F, shoulderTopY + joint * 0.87F},
               {0, shoulderTopY + joint}},
              {}, 8);
  const Color hand = outfit.gloves.value_or(outfit.skin);
  // The square root makes hands grow more slowly than limbs: limbs of 1.44 give hands 1.2 times as
  // large.
  const float size = 0.082F * std::sqrt(build.limbs);
  ball(hand, {0, 0.605F, 0}, Vec3(0.88F, 1.08F, 1) * size);
  ball(hand, {-0.3F * size, 0.625F, 0.85F * size}, Vec3(0.4F, 0.56F, 0.42F) * size, 6);
}

void Figure::legs(const Outfit& outfit) {
  // Legs of 1 reach 0.16, or 0.28 with boots, which tucks the hem 0.02 below the boot's rim. Legs
  // of 0 still leave cloth down to 0.6.
  const float hem = blend(thighTopY - 0.08F, outfit.boots ? bootY - 0.02F : ankleY + 0.04F, outfit.legs);
  limb(outfit.socks.value_or(outfit.skin), legShape_, ankleY, hem, {});
  limb(outfit.bottom, legShape_, hem, thighTopY, {0.002F, cloth + outfit.baggy});
  if (!outfit.boots) return;
  limb(outfit.shoes, legShape_, ankleY - 0.02F, bootY, {0.034F, 0.022F});
}

void Figure::shoes(const Outfit& outfit) {
  // A profile of radius and height 1, which the scale below stretches to the width, height and
  // length of the shoe.
  const Points dome{{1, 0}, {0.97F, 0.4F}, {0.74F, 0.8F}, {0.38F, 0.97F}, {0, 1}};
  const float width = 0.098F * std::sqrt(build.limbs);
  turned(outfit.shoes, dome, {.at = {0, 0.04F, 0.055F}, .scale = {width, 0.115F, 0.17F}}, 10);
  turned(outfit.shoes, {{0.9F, 0.04F}, {0.92F, 0.12F}, {0.8F, 0.175F}, {0, 0.18F}},
         {.at = {0, 0, -0.012F}, .scale = {width, 1, width}}, 8);
  // Slightly wider and longer than the shoe above it, so that the sole shows as a rim all round.
  turned(outfit.soles, {{0, 0}, {1, 0}, {1.03F, 0.048F}, {0.8F, 0.055F}},
         {.at = {0, 0, 0.053F}, .scale = {width * 1.05F, 1, 0.18F}}, 10);
}

void Figure::limb(Color color, const Curve& shape, float from, float to, Vec2 proud) {
  // A stretch of less than 0.01, or one whose ends are reversed, draws nothing; thinner cuffs or
  // leg bands would vanish.
  if (to - from > 0.01F) model.paint(color).lathe(profileOf(shape, from, to, proud, 0.055F), {}, 8);
}

void Figure::girdle(Color color, float from, float to, float proud) {
  on(Bone::hips, [&] {
    model.paint(color).lathe(profileOf(trunkShape_, from, to, Vec2(proud), 0.045F), {.scale = {1, 1, depth}}, 16);
  });
}

void Figure::belt(Color color, Color buckle) {
  girdle(color, beltY - 0.025F, beltY + 0.04F, 0.022F);
  on(Bone::hips, [&] { block(buckle, {0.11F, 0.09F, 0.04F}, {onTrunk(0, beltY + 0.008F, 0.02F)}); });
}

void Figure::skirt(Color color, float hem, float flare, std::optional<Color> trim) {
  // Takes the width at the belt from the trunk curve, so the skirt fits any build. Its profile
  // starts inside, goes down to the hem and climbs back outside, which closes the underside.
  // Halfway down it already has 66% of its flare, which gives it a bell shape.
  const float waist = trunkShape_.at(beltY) + cloth;
  const Pose pose{.scale = {1, 1, 0.92F}};
  on(Bone::hips, [&] {
    turned(color,
           {{0.1F, 0.58F},
            {flare - 0.01F, hem},
            {flare, hem + 0.01F},
            {blend(waist, flare, 0.66F), blend(beltY, hem, 0.5F)},
            {waist + 0.01F, beltY},
            {waist * 0.85F, beltY + 0.05F}},
           pose, 16);
    if (trim)
      turned(*trim, {{flare - 0.03F, hem}, {flare + 0.014F, hem - 0.012F}, {flare - 0.004F, hem + 0.045F}}, pose, 16);
  });
}

void Figure::collar(Color color, float thickness) {
  // The ring's radius grows with its thickness, so the opening stays at 0.09, just clear of the
  // neck's 0.085.
  on(Bone::chest, [&] { ring(color, 0.09F + thickness, thickness, {.at = {0, 1.135F, 0}, .turn = {8, 0, 0}}); });
}

void Figure::cape(Color color, float hem) {
  const float width = build.chest;
  on(Bone::cape, [&] {
    // The profile climbs the outer side and comes down the inner one, giving the cloth two faces.
    // It covers the 116 degrees centred on the back, and the collar hides its upper edge.
    wrap(color,
         {{width + 0.15F, hem},
          {width + 0.17F, hem + 0.02F},
          {width + 0.07F, 0.9F},
          {width, 1.1F},
          {0.1F, 1.16F},
          {width - 0.04F, 1.08F},
          {width + 0.04F, 0.9F}},
         122, 238, {.scale = {1.1F, 1, 0.9F}});
  });
  collar(color, 0.035F);
}

void Figure::backpack(Color color, Color pocket) {
  // Measured on the trunk itself, so that the pack moves back with a stouter build.
  const float z = onTrunk(180, 0.92F).z;
  on(Bone::chest, [&] {
    block(color, {0.34F, 0.36F, 0.18F}, {{0, 0.91F, z - 0.07F}}, 0.38F);
    block(pocket, {0.24F, 0.15F, 0.08F}, {{0, 0.84F, z - 0.17F}});
    block(pocket, {0.22F, 0.025F, 0.03F}, {{0, 1, z - 0.16F}});
  });
  // A fresh Decals starts at layer 1, so the straps ask for layer 5 to lie over shirt fronts and
  // ties drawn on lower layers.
  front().paired().layer(5).stripe(color, {{0.17F, 0.78F}, {0.13F, 0.95F}, {0.15F, 1.13F}}, 0.045F);
}

void Figure::cuffs(Color color, float y, float height, float proud) {
  onArms([&] { limb(color, armShape_, y - height / 2, y + height / 2, Vec2(proud)); });
}

void Figure::legBands(Color color, float y, float height, float proud) {
  onLegs([&] { limb(color, legShape_, y - height / 2, y + height / 2, Vec2(proud)); });
}

Vec3 Figure::onTrunk(float yaw, float y, float lift) const {
  const float radius = trunkShape_.at(y);
  // Towards the neck the trunk faces more and more upwards.
  const float rise = glm::smoothstep(1.02F, 1.14F, y);
  // The lift is added after flattening, so a decal stands off equally at front and sides. The
  // upward part is 0 below 1.02, half the lift at 1.08 and all of it from 1.14.
  return heading(yaw) * Vec3(radius + lift, 0, radius * depth + lift) + axis::up * (y + lift * rise);
}

Decals Figure::trunk(float yaw) {
  // Dividing by the chest radius turns x into an angle: by default 0.17 is about 43 degrees at any
  // height, so shapes get narrower where the trunk does. The added 0.0084 clears the top's cloth.
  // The function keeps a pointer to this Figure, which must outlive the Decals.
  return {model, Bone::hips, [this, yaw](Vec2 point, float lift) {
            return onTrunk(yaw + glm::degrees(point.x / build.chest), point.y, lift + cloth * 0.7F);
          }};
}

}  // namespace trevant::cast
