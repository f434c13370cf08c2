/*
 * Builds the state machine that picks the clip a runner plays, and variants of it that swap in
 * another idle clip. The machine is assembled once, on first use: story scenes, running and poses
 * are appended in turn to the same controller. Conditions on named parameters, together with how
 * far a clip has played, decide each change of state. States and transitions are tied by name
 * strings alone, so renaming a state means renaming it in each transition that mentions it.
 */
#include <fmt/core.h>

#include "content/cast/clips/RunnerClips.h"
#include "content/cast/modelling/Figure.h"
#include "engine/core/BuiltOnce.h"

namespace trevant::cast {
namespace {

using Conditions = std::vector<Condition>;

/// A state of the run, and the parameters that call for it. No two of them hold at once.
struct Motion {
  AnimatorState state;
  Conditions when;
  float fadeSeconds;
};

// The left list is taken by value, so shared lists such as `level` stay unchanged while longer
// ones grow out of them. Correr ends up with eight conditions: four from `level`, then isBoard,
// turn, isBoots and magnet.
Conditions operator+(Conditions first, const Conditions& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A ladder of exclusions keeps the states apart: isJump comes first, then isCrouching,
// isFallingCrouch and isFalling, and each rung demands 0 of those above it. With isJump and
// isCrouching both 1, only a jumping state fits. A new state must split an existing case the same
// way, or two would hold at once.
std::vector<Motion> motions() {
  const clips::Riding& riding = clips::riding(RidingStyle::surf);
  const Conditions onFoot{{"isBoard", 0}};
  const Conditions onBoard{{"isBoard", 1}};
  const Conditions jumping{{"isJump", 1}, {"isPogo", 0}};
  const Conditions crouching{{"isJump", 0}, {"isCrouching", 1}};
  const Conditions diving{{"isJump", 0}, {"isCrouching", 0}, {"isFallingCrouch", 1}};
  const Conditions upright{{"isJump", 0}, {"isCrouching", 0}, {"isFallingCrouch", 0}};
  const Conditions falling = upright + Conditions{{"isFalling", 1}};
  const Conditions level = upright + Conditions{{"isFalling", 0}};
  const Conditions straight = level + onFoot + Conditions{{"turn", 0}};
  return {
      {{"Correr", clips::run()}, straight + Conditions{{"isBoots", 0}, {"magnet", 0}}, 0.1F},
      {{"RunWithMagnet", clips::runWithMagnet()}, straight + Conditions{{"isBoots", 0}, {"magnet", 1}}, 0.12F},
      {{"Bound", clips::bound()}, straight + Conditions{{"isBoots", 1}}, 0.1F},
      {{"Sidestep", clips::sidestep()}, level + onFoot + Conditions{{"turn", 1}}, 0.07F},
      {{"Jump", clips::jump()}, jumping + onFoot + Conditions{{"isBoots", 0}}, 0.05F},
      {{"Somersault", clips::somersault()}, jumping + onFoot + Conditions{{"isBoots", 1}}, 0.05F},
      {{"PogoLeap", clips::pogoLeap()}, {{"isJump", 1}, {"isPogo", 1}}, 0.06F},
      {{"Fall", clips::fall()}, falling + onFoot, 0.22F},
      {{"Dive", clips::dive()}, diving + onFoot, 0.06F},
      {{"Slide", clips::slide()}, crouching + onFoot, 0.07F},
      {{"Ride", riding.ride}, level + onBoard, 0.14F},
      {{"BoardJump", riding.jump}, jumping + onBoard, 0.06F},
      {{"BoardFall", riding.ride}, falling + onBoard, 0.3F},
      {{"BoardDive", riding.duck}, diving + onBoard, 0.07F},
      {{"BoardDuck", riding.duck}, crouching + onBoard, 0.07F},
  };
}

void addRun(AnimatorController& machine) {
  const std::vector<Motion> all = motions();
  machine.states.push_back({"JetPack", clips::fly(), 1, 0.3F});
  machine.states.push_back({"Choca", clips::stumble(), 1, 0.05F});
  for (const Motion& to : all) {
    machine.states.push_back(to.state);
    for (const Motion& from : all) {
      // Links each of the 15 motions to the 14 others, 210 transitions in all. Comparing addresses
      // works because both loops walk the same vector.
      if (&from != &to) machine.transitions.push_back({from.state.name, to.state.name, to.when, to.fadeSeconds});
    }
    machine.transitions.push_back({"JetPack", to.state.name, to.when + Conditions{{"isJet", 0}}, 0.3F});
    // The last number is the share of the clip that has to play first, like `laps` in addPose. The
    // stumble lasts 0.45 s, so it hands over after about 0.38 s, already on its way to the run's
    // first stance.
    machine.transitions.push_back({"Choca", to.state.name, to.when, 0.12F, 0.85F});
    machine.transitions.push_back({"Arranca_personaje", to.state.name, to.when + Conditions{{"isRun"}}, 0.08F, 1.0F});
  }
  // A swipe cuts a stumble, or the last steps of the opening, short.
  for (const char* from : {"Choca", "Arranca_personaje"}) {
    machine.transitions.push_back({from, "Jump", {{"isJump"}}, 0.06F});
    machine.transitions.push_back({from, "Slide", {{"isCrouching"}}, 0.06F});
  }
}

void addStory(AnimatorController& machine) {
  machine.states.insert(machine.states.end(), {{"Espera", clips::waitInMenu()},
                                               {"Arranca_personaje", clips::takeFlight(), 1, 0.12F},
                                               {"initChocar", clips::crash(), 1, 0.04F},
                                               {"initChocarBus", clips::crashIntoDrivingBus(), 1, 0.04F},
                                               {"Flattened", clips::lieFlat()},
                                               {"atrapa-personaje", clips::cower(), 1, 0.2F},
                                               {"atrapa-personaje2", clips::dangle(), 1, 0.2F},
                                               {"lose_game", clips::sitDazed()}});
  // A crash lasts 0.84 s, so 0.55 of it is about 0.46 s, just after the runner has landed at 0.41
  // s.
  for (const char* crash : {"initChocar", "initChocarBus"})
    machine.transitions.push_back({crash, "Flattened", {{"isAtrapar", 0}}, 0.25F, 0.55F});
}

/// A pose that now and then gives way to the variant that "intAnimation" names.
void addPose(AnimatorController& machine, const AnimatorState& pose, const std::vector<ClipPtr>& variants, float laps) {
  constexpr float fadeSeconds = 0.25F;
  machine.states.push_back(pose);
  for (int i = 0; const ClipPtr& variant : variants) {
    const std::string name = fmt::format("{} variant {}", pose.name, i);
    machine.states.push_back({name, variant});
    // The name above used the same i before it goes up here, so "idle 1 variant 0" answers to
    // intAnimation 0. The way back has no condition and just waits for the variant to play through
    // once.
    machine.transitions.push_back({pose.name, name, {{"intAnimation", i++}}, fadeSeconds, laps});
    machine.transitions.push_back({name, pose.name, {}, fadeSeconds, 1.0F});
  }
}

void addPoses(AnimatorController& machine) {
  std::vector<ClipPtr> variants;
  variants.reserve(clips::idleVariants);
  for (int i = 0; i < clips::idleVariants; ++i) variants.push_back(clips::idleVariant(i));
  addPose(machine, {"idle 1", clips::idle(Temper::easy)}, variants, 1.5F);
  addPose(machine, {"Record_base", clips::cheer()}, variants, 3);

  const clips::Riding& riding = clips::riding(RidingStyle::surf);
  addPose(machine, {"ShowBoard", riding.show}, riding.tricks, 2);
  machine.states.push_back({"intro_board", riding.intro});
  machine.transitions.push_back({"intro_board", "ShowBoard", {}, 0.1F, 1.0F});
  // The menu's pose is far from the root, so nothing fades out of it.
  machine.transitions.push_back({"Espera", "intro_board", {{"isMostrar"}}, 0});
  machine.transitions.push_back({"Espera", "idle 1", {{"isIdle"}}, 0});
  machine.transitions.push_back({"Espera", "Correr", {{"isReady"}, {"isRun"}}, 0});
}

ControllerPtr sharedMachine() {
  static const ControllerPtr controller = [] {
    AnimatorController machine{.name = "Runner"};
    addStory(machine);
    addRun(machine);
    addPoses(machine);
    return share(std::move(machine));
  }();
  return controller;
}

}  // namespace

Moves clips::moves(const Stance& first) { return {runnerRig(), first}; }

ControllerPtr runnerController(Temper temper) {
  if (temper == Temper::easy) return sharedMachine();
  const std::string name = temper == Temper::proud ? "ProudRunner" : "BouncyRunner";
  return builtOnce(name, [&] {
    const ClipPtr idle = clips::idle(temper);
    // Only the idle clip differs; states and transitions come from the shared base. The override
    // is filed under the replacement clip's own name, not under the state name "idle 1".
    return share(AnimatorController{.name = name, .base = sharedMachine(), .overrides = {{idle->name(), idle}}});
  });
}

}  // namespace trevant::cast
