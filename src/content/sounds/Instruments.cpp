/*
 * Renders one note of each instrument into a buffer of samples. Struck and plucked instruments add
 * up decaying sines from a table of overtones, while the others run oscillators, noise and filters
 * whose state moves on with each sample. That state is made anew for every note, so the same note
 * gives the same samples. The functions share one signature, so that a score can take any of them
 * as its instrument.
 */
#include "content/sounds/Instruments.h"

namespace trevant::sounds {
namespace {

// Half the sample rate, 22050 hertz, is the highest pitch that samples can hold; overtones above
// that would fold back as false notes.
constexpr float highestOvertone = 14000;
/// In decay times.
constexpr float inaudibleAfter = 8;

/// One way in which a struck or plucked thing rings.
struct Overtone {
  // A factor on the note's frequency; whole numbers blend into one pitch, others sound like metal
  // or wood.
  float ratio;
  float level;
  // The decay time: after this long the overtone is down to about a third.
  float seconds;
};

float ringing(float frequency, const std::vector<Overtone>& overtones, float time) {
  float sum = 0;
  for (const Overtone& tone : overtones) {
    const float pitch = frequency * tone.ratio;
    // Skips what cannot be heard. A marimba at 1760 hertz loses its tenfold overtone, at 17600;
    // after 8 decay times a tone is down to about 0.0003 of its level.
    if (pitch > highestOvertone || time > inaudibleAfter * tone.seconds) continue;
    // Whole turns are dropped in double precision before the sine, for a float loses the fine part
    // of the phase as the number of turns grows.
    const double turns = static_cast<double>(pitch) * time;
    sum += tone.level * decay(time, tone.seconds) * std::sin(turn * static_cast<float>(turns - std::floor(turns)));
  }
  return sum;
}

// The length is fixed, so instruments built on this ignore how long the note is held.
Samples struck(float frequency, float seconds, const std::vector<Overtone>& overtones) {
  return render(seconds, [&](float time) { return ringing(frequency, overtones, time); });
}

/// A string whose higher overtones die sooner. `place` is where along it the finger plucks.
Samples plucked(Note note, float ring, float place, float falloff) {
  std::vector<Overtone> overtones;
  for (float n = 1; n <= 10; ++n) {
    // An overtone is weak where the finger plucks near one of its still points, as the sine shows.
    // Decay times run from 0.8 of `ring` for the first to 0.2 for the tenth.
    overtones.push_back({n, std::sin(turn / 2 * n * place) / std::pow(n, falloff), 2.4F * ring / (2 + n)});
  }
  // After the key is let go the gate falls with a quarter of `ring`, so at the end of the buffer
  // it is down to e^-4, about 0.02.
  return render(note.held + ring, [&](float time) {
    return ringing(note.frequency, overtones, time) * gate(time, 0.002F, note.held, ring / 4);
  });
}

/// A player lets a long note swell into vibrato.
float sung(Note note, float time, float depth) {
  // There is no vibrato for the first 0.14 seconds and the full depth only from 0.39, so short
  // notes stay straight.
  return note.frequency * vibrato(time, 5.5F, depth * rise(time - 0.14F, 0.25F));
}

}  // namespace

Samples marimba(Note note) {
  return struck(note.frequency, 0.9F, {{1, 1, 0.2F}, {4, 0.3F, 0.05F}, {10, 0.08F, 0.012F}});
}

Samples bell(Note note) {
  return struck(note.frequency, 1.3F, {{1, 1, 0.28F}, {2, 0.22F, 0.16F}, {3.01F, 0.12F, 0.08F}, {5.4F, 0.06F, 0.03F}});
}

// The zither is plucked nearer the end of the string and its overtones fall off more slowly, which
// makes it the brighter one.
Samples guitar(Note note) { return plucked(note, 0.35F, 0.28F, 1.3F); }
Samples zither(Note note) { return plucked(note, 0.8F, 0.13F, 1.1F); }

Samples piano(Note note) {
  // The lambda owns its oscillators and is mutable because their phases must carry over from
  // sample to sample.
  return render(note.held + 0.25F, [note, tone = Oscillator(), tine = Oscillator()](float time) mutable {
    // The second sine bends the phase of the first, by 2.5 radians at the stroke and sinking
    // towards 0.7, so the tone starts bright and mellows.
    const float bite = (0.7F + 1.8F * decay(time, 0.09F)) * tine.sine(note.frequency);
    return tone.sine(note.frequency * 1.001F, bite) * decay(time, 0.7F) * gate(time, 0.003F, note.held, 0.05F);
  });
}

Samples flute(Note note) {
  Oscillator first;
  Oscillator second;
  Oscillator third;
  Noise noise;
  Filter mouth(3);
  return render(note.held + 0.25F, [&](float time) {
    // Each note starts 2 percent flat and slides up to pitch within a few hundredths of a second.
    const float pitch = sung(note, time, 0.007F) * (1 - 0.02F * decay(time, 0.025F));
    // Noise is narrowed round the octave above the note, so that the breath seems to belong to it;
    // it is strongest at the attack.
    const float breath = mouth.band(noise(), 2 * pitch) * (0.12F + 0.5F * decay(time, 0.04F));
    const float tone = first.sine(pitch) + 0.25F * second.sine(2 * pitch) + 0.1F * third.sine(3 * pitch);
    return (tone + breath) * gate(time, 0.03F, note.held, 0.05F);
  });
}

Samples brass(Note note) {
  Oscillator first;
  Oscillator second;
  Filter bore(0.9F);
  return render(note.held + 0.2F, [&](float time) {
    const float pitch = sung(note, time, 0.005F) * (1 - 0.025F * decay(time, 0.02F));
    const float blow = gate(time, 0.03F, note.held, 0.04F);
    // The filter opens with the breath, so louder is also brighter. Adding the pitch keeps the
    // fundamental audible even while `blow` is near 0.
    const float cutoff = pitch + blow * (1500 + 2200 * decay(time, 0.12F));
    // The two saws are slightly apart: at 440 hertz they differ by 2.2 and so beat about twice a
    // second.
    return bore.low(first.saw(pitch * 1.002F) + 0.6F * second.saw(pitch * 0.997F), cutoff) * 0.6F * blow;
  });
}

Samples lead(Note note) {
  Oscillator square;
  Oscillator edge;
  Filter filter(0.9F);
  return render(note.held + 0.2F, [&](float time) {
    const float pitch = sung(note, time, 0.008F);
    const float tone = square.pulse(pitch, 0.44F) + 0.35F * edge.saw(pitch * 1.005F);
    const float level = (0.5F + 0.3F * decay(time, 0.08F)) * gate(time, 0.006F, note.held, 0.035F);
    return filter.low(tone, pitch + 1500 + 2500 * decay(time, 0.07F)) * level;
  });
}

Samples pad(Note note) {
  Oscillator low;
  Oscillator middle;
  Oscillator high;
  Filter filter;
  return render(note.held + 0.6F, [&](float time) {
    const float pitch = note.frequency;
    const float strings = low.saw(pitch * 0.994F) + middle.saw(pitch) + high.saw(pitch * 1.005F);
    // Three saws can add up to 3, hence the factor. The slow attack needs notes held for longer
    // than 0.15 seconds to reach full level.
    return filter.low(strings, 1500) * 0.3F * gate(time, 0.15F, note.held, 0.12F);
  });
}

Samples roundBass(Note note) {
  return render(note.held + 0.12F, [note, tone = Oscillator(), finger = Oscillator()](float time) mutable {
    const float growl = (0.8F + 1.3F * decay(time, 0.07F)) * finger.sine(note.frequency);
    return tone.sine(note.frequency, growl) * decay(time, 0.6F) * gate(time, 0.005F, note.held, 0.025F);
  });
}

Samples punchyBass(Note note) {
  Oscillator edge;
  Oscillator body;
  Filter filter(1.5F);
  return render(note.held + 0.1F, [&](float time) {
    const float snap = filter.low(edge.saw(note.frequency), 380 + 1700 * decay(time, 0.06F));
    // A rising saw has its fundamental upside down, so subtracting the sine strengthens the bass;
    // adding it would cancel part of it.
    return (0.7F * snap - 0.5F * body.sine(note.frequency)) * gate(time, 0.004F, note.held, 0.018F);
  });
}

Samples kick(Note /*note*/) {
  return render(0.3F, [skin = Oscillator()](float time) mutable {
    // Falls from 562 hertz to 52: the quickest part makes the click, the slower one the thump.
    const float pitch = 52 + 110 * decay(time, 0.025F) + 400 * decay(time, 0.003F);
    return std::tanh(1.6F * skin.sine(pitch) * decay(time, 0.075F));
  });
}

Samples snare(Note /*note*/) {
  return render(0.3F, [skin = Oscillator(), noise = Noise(), wires = Filter(0.5F)](float time) mutable {
    const float body = skin.sine(185 + 70 * decay(time, 0.012F)) * decay(time, 0.04F);
    return 0.55F * body + 1.1F * wires.band(noise(), 3200) * decay(time, 0.06F);
  });
}

Samples clap(Note /*note*/) {
  constexpr float handsApart = 0.009F;
  return render(0.3F, [noise = Noise(), palms = Filter(1.1F)](float time) mutable {
    const float last = time - 3 * handsApart;
    // Three short bursts 0.009 seconds apart, then from 0.027 on a fourth that dies away slowly.
    const float level = last < 0 ? decay(std::fmod(time, handsApart), 0.004F) : decay(last, 0.05F);
    return 2 * palms.band(noise(), 1400) * level;
  });
}

Samples hiHat(Note note) {
  // Held for 0.1 seconds it rings with a decay of 0.02, and from 0.3 on with 0.08; the floor of
  // 0.015 below keeps very short notes audible.
  const float ring = 0.3F * std::min(note.held, 0.3F) - 0.01F;
  return render(0.4F, [ring, noise = Noise(), metal = Filter(1.3F)](float time) mutable {
    return metal.band(noise(), 8500) * decay(time, std::max(ring, 0.015F));
  });
}

Samples shaker(Note /*note*/) {
  return render(0.14F, [noise = Noise(), seeds = Filter(1.5F)](float time) mutable {
    return seeds.band(noise(), 6200) * gate(time, 0.014F, 0.014F, 0.025F);
  });
}

Samples tom(Note note) {
  Oscillator skin;
  Oscillator rim;
  Noise noise;
  Filter stick;
  return render(0.55F, [&](float time) {
    // The skin starts at 1.6 times its pitch and relaxes: a tom at 92 hertz begins near 147.
    const float pitch = note.frequency * (1 + 0.6F * decay(time, 0.025F));
    return skin.sine(pitch) * decay(time, 0.12F) + 0.35F * rim.sine(1.6F * pitch) * decay(time, 0.05F) +
           stick.low(noise(), 1500) * decay(time, 0.012F);
  });
}

Samples woodBlock(Note note) { return struck(note.frequency, 0.15F, {{1, 1, 0.022F}, {2.57F, 0.4F, 0.009F}}); }

Samples cymbal(Note /*note*/) {
  return render(2.2F, [noise = Noise(), metal = Filter(0.8F)](float time) mutable {
    return metal.band(noise(), 5200 + 2500 * decay(time, 0.4F)) * decay(time, 0.45F);
  });
}

// The pitch is fixed. The overtones are not whole multiples, and the higher ones die sooner, so
// the gong darkens as it rings.
Samples gong(Note /*note*/) {
  return struck(123.5F, 4,
                {{1, 0.5F, 1},
                 {1.51F, 0.35F, 0.9F},
                 {2.02F, 0.4F, 0.8F},
                 {2.42F, 0.25F, 0.8F},
                 {3.03F, 0.25F, 0.7F},
                 {4.17F, 0.2F, 0.6F},
                 {5.43F, 0.14F, 0.5F},
                 {6.8F, 0.1F, 0.4F},
                 {9.1F, 0.07F, 0.3F}});
}

}  // namespace trevant::sounds
