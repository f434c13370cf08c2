/*
 * Gives the camera what it needs to move between a run and a bonus stage: a cloud of smoke that
 * hides the change of place, and a flight over the China stage. Both are animations whose clips
 * carry named events, and these tell the components when to move the character, end the smoke or
 * hand the camera back. addTransition() puts the parts together and links them in a
 * CameraBonusStage. It needs a camera that already has its ClipPlayer and CameraFollow.
 */
#include <initializer_list>

#include "content/bonus/Bonus.h"
#include "content/tuning.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/bonus/CameraBonusStage.h"
#include "game/run/bonus/StageControls.h"
#include "game/run/chase/CameraFollow.h"

namespace trevant::bonus {
namespace {

constexpr int puffColumns = 3;
constexpr int puffRows = 5;
constexpr int puffCount = puffColumns * puffRows;
constexpr float puffSpacing = 0.34F;
constexpr float puffSize = 0.78F;

/// The picture is hidden from `closed` to `opening`, and clear again at `end`.
struct SmokeTiming {
  float closed;
  float opening;
  float end;
};

// Covered for 0.2 s, which must include the moment at which smokeController() changes the
// position.
constexpr SmokeTiming entering{0.42F, 0.62F, 1.1F};
/// The character is back in the run less than 0.2 s after the stage's end.
constexpr SmokeTiming leaving{0.15F, 0.36F, 0.8F};

std::string puffName(int puff) { return "Puff" + std::to_string(puff); }

Vec2 puffPlace(int puff) {
  // Integer division centres the grid: columns run from -1 to 1 and rows from -2 to 2. Puff 0 is
  // at the bottom left.
  const Vec2 cell(puff % puffColumns - puffColumns / 2, puff / puffColumns - puffRows / 2);
  // Every other row is shifted the other way, so the puffs overlap like bricks and leave no
  // straight seams.
  return puffSpacing * (cell + Vec2(puff / puffColumns % 2 == 0 ? 0.2F : -0.2F, 0));
}

/// The smoke billows up from below, and clears from the middle outwards.
AnimationClip smokeClip(std::string name, SmokeTiming timing) {
  AnimationClip clip(std::move(name), timing.end);
  for (int puff = 0; puff < puffCount; ++puff) {
    // The start is staggered over half the closing time. On entering, the last puff starts at
    // 0.196 and is full at 0.406, just before `closed` at 0.42.
    const float rises = 0.5F * timing.closed * static_cast<float>(puff) / puffCount;
    // The farthest puff is about 0.79 from the middle, so it begins to clear after 40 percent of
    // the opening time and is gone after 95. A larger grid or spacing could push it past the
    // clip's end.
    const float clears = blend(timing.opening, timing.end, 0.5F * glm::length(puffPlace(puff)));
    const float gone = clears + 0.55F * (timing.end - timing.opening);
    clip.scale(puffName(puff), {{rises, Vec3(0), Ease::out},
                                {rises + 0.5F * timing.closed, Vec3(1), Ease::linear},
                                {clears, Vec3(1.1F), Ease::in},
                                {gone, Vec3(0)}});
    // Neighbours turn in opposite directions, 60 degrees in all.
    const float turn = puff % 2 == 0 ? 30 : -30;
    clip.rotation(puffName(puff), {{0, {0, 0, -turn}, Ease::linear}, {timing.end, {0, 0, turn}}});
  }
  return clip;
}

ControllerPtr controllerOf(std::string name, std::initializer_list<AnimationClip> clips) {
  // The first state has no clip; the others are named after their clips, so a clip's name is also
  // the name by which to play it.
  AnimatorController controller{.name = std::move(name), .states = {{"Rest"}}};
  for (const AnimationClip& clip : clips) controller.states.push_back({clip.name(), share(clip)});
  return share(std::move(controller));
}

ControllerPtr smokeController() {
  // Falls at 0.46, when the smoke has closed and not yet begun to open at 0.62. The tutorial clip
  // ends by calling for the camera flight, where the other two switch the smoke off.
  constexpr float hidden = entering.closed + 0.04F;
  static const ControllerPtr controller =
      controllerOf("Smoke", {smokeClip("ShowSmokeBonusNormal", entering)
                                 .event(hidden, "changePositionNoTutorial")
                                 .event(entering.end, "deActivate"),
                             smokeClip("ShowSmokeBonusTutorial", entering)
                                 .event(hidden, "changePositionTutorial")
                                 .event(entering.end, "alertPlayAnimationCamera"),
                             smokeClip("ShowSmokeBonusFinish", leaving).event(leaving.end, "deActivate")});
  return controller;
}

/// Lingers on the chest, then flies back over the whole stage to the waiting character.
ControllerPtr flyOverController() {
  constexpr float linger = 0.9F;
  constexpr float length = 6;
  constexpr Vec3 start = ChinaBonusControl::flyOverStart;
  // Ends exactly at the follow camera's offset from the entrance, above and behind the character,
  // so that enabling it causes no jump.
  constexpr Vec3 arrival = ChinaBonusControl::entrance + Vec3(0, tuning::camera::height, -tuning::camera::distance);
  static const ControllerPtr controller = controllerOf(
      "BonusCamera", {AnimationClip("ShowBonusStage", length)
                          .position("", {{linger, start, Ease::inOut}, {length, arrival}})
                          .rotation("", {{linger, {10, 0, 0}}, {length / 2, {20, 0, 0}}, {length, {14, 0, 0}}})
                          .event(length, "StartTime")
                          .event(length, "enableCameraFollow")});
  return controller;
}

EffectCameraSmoke& addSmoke(Object& camera) {
  // Hangs one unit in front of the camera and starts inactive.
  Object& smoke = camera.child("Smoke", axis::forward).setActive(false);
  for (int puff = 0; puff < puffCount; ++puff) {
    // The children must bear the names from puffName(), since the clips address them that way.
    // They start at scale 0, as the clips do.
    auto& sprite = smoke.child(puffName(puff), {puffPlace(puff), 0})
                       .setLocalScale(0)
                       .add<SpriteRenderer>(loadSprite("effects/puff.svg"));
    sprite.size = Vec2(puffSize);
    // Lower puffs are drawn over higher ones: puff 0 gets 15, the last gets 1.
    sprite.sortingOrder = puffCount - puff;
  }
  // Keeps the smoke moving at its own pace even when the game's time is slowed or stopped.
  smoke.add<Animator>(smokeController()).unscaledTime = true;
  return smoke.add<EffectCameraSmoke>();
}

}  // namespace

void addTransition(Object& camera) {
  auto& flight = camera.add<Animator>(flyOverController());
  flight.unscaledTime = true;
  // An enabled flight could move the camera during a normal run, so it stays off until a stage
  // needs it.
  flight.setEnabled(false);

  auto& transition = camera.add<CameraBonusStage>();
  transition.setEnabled(false);
  transition.effectCameraSmoke = addSmoke(camera);
  transition.animator = flight;
  transition.animation = camera.get<ClipPlayer>();
  transition.cameraFollow = camera.get<CameraFollow>();
}

}  // namespace trevant::bonus
