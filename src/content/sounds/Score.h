#pragma once

#include <string_view>
#include <vector>

#include "content/sounds/Instruments.h"
#include "content/sounds/Tape.h"

/// Music as text. Bars are separated by `|`, and the signs of a bar share its length evenly; blanks mean nothing.
///
///     F#5       that note              .    a rest                 -    the note before goes on
///     1 3 5 8   that tone of the chord that is sounding            x    the whole chord
///     O o       a loud and a soft beat
namespace trevant::sounds {

/// What one player plays in a section. Its bars repeat until the section is full.
struct Line {
  Instrument instrument;
  std::string_view bars;
  /// Its loudness against the other lines, in decibels; the tune is at 0.
  float level = 0;
  /// Chords, their roots and beats are played at or just above this note.
  std::string_view floor = "G3";
  float pan = 0;
  float reverb = 0.15F;
  /// The level of an echo three sixteenths later.
  float echo = 0;
  int octave = 0;
};

struct Section {
  /// Such as "G | Em | Am7 D7"; it sets the section's length.
  std::string_view chords;
  std::vector<Line> lines;
};

struct Song {
  /// Four to a bar.
  float beatsPerMinute;
  /// How late the second eighth of each beat comes, as a share of the beat.
  float swing;
  std::vector<Section> sections;
};

/// As a loop that is not mastered yet.
Tape record(const Song& song);
/// A few notes, written like one bar, each sign lasting `stepSeconds`.
Samples phrase(Instrument instrument, std::string_view notes, float stepSeconds);

}  // namespace trevant::sounds
