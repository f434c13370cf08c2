#pragma once

#include "content/cast/Riding.h"
#include "content/cast/rig/Moves.h"
#include "engine/animation/AnimatorController.h"

namespace trevant::cast {

/// How a runner stands about in the store.
enum class Temper { easy, proud, bouncy };

/// The state machine of every runner, with the idle of that temper.
ControllerPtr runnerController(Temper temper);

namespace clips {

inline constexpr int idleVariants = 4;
inline constexpr Arm onHip{.swing = -10, .spread = 52, .bend = 92, .twist = 74};

Moves moves(const Stance& first);

// Running.cpp
/// Adds `steps` steps of a run, beginning with the right foot's.
Moves& strides(Moves& clip, int steps, float stepSeconds);
/// The moment at which the right foot lands.
Stance footfall();
ClipPtr run();
ClipPtr runWithMagnet();
ClipPtr bound();
ClipPtr sidestep();
ClipPtr jump();
ClipPtr somersault();
ClipPtr pogoLeap();
ClipPtr fall();
ClipPtr dive();
ClipPtr slide();
ClipPtr fly();

// Story.cpp
ClipPtr waitInMenu();
ClipPtr takeFlight();
ClipPtr stumble();
ClipPtr crash();
ClipPtr crashIntoDrivingBus();
ClipPtr lieFlat();
ClipPtr cower();
ClipPtr dangle();
ClipPtr sitDazed();

// Posing.cpp
Stance atEase();
ClipPtr idle(Temper temper);
ClipPtr idleVariant(int variant);
ClipPtr cheer();

// Riding.cpp
/// The clips of one style, which have the same names in every style.
struct Riding {
  ClipPtr ride;
  ClipPtr jump;
  ClipPtr duck;
  ClipPtr intro;
  ClipPtr show;
  std::vector<ClipPtr> tricks;
};
const Riding& riding(RidingStyle style);

}  // namespace clips
}  // namespace trevant::cast
