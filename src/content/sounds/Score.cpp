/*
 * Turns written music into sound. Text is split into bars and signs, signs become events with a
 * start and an end, events become keys and then frequencies, and an instrument renders them into a
 * take. record() plays each section's lines over its chords and lays the levelled takes on a
 * looping tape; phrase() plays one short run of notes without chords or swing. The pieces of text
 * are views, so the song must outlive the work on it.
 */
#include "content/sounds/Score.h"

#include <map>

namespace trevant::sounds {
namespace {

constexpr int octave = 12;
constexpr float beatsPerBar = 4;
/// The share of its length for which a note is held.
constexpr float legato = 0.85F;
// Keys of a chord start this far apart, from the lowest up, as under a hand.
constexpr float strumSeconds = 0.006F;
constexpr float softBeat = 0.55F;

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Empty pieces are dropped, so doubled or outer separators do no harm.
    if (!piece.empty()) pieces.push_back(piece);
    // The last piece has no separator after it, hence the limit.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return pieces;
}

bool isNoteName(std::string_view sign) { return sign.front() >= 'A' && sign.front() <= 'G'; }

/// Takes "F#" off the front of `name`; C is 0.
int takePitchClass(std::string_view& name) {
  // The place in the string is the number of semitones above C: E is at 4, F at 5, B at 11.
  const auto natural = static_cast<int>(std::string_view("C D EF G A B").find(name.front()));
  const bool sharp = name.substr(1).starts_with('#');
  name.remove_prefix(sharp ? 2 : 1);
  return natural + (sharp ? 1 : 0);
}

/// In semitones from C0.
int keyOf(std::string_view name) {
  // Must come first, for it shortens `name` until the octave digit is in front. "A4" gives 9 + 12
  // * 4 = 57.
  const int pitchClass = takePitchClass(name);
  return pitchClass + octave * (name.front() - '0');
}

// Twelve keys up double the frequency: key 69 is A5, at 880 hertz.
float frequencyOf(int key) { return 440 * std::exp2(static_cast<float>(key - keyOf("A4")) / octave); }

struct Chord {
  int root = 0;
  std::vector<int> intervals;

  explicit Chord(std::string_view name) : root(takePitchClass(name)) {
    static const std::map<std::string_view, std::vector<int>> kinds{{"", {0, 4, 7}},       {"m", {0, 3, 7}},
                                                                    {"sus", {0, 5, 7}},    {"7", {0, 4, 7, 10}},
                                                                    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    // The root is already off the front: "F#m7" leaves "m7". An unknown kind throws.
    intervals = kinds.at(name);
  }

  // The lowest key of that pitch class at or above `floor`. With the floor at A4, 57, a C lands on
  // (0 + 12 - 9) % 12 = 3 above it, at 60; the added octave keeps the remainder from going
  // negative.
  int keyAbove(int floor, int interval) const { return floor + (root + interval + octave - floor % octave) % octave; }

  /// Within one octave, so that each voice moves only a little from chord to chord.
  std::vector<int> voicing(int floor) const {
    std::vector<int> keys;
    keys.reserve(intervals.size());
    for (const int interval : intervals) keys.push_back(keyAbove(floor, interval));
    // An F chord above 57 comes out as 65, 57, 60 and is put in order for the strum.
    std::ranges::sort(keys);
    return keys;
  }

  int tone(char degree, int floor) const {
    // Degrees 1, 3, 5 and 7 pick the intervals 0 to 3, and 8 is the root an octave up. A 7 needs a
    // chord of four notes, or at() throws.
    return keyAbove(floor, 0) + (degree == '8' ? octave : intervals.at(static_cast<std::size_t>(degree - '1') / 2));
  }
};

/// Times are in bars.
struct Event {
  std::string_view sign;
  float start;
  float end;
};

std::vector<std::string_view> signsOf(std::string_view bar) {
  std::vector<std::string_view> signs;
  while (!bar.empty()) {
    // A note name runs up to its octave digit, so it must have one; any other sign is a single
    // character.
    const std::size_t length = isNoteName(bar) ? bar.find_first_of("0123456789") + 1 : 1;
    if (bar.front() != ' ') signs.push_back(bar.substr(0, length));
    bar.remove_prefix(length);
  }
  return signs;
}

std::vector<Event> eventsOf(std::string_view text, std::size_t barCount) {
  const auto bars = split(text, '|');
  std::vector<Event> events;
  for (std::size_t bar = 0; bar < barCount; ++bar) {
    // A line shorter than the chords starts over: two bars under eight chords play four times. The
    // text needs at least one bar.
    const auto signs = signsOf(bars[bar % bars.size()]);
    const float step = 1 / static_cast<float>(signs.size());
    auto time = static_cast<float>(bar);
    for (const std::string_view sign : signs) {
      // A "-" lengthens the event before it, even across a bar line, so a text cannot begin with
      // one.
      if (sign != "-") events.push_back({sign, time, time});
      events.back().end = time += step;
    }
  }
  // Rests go only now, so that a "-" after a rest lengthens the rest and not the note before it.
  std::erase_if(events, [](const Event& event) { return event.sign == "."; });
  return events;
}

void mixInto(Samples& take, const Samples& sound, float at, float gain) {
  const std::size_t first = samplesIn(at);
  take.resize(std::max(take.size(), first + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) take[first + i] += sound[i] * gain;
}

/// About as the ear judges it: the deepest tones count for less, and rests not at all.
float loudness(const Samples& take) {
  const std::size_t window = samplesIn(0.4F);
  Filter ear(0.5F);
  // The extra window takes the remainder, and keeps the list from being empty for a very short
  // take.
  std::vector<float> powers(take.size() / window + 1);
  for (std::size_t i = 0; i < take.size(); ++i) {
    const float heard = ear.high(take[i], 60);
    powers[i / window] += heard * heard / static_cast<float>(window);
  }
  // Windows below a tenth of the loudest power count as rests. Powers of 1, 0.5 and 0.05 leave the
  // first two, with a mean of 0.75.
  const float rest = std::ranges::max(powers) / 10;
  std::erase_if(powers, [rest](float power) { return power < rest; });
  float sum = 0;
  for (const float power : powers) sum += power;
  return std::sqrt(sum / static_cast<float>(powers.size()));
}

/// Plays the lines of one section.
class Player {
 public:
  Player(const Song& song, const Section& section) : song_(song), chords_(split(section.chords, '|')) {}

  float seconds() const { return secondsAt(static_cast<float>(chords_.size())); }
  float beatSeconds() const { return 60 / song_.beatsPerMinute; }

  Samples play(const Line& line) const {
    Samples take;
    // Repeated notes are rendered once. The length counts in hundredths of a second, so lengths
    // that round alike share a sound.
    std::map<std::pair<int, long>, Samples> played;
    for (const Event& event : eventsOf(line.bars, chords_.size())) {
      float at = secondsAt(event.start);
      const float held = (secondsAt(event.end) - at) * legato;
      for (const int key : keysOf(event, keyOf(line.floor))) {
        Samples& sound = played[{key, std::lround(held * 100)}];
        if (sound.empty()) sound = line.instrument({frequencyOf(key + octave * line.octave), held});
        mixInto(take, sound, at, event.sign == "o" ? softBeat : 1);
        at += strumSeconds;
      }
    }
    return take;
  }

 private:
  float secondsAt(float bars) const {
    const float beats = bars * beatsPerBar;
    const float fromBeat = std::abs(beats - std::round(beats));
    // Off-beats come late by `swing` beats and the beats stay put: with 0.1, beat 2.5 moves to 2.6
    // and 2.25 to 2.3. Below 0.5 the order of events is kept.
    return (beats + 2 * fromBeat * song_.swing) * beatSeconds();
  }

  Chord chordAt(float bars) const {
    const auto names = split(chords_.at(static_cast<std::size_t>(bars)), ' ');
    // Chords share a bar evenly: of two, the second starts at the half.
    return Chord(names.at(static_cast<std::size_t>((bars - std::floor(bars)) * static_cast<float>(names.size()))));
  }

  std::vector<int> keysOf(const Event& event, int floor) const {
    if (isNoteName(event.sign)) return {keyOf(event.sign)};
    // Drum signs play the floor itself, whatever the chord.
    if (event.sign == "o" || event.sign == "O") return {floor};
    const Chord chord = chordAt(event.start);
    return event.sign == "x" ? chord.voicing(floor) : std::vector{chord.tone(event.sign.front(), floor)};
  }

  const Song& song_;
  std::vector<std::string_view> chords_;
};

}  // namespace

Tape record(const Song& song) {
  float seconds = 0;
  // The tape needs its full length before anything is laid on it, so the sections are measured
  // first.
  for (const Section& section : song.sections) seconds += Player(song, section).seconds();
  Tape tape(seconds, Tape::Kind::loop);
  float at = 0;
  for (const Section& section : song.sections) {
    const Player player(song, section);
    for (const Line& line : section.lines) {
      const Samples take = player.play(line);
      // Dividing by the measured loudness puts instruments on an equal footing: at -20 decibels a
      // take of loudness 0.2 gets a gain of 0.5.
      const float gain = fromDecibels(line.level) / loudness(take);
      tape.add(take, at, {gain, line.pan, line.reverb});
      // The echo follows three quarters of a beat later, far to the left.
      if (line.echo > 0) tape.add(take, at + 0.75F * player.beatSeconds(), {gain * line.echo, -0.7F, line.reverb});
    }
    // Moves on by the written length, so notes that ring longer overlap the next section.
    at += player.seconds();
  }
  return tape;
}

Samples phrase(Instrument instrument, std::string_view notes, float stepSeconds) {
  const float seconds = stepSeconds * static_cast<float>(signsOf(notes).size());
  Samples take;
  for (const Event& event : eventsOf(notes, 1)) {
    // Signs must be note names, "-" or ".", within a single bar. In "A5 - F#5" at 0.11 seconds a
    // step, A5 spans 0.22 and is held for 0.187.
    const Note note{frequencyOf(keyOf(event.sign)), (event.end - event.start) * seconds * legato};
    mixInto(take, instrument(note), event.start * seconds, 1);
  }
  return take;
}

}  // namespace trevant::sounds
