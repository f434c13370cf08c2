/*
 * Writes four pieces of music as text for `record` to play. Small helpers turn an instrument and
 * its bars into a `Line` with the loudness, place and reverb of its part, and `with` adds lines to
 * a section, so that a song can state its chords and accompaniment once and vary what plays over
 * them. The lines only hold views of their text, so bars have to be string literals or something
 * else that outlives the song. Each section has eight bars of chords, which its tune fills
 * exactly.
 */
#include "content/sounds/Songs.h"

namespace trevant::sounds {
namespace {

/// Once in eight bars: at their beginning, and leading out of them.
constexpr std::string_view opening = "O | . | . | . | . | . | . | .";
// The last bar has 16 signs, ten rests and then six notes, so the toms fall on its last six
// sixteenths.
constexpr std::string_view tomFill = ". | . | . | . | . | . | . | .... .... . . D3 D3 B2 B2 A2 F#2";

Line drum(Instrument instrument, std::string_view bars, float level, float pan = 0) {
  // Fields that are not named keep the defaults of `Line`; those that are have to stay in the
  // order of its declaration.
  return {.instrument = instrument, .bars = bars, .level = level, .pan = pan, .reverb = 0.12F};
}

Line bassDrum(std::string_view bars, float level) {
  return {.instrument = kick, .bars = bars, .level = level, .reverb = 0};
}

Line bass(Instrument instrument, std::string_view bars, float level = -2) {
  // With the floor at A1, a `1` over a G chord is G2; the default floor would make it G3.
  return {.instrument = instrument, .bars = bars, .level = level, .floor = "A1", .reverb = 0};
}

Line backing(Instrument instrument, std::string_view bars, float level, float pan, std::string_view floor = "A3") {
  return {.instrument = instrument, .bars = bars, .level = level, .floor = floor, .pan = pan, .reverb = 0.28F};
}

Line tune(Instrument instrument, std::string_view bars, float echo = 0) {
  return {.instrument = instrument, .bars = bars, .pan = 0.08F, .reverb = 0.24F, .echo = echo};
}

/// A second instrument that plays the tune along, quietly and in another octave.
Line doubling(Instrument instrument, std::string_view bars, int octave, float level) {
  // Stands to the left, while `tune` is a little to the right.
  return {.instrument = instrument, .bars = bars, .level = level, .pan = -0.3F, .reverb = 0.3F, .octave = octave};
}

// Works on its own copy, so `a` stays as it was and `runSong` can use it twice with different
// lines.
Section with(Section section, const std::vector<Line>& more) {
  section.lines.insert(section.lines.end(), more.begin(), more.end());
  return section;
}

}  // namespace

Song menuSong() {
  // The two literals are joined as they are, so the `|` that ends the first keeps bars four and
  // five apart. A `-` that begins a bar holds a note over the bar line, as with the E5 here.
  constexpr std::string_view verse =
      "D5 . B4 D5 G5 - . E5 | - - D5 B4 G4 - . . | E5 . C5 E5 G5 - . A5 | - - F#5 E5 D5 - . . |"
      "D5 . B4 D5 G5 - . B5 | - - A5 G5 E5 - . . | C5 E5 A5 G5 F#5 D5 E5 F#5 | G5 - - - . . . .";
  constexpr std::string_view bridge =
      "E5 - - G5 - - E5 D5 | F#5 - - A5 - - F#5 E5 | D5 - F#5 - B5 - A5 - | G5 - - E5 - - . . |"
      "C5 - - E5 - - A5 G5 | F#5 - - D5 - - B4 D5 | E5 - G5 - C6 - B5 G5 | A5 - - - F#5 - . .";
  // Eight signs to a bar are eighths, so the claps, on signs three and seven, fall on beats two
  // and four. The bass drum's two bars take turns, four times in a section.
  const std::vector<Line> band{bassDrum("O...O... | O...O..o", -7), drum(clap, "..O...O.", -13, 0.15F),
                               drum(shaker, "OoOoOoOo", -20, -0.4F), backing(guitar, "x.xx.xx.", -6, 0.45F)};
  const Section a{"G | Em | C | D | G | Em | Am D | G",
                  {tune(marimba, verse), doubling(bell, verse, 1, -15), bass(roundBass, "1-..5-.5 | 1-..5-3-")}};
  const Section b{"C | D | Bm | Em | Am | Bm | C | D7",
                  {tune(flute, bridge), bass(roundBass, "1-3-5-3-"), backing(pad, "x", -11, -0.35F),
                   backing(marimba, ".5.8.5.3", -11, -0.5F), drum(cymbal, opening, -21, 0.3F)}};
  // Sixteen bars at 112 beats a minute last about 34 seconds. A beat is 0.54 seconds, so the swing
  // delays its second eighth by 0.07.
  return {112, 0.13F, {with(a, band), with(b, band)}};
}

Song runSong() {
  constexpr std::string_view verse =
      "F#5 . F#5 A5 . F#5 E5 D5 | E5 - . C#5 . A4 B4 C#5 | D5 . D5 F#5 . D5 C#5 B4 | B4 - D5 - G5 - F#5 E5 |"
      "F#5 . F#5 A5 . B5 A5 F#5 | E5 - . A5 . E5 F#5 G5 | B5 - A5 G5 . F#5 . D5 | E5 - - - . A4 D5 E5";
  // Runs a third or a fourth below the verse and rests under its last three notes. It is written
  // at its real height, so its doubling needs no octave.
  constexpr std::string_view secondVoice =
      "D5 . D5 F#5 . D5 C#5 A4 | C#5 - . A4 . E4 G4 A4 | B4 . B4 D5 . B4 A4 F#4 | G4 - B4 - D5 - D5 B4 |"
      "D5 . D5 F#5 . G5 F#5 D5 | C#5 - . E5 . C#5 D5 E5 | G5 - F#5 D5 . D5 . B4 | C#5 - - - . . . .";
  constexpr std::string_view chorus =
      "B5 - - A5 - - G5 - | A5 - - E5 - - . E5 | F#5 A5 C#6 - B5 - A5 - | B5 - - F#5 - - . . |"
      "G5 - - F#5 - - E5 - | A5 - - F#5 - - C#5 - | D5 E5 G5 - B5 - D6 - | C#6 - A5 - E5 - . .";
  // The cymbal is left out here because only the first use of this section has it.
  const Section a{"D | A | Bm | G | D | A | G | A",
                  {bassDrum("O.....O.O....... | O.....O.O.o.....", -4), drum(snare, "..O...O.", -7),
                   drum(hiHat, "o.O.o.O.o.O.o.Oo", -18, 0.35F), bass(punchyBass, "1-.1..8.1-.1.5.8"),
                   backing(guitar, ".x.x.x.x", -6, 0.5F)}};
  const Section b{"G | A | F#m | Bm | Em | F#m | G | A",
                  {bassDrum("OOOO", -4), drum(snare, "..O...O.", -8), drum(clap, "..O...O.", -12, -0.2F),
                   drum(hiHat, "o.O-o.O-o.O-o.O-", -17, 0.35F), drum(cymbal, opening, -16, -0.3F),
                   bass(punchyBass, "11811158"), backing(pad, "x", -8, -0.4F), backing(piano, "x-.x-.x-", -7, 0.45F)}};
  // Goes into the second and the last section, where the toms lead into the chorus and, as the
  // song loops, back to the beginning.
  const Line fill = drum(tom, tomFill, -6);
  return {138,
          0,
          {with(a, {tune(lead, verse, 0.2F), drum(cymbal, opening, -16, -0.3F)}),
           with(a, {tune(lead, verse, 0.2F), doubling(marimba, secondVoice, 0, -4), backing(pad, "x", -12, -0.4F),
                    drum(shaker, "OoooOoooOoooOooo", -21, -0.5F), fill}),
           with(b, {tune(brass, chorus), doubling(flute, chorus, -1, -7)}),
           with(b, {tune(lead, chorus, 0.25F), doubling(brass, chorus, -1, -6),
                    backing(bell, "1585158515851585", -14, -0.55F, "D5"), fill})}};
}

Song chinaSong() {
  // Both tunes keep to B, D, E, F# and A; another note would break the five-tone sound.
  constexpr std::string_view verse =
      "B4 . D5 E5 F#5 - A5 F#5 | E5 D5 E5 F#5 B4 - - . | D5 . E5 F#5 B5 - A5 B5 | A5 F#5 E5 D5 E5 - - . |"
      "B4 . D5 E5 F#5 - A5 B5 | D6 - B5 A5 F#5 - A5 . | B5 A5 F#5 D5 E5 F#5 E5 A4 | B4 - - - . . . .";
  constexpr std::string_view song =
      "A5 - - - F#5 - A5 B5 | E5 - - - - - D5 E5 | F#5 - A5 - B5 - D6 - | B5 - - - - - . . |"
      "A5 - - B5 A5 - F#5 - | E5 - - F#5 E5 - D5 - | B4 - D5 - E5 - D5 E5 | F#5 - E5 - - - . .";
  // Tom and wood block have notes with names, so they stay on B and F# whatever the chord is,
  // while the digits of the bass follow the chords.
  const std::vector<Line> band{bassDrum("O...O...", -6),
                               drum(tom, "B2 . . F#2 . . B2 . | B2 . . F#2 . F#2 B2 B2", -6, -0.15F),
                               drum(woodBlock, ". . B5 . . . B5 F#5 . . B5 . F#5 . B5 .", -13, 0.5F),
                               drum(shaker, "o.Ooo.Ooo.Ooo.Oo", -20, -0.45F), bass(roundBass, "1-.1.58.")};
  const Section a{"Bm | Bm | G | Asus | Bm | D | G Asus | Bm",
                  {tune(zither, verse, 0.18F), doubling(marimba, verse, -1, -7), backing(pad, "x", -10, 0.4F),
                   drum(gong, opening, -7)}};
  const Section b{"D | Asus | Bm | G | D | Asus | G | Asus",
                  {tune(flute, song, 0.18F), backing(zither, "1585358515853585", -6, -0.45F),
                   backing(pad, "x", -9, 0.4F), drum(clap, "..O...O.", -12), drum(cymbal, opening, -18, 0.3F)}};
  return {122, 0, {with(a, band), with(b, band)}};
}

Song downtownSong() {
  constexpr std::string_view riff =
      "E5 . G5 . B5 A5 . G5 | . E5 . D5 E5 - . . | C#5 . E5 . A5 G5 . E5 | . F#5 . D5 E5 - . . |"
      "E5 . G5 . B5 D6 . B5 | . A5 . G5 A5 B5 . . | D6 - B5 G5 . B5 A5 G5 | A5 . A5 . E5 - . .";
  // The D#5 in the last bar is the third of the B7 below it, which pulls back to the opening Em7
  // when the song loops.
  constexpr std::string_view chorus =
      "G5 - - E5 - G5 B5 - | A5 - - F#5 - D5 . . | F#5 - - D5 - F#5 A5 - | G5 - F#5 - E5 - . . |"
      "G5 - - E5 - G5 C6 - | B5 - A5 - F#5 - A5 - | C6 - B5 A5 . G5 E5 . | F#5 . F#5 . D#5 - B4 -";
  // A bar lasts 1.6 seconds at this speed, so each of the hi-hat's 16 signs takes 0.1.
  const std::vector<Line> band{bassDrum("OOOO", -3), drum(clap, "..O...O.", -10, 0.15F), drum(snare, "..O...O.", -11),
                               drum(hiHat, "ooO-ooO-ooO-ooO-", -16, -0.35F), drum(cymbal, opening, -17, 0.3F)};
  // The band is already in both sections, so adding it again below would play it twice.
  const Section a = with({"Em7 | Em7 | A7 | A7 | Em7 | Em7 | G | A",
                          {bass(punchyBass, "1.8.1.881.8.1858"), backing(piano, "x..x..x...x.x...", -6, 0.45F)}},
                         band);
  const Section b = with({"Cmaj7 | D | Bm7 | Em7 | Cmaj7 | D | Am7 | B7",
                          {bass(punchyBass, "18181858"), backing(pad, "x", -7, -0.4F),
                           backing(guitar, "..xx..x...xx..x.", -8, 0.5F, "D4"), drum(tom, tomFill, -6)}},
                         band);
  return {150,
          0,
          {with(a, {tune(brass, riff), doubling(brass, riff, -1, -6)}),
           with(a, {tune(lead, riff, 0.25F), doubling(brass, riff, -1, -6),
                    backing(marimba, "1358135813581358", -12, -0.55F, "D4")}),
           with(b, {tune(lead, chorus, 0.25F), doubling(bell, chorus, 1, -13)})}};
}

}  // namespace trevant::sounds
