/*
 * Puts together the named sound effects from synthesised parts. A builder function for each group
 * returns a map from name to tape, on which instruments, noises and short written phrases are laid
 * at start times in seconds, through faders. Mastering is the last call on each tape, after its
 * mix is complete. effects() runs the builders and merges their maps, and nothing is kept between
 * calls.
 */
#include "content/sounds/Effects.h"

#include "content/sounds/Noises.h"
#include "content/sounds/Score.h"

namespace trevant::sounds {
namespace {

using Effects = std::map<std::string, Tape>;

constexpr Fader dry{.reverb = 0.03F};
constexpr Fader glitter{.gain = 0.35F, .pan = 0.3F, .reverb = 0.4F};
// A pan below 0 is left and above 0 right, so this layer leans away from the glitter.
constexpr Fader underneath{.gain = 0.5F, .pan = -0.2F};

// The seven steps take 0.315 seconds, but a bell ignores how long its note is held and rings for
// 1.3, so the notes blur into one shimmer.
Samples sparkle() { return phrase(bell, "D6 F#6 A6 B6 D7 A6 D7", 0.045F); }

/// Three horns and a cymbal; the last note is held.
Tape fanfare(std::initializer_list<std::string_view> voices, float stepSeconds, float climax) {
  // `climax` is not worked out from the voices: it must be the number of steps before the held
  // note times `stepSeconds`, or the cymbal misses it. In "circus" six steps come first, so 6 *
  // 0.11 = 0.66.
  Tape tape(climax + 1.3F);
  for (const std::string_view voice : voices) tape.add(phrase(brass, voice, stepSeconds), 0, {.reverb = 0.25F});
  return tape.add(cymbal({}), climax, underneath).add(sparkle(), climax, glitter);
}

/// Fists on a chest, left and right in turn.
Tape chestBeats(int count, float apart) {
  // Six beats 0.115 apart make 1.49 seconds; the last one starts at 0.575 and has time to ring
  // out.
  Tape tape(static_cast<float>(count) * apart + 0.8F);
  for (int beat = 0; beat < count; ++beat) {
    const bool left = beat % 2 == 0;
    tape.add(thud(left ? 125 : 145, 0.05F, 1.3F), static_cast<float>(beat) * apart, {.pan = left ? -0.2F : 0.2F});
  }
  return tape;
}

// Not mastered here; the caller does that once the mix is done.
Tape cageCrash() {
  Tape tape(1.4F);
  tape.add(thud(70, 0.12F, 2)).add(blast(0.09F), 0, underneath);
  float at = 0;
  float gain = 0.9F;
  for (const float bar : {410.0F, 620.0F, 505.0F, 760.0F, 455.0F, 690.0F, 560.0F}) {
    tape.add(clang(bar), at, {.gain = gain, .pan = bar > 550 ? 0.4F : -0.4F, .reverb = 0.25F});
    // The gaps widen as the pieces settle: the bars fall at 0, 0.03, 0.075, 0.14, 0.24, 0.40 and
    // 0.62 seconds, while the gain sinks from 0.9 to about 0.24.
    at += 0.03F + at / 2;
    gain *= 0.8F;
  }
  return tape;
}

// In "lose" the horns start 0.26 seconds apart and the first two last 0.24, so they stay separate
// notes; change the starts and lengths together.
Effects characterEffects() {
  return {
      {"whistle", Tape(1.2F).add(phrase(flute, "A5 - F#5 A5 D6 - -", 0.11F)).master(0.16F)},
      {"jump", Tape(0.3F).add(whoosh({500, 2200, 0.22F})).add(slide({330, 660, 0.14F}), 0, underneath).master(0.18F)},
      {"fall", Tape(0.9F).add(slide({1300, 330, 0.7F})).master(0.18F)},
      {"step", Tape(0.14F).add(thud(150, 0.014F, 2.5F), 0, dry).master(0.1F)},
      {"hit",
       Tape(0.5F).add(thud(95, 0.07F, 3)).add(woodBlock({520})).add(clang(350), 0, underneath).master(0.39F, 1.5F)},
      {"lose", Tape(1.6F)
                   .add(wah({370, 349, 0.24F}), 0.15F)
                   .add(wah({294, 277, 0.24F}), 0.41F)
                   .add(wah({247, 185, 0.7F}), 0.67F)
                   .add(phrase(bell, "B6 F#6 A6 E6", 0.09F), 0.1F, {.gain = 0.15F, .reverb = 0.4F})
                   .master(0.31F)},
  };
}

Effects collectableEffects() {
  // The bell is rendered once, when the lambda is made, and then read back sample by sample under
  // a quicker decay. The reading stays in range because 0.24 seconds is less than the bell's 1.3.
  const Samples ting =
      render(0.24F, [ring = bell({1760})](float time) { return ring[samplesIn(time)] * decay(time, 0.075F); });
  return {
      {"coin", Tape(0.28F).add(woodBlock({1480}), 0, underneath).add(ting, 0.03F).master(0.13F)},
      {"pogo", Tape(0.5F).add(spring({170, 420, 0.22F})).master(0.22F)},
      {"jetpack", Tape(14).add(rocket(14), 0, dry).add(whoosh({300, 2500, 0.7F})).master(0.26F, 1)},
      {"board",
       Tape(1).add(hum({110, 440, 0.5F})).add(whoosh({400, 4000, 0.5F})).add(sparkle(), 0.3F, glitter).master(0.29F)},
      {"shoes", Tape(0.9F)
                    .add(spring({220, 440, 0.12F}))
                    .add(spring({294, 740, 0.2F}), 0.14F)
                    .add(sparkle(), 0.2F, glitter)
                    .master(0.29F)},
      {"multiplier",
       Tape(0.9F).add(phrase(lead, "D5 A5 E5 B5 F#5 D6 - -", 0.055F)).add(sparkle(), 0.25F, glitter).master(0.26F)},
      {"magnet",
       Tape(1).add(hum({147, 294, 0.6F})).add(hum({220, 440, 0.6F})).add(bell({1175}), 0.42F, glitter).master(0.29F)},
      {"surprise",
       Tape(1).add(phrase(marimba, "A4 D5 F#5 . E5 B5", 0.06F)).add(sparkle(), 0.3F, glitter).master(0.31F)},
  };
}

// The growls of "victoryBeat" wait for the drumming: eight beats 0.11 apart put the last one at
// 0.77, just before the first growl at 0.8.
Effects guardEffects() {
  return {
      {"cage", cageCrash().master(0.39F, 1.2F)},
      {"circus",
       fanfare({"A4 A4 A4 D5 - A4 F#5 - - - -", "F#4 F#4 F#4 A4 - F#4 D5 - - - -", "D3 . . D3 . . D4 - - - -"}, 0.11F,
               0.66F)
           .master(0.34F)},
      {"chestBeat", chestBeats(6, 0.115F).add(growl({85, 70, 0.7F}), 0.1F, underneath).master(0.35F)},
      {"victoryBeat", chestBeats(8, 0.11F)
                          .add(growl({120, 150, 0.18F}), 0.8F, underneath)
                          .add(growl({130, 180, 0.3F}), 1.02F, underneath)
                          .master(0.35F)},
      {"roar", Tape(1.1F).add(growl({105, 72, 0.85F})).master(0.29F)},
  };
}

// Start times follow the phrases: in "bonusLost" B4 is the sixth sign, at 5 * 0.13 = 0.65, where
// the tom joins it. A changed step needs a changed start.
Effects rewardEffects() {
  return {
      {"mission", fanfare({"A4 D5 F#5 A5 - - -", "F#4 A4 D5 F#5 - - -", ". . . D4 - - -"}, 0.1F, 0.3F).master(0.36F)},
      {"purchase", Tape(1.1F)
                       .add(phrase(woodBlock, "A6 D7 B6", 0.035F), 0, underneath)
                       .add(phrase(bell, "A5 D6 F#6", 0.05F), 0.12F)
                       .master(0.31F)},
      {"bonusEnter", Tape(1.8F)
                         .add(whoosh({300, 5000, 0.8F}))
                         .add(phrase(zither, "B3 D4 E4 F#4 A4 B4 D5 E5 F#5 A5 B5", 0.055F))
                         .add(sparkle(), 0.6F, glitter)
                         .master(0.34F)},
      {"bonusWon", fanfare({"D5 . D5 E5 - F#5 G5 - A5 D6 - - - -", "A4 . A4 C#5 - D5 D5 - E5 F#5 - - - -",
                            "D4 . D4 A3 - D4 B3 - C#4 D4 - - - -"},
                           0.1F, 0.9F)
                       .master(0.39F)},
      {"bonusLost", Tape(1.6F)
                        .add(phrase(marimba, "B5 F#5 D5 C#5 . B4", 0.13F))
                        .add(slide({700, 247, 0.6F}), 0, {.gain = 0.3F})
                        .add(tom({92}), 0.65F)
                        .master(0.34F)},
      {"treasure", Tape(1.6F)
                       .add(phrase(bell, "D5 F#5 A5 D6 E6 F#6 A6", 0.07F))
                       .add(phrase(pad, "D4", 0.7F))
                       .add(sparkle(), 0.5F, glitter)
                       .master(0.34F)},
      {"burst",
       Tape(1.4F).add(blast(0.16F)).add(thud(65, 0.14F, 1)).add(sparkle(), 0.12F, glitter).master(0.42F, 1.5F)},
  };
}

/// The screens' own: short and soft, for they come often and over the music.
Effects interfaceEffects() {
  return {
      {"tap", Tape(0.16F).add(woodBlock({1175}), 0, dry).add(spring({600, 900, 0.05F}), 0, underneath).master(0.12F)},
      {"tick", Tape(0.4F).add(marimba({880}), 0, dry).add(bell({1760}), 0.01F, glitter).master(0.16F)},
      {"cheer", fanfare({"D5 F#5 A5 D6 - - -", "A4 D5 F#5 A5 - - -", "D4 . A3 D4 - - -"}, 0.09F, 0.27F).master(0.33F)},
  };
}

}  // namespace

Effects effects() {
  Effects all;
  // merge() moves the entries over without copying the tapes. It skips a name that is already
  // there, so a name used in two groups would keep the earlier group's tape.
  for (const auto group : {characterEffects, collectableEffects, guardEffects, rewardEffects, interfaceEffects})
    all.merge(group());
  return all;
}

}  // namespace trevant::sounds
