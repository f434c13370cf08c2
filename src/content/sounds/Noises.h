#pragma once

#include "content/sounds/Dsp.h"

/// The sounds of things, of which effects are put together.
namespace trevant::sounds {

/// A frequency that moves within some time.
struct Sweep {
  float from;
  float to;
  float seconds;

  float at(float time) const { return glide(from, to, rise(time, seconds)); }
  /// Swells and sinks again.
  float arch(float time) const { return std::sin(turn / 2 * rise(time, seconds)); }
};

/// Rushing air.
Samples whoosh(Sweep sweep);
/// A slide whistle.
Samples slide(Sweep sweep);
/// A coil that is let go.
Samples spring(Sweep sweep);
/// Something electric that powers up.
Samples hum(Sweep sweep);
/// A muted horn that sags.
Samples wah(Sweep sweep);
/// A big ape's throat.
Samples growl(Sweep sweep);
/// A dull blow, with as much `grit` as there is dirt in it.
Samples thud(float frequency, float ring, float grit);
/// A struck iron bar.
Samples clang(float frequency);
Samples blast(float ring);
Samples rocket(float seconds);

}  // namespace trevant::sounds
