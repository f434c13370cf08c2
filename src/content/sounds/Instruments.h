#pragma once

#include "content/sounds/Dsp.h"

namespace trevant::sounds {

struct Note {
  float frequency = 220;
  /// How long the key is down; the sound may ring on.
  float held = 0.1F;
};

using Instrument = Samples (*)(Note note);

Samples marimba(Note note);
Samples bell(Note note);
/// Plucked strings: a soft one and a bright one.
Samples guitar(Note note);
Samples zither(Note note);
Samples piano(Note note);
Samples flute(Note note);
Samples brass(Note note);
/// A round square wave that sings on long notes.
Samples lead(Note note);
Samples pad(Note note);
Samples roundBass(Note note);
Samples punchyBass(Note note);

/// Percussion. Only the tom and the wood block take their pitch from the note.
Samples kick(Note note);
Samples snare(Note note);
Samples clap(Note note);
/// Rings while it is held.
Samples hiHat(Note note);
Samples shaker(Note note);
Samples tom(Note note);
Samples woodBlock(Note note);
Samples cymbal(Note note);
Samples gong(Note note);

}  // namespace trevant::sounds
