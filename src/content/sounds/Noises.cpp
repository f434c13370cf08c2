/*
 * Renders the sounds of things from oscillators, noise and filters. Most follow a Sweep, which
 * gives the pitch or cutoff at each moment and an arch that shapes loudness or tone; the blows
 * instead decay from the start. Oscillators, noise and filters live for one call, so equal
 * arguments give equal samples.
 */
#include "content/sounds/Noises.h"

namespace trevant::sounds {

Samples whoosh(Sweep sweep) {
  return render(sweep.seconds, [sweep, noise = Noise(), air = Filter(2.2F)](float time) mutable {
    // Squaring the arch makes the air gather slowly and pass quickly.
    return 3 * air.band(noise(), sweep.at(time)) * sweep.arch(time) * sweep.arch(time);
  });
}

Samples slide(Sweep sweep) {
  return render(sweep.seconds, [sweep, pipe = Oscillator()](float time) mutable {
    // The root makes the whistle swell fast and stay loud. At the end of a sweep the sine of a
    // rounded pi is slightly below 0, and abs() keeps the root from failing there.
    return pipe.sine(sweep.at(time) * vibrato(time, 9, 0.012F)) * std::sqrt(std::abs(sweep.arch(time)));
  });
}

Samples spring(Sweep sweep) {
  // Twice the sweep's length: the pitch stays at `to` in the second half while the coil rings out.
  return render(2 * sweep.seconds, [sweep, coil = Oscillator(), twang = Oscillator()](float time) mutable {
    const float pitch = sweep.at(time) * vibrato(time, 24, 0.2F * decay(time, sweep.seconds));
    return coil.sine(pitch, 1.6F * decay(time, 0.12F) * twang.sine(2 * pitch)) * decay(time, sweep.seconds / 2);
  });
}

Samples hum(Sweep sweep) {
  return render(sweep.seconds, [sweep, coil = Oscillator(), filter = Filter(3)](float time) mutable {
    const float pitch = sweep.at(time);
    // The cutoff wobbles round four times the pitch, 14 times a second: at 110 hertz between 242
    // and 638.
    return 0.5F * filter.low(coil.saw(pitch), 4 * pitch * vibrato(time, 14, 0.45F)) * sweep.arch(time);
  });
}

Samples wah(Sweep sweep) {
  return render(sweep.seconds, [sweep, lips = Oscillator(), mute = Filter(3)](float time) mutable {
    const float tone = lips.saw(sweep.at(time) * vibrato(time, 6.5F, 0.02F * rise(time, 0.4F)));
    // The mute opens from 380 hertz to 1480 halfway through and closes again, which forms the
    // "wah".
    return 0.6F * mute.low(tone, 380 + 1100 * sweep.arch(time)) * rise(time, 0.02F) * rise(sweep.seconds - time, 0.08F);
  });
}

Samples growl(Sweep sweep) {
  Oscillator cords;
  Noise noise;
  Filter tremor;
  Filter throat(4);
  Filter mouth(5);
  Filter chest;
  return render(sweep.seconds, [&](float time) {
    const float open = sweep.arch(time);
    // Slow noise shakes the pitch, so that the voice sounds rough and not sung.
    const float pitch = sweep.at(time) * (1 + 0.3F * open + 2 * tremor.low(noise(), 70));
    // Here vibrato acts on loudness, between 0.5 and 1.5, for a rattle 31 times a second.
    const float voice = (cords.saw(pitch) + 0.5F * noise()) * vibrato(time, 31, 0.5F);
    // Two resonances shape a vowel and rise as the mouth opens.
    const float vowel = 2 * throat.band(voice, 330 + 380 * open) + 1.2F * mouth.band(voice, 750 + 400 * open);
    return std::tanh(1.5F * vowel + 0.6F * chest.low(voice, 220)) * rise(open, 0.5F);
  });
}

Samples thud(float frequency, float ring, float grit) {
  // Six decay times bring the blow down to about 0.0025, so nothing audible is cut off.
  return render(6 * ring, [=, body = Oscillator(), noise = Noise(), dirt = Filter()](float time) mutable {
    return body.sine(frequency * (1 + decay(time, ring / 3))) * decay(time, ring) +
           grit * dirt.band(noise(), 10 * frequency) * decay(time, ring / 2);
  });
}

Samples clang(float frequency) {
  return render(0.9F, [frequency](float time) {
    float sum = 0;
    for (const float ratio : {1.0F, 1.48F, 2.76F, 3.9F, 5.4F}) {
      // Higher partials are weaker and shorter: the first decays in 0.3 seconds, the one at 5.4 in
      // about 0.056.
      sum += std::sin(turn * frequency * ratio * time) * decay(time * ratio, 0.3F) / (1 + ratio);
    }
    return sum;
  });
}

Samples blast(float ring) {
  return render(6 * ring, [ring, noise = Noise(), air = Filter()](float time) mutable {
    return 2 * air.low(noise(), 300 + 6000 * decay(time, ring / 2)) * decay(time, ring);
  });
}

Samples rocket(float seconds) {
  Noise noise;
  Filter flame(1.2F);
  Filter hiss;
  Oscillator turbine;
  return render(seconds, [&](float time) {
    const float roar = 4 * flame.low(noise(), 420 * vibrato(time, 0.7F, 0.15F)) * vibrato(time, 19, 0.25F);
    const float whine = 0.04F * turbine.sine(glide(300, 880, rise(time, 0.8F)) * vibrato(time, 5, 0.004F));
    // The last 1.5 seconds fade out, counted back from `seconds`.
    return (roar + 0.3F * hiss.band(noise(), 2400) + whine) * rise(time, 0.2F) * rise(seconds - time, 1.5F);
  });
}

}  // namespace trevant::sounds
