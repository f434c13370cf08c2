/*
 * Plays generated tones through a mixer whose output can be taken back as samples, and measures
 * volume, pitch, gaps and duration. tone writes a sine to a wave file and opens it as a clip, and
 * listen returns the mix of a given time once a change has settled. Further tests cover files that
 * give no clip and a machine without a sound device.
 */
#include "engine/audio/AudioSource.h"

#include <cstdlib>

#include "engine/audio/WaveHeader.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace trevant {
namespace {

using namespace listening;

// A whole number of cycles fits into a second, so the looped tones of 1 and 4 seconds join without
// a jump.
constexpr float toneHertz = 441;
constexpr float tonePeak = 0.4F;

class AudioSourceTest : public EngineTest {
 protected:
  // The fixture is constructed before SetUp runs, so the option is in place by then.
  AudioSourceTest() { options.audio = AudioOutput::loopback; }

  AudioClipPtr tone(float length) const {
    std::vector<std::int16_t> samples;
    for (int frame = 0; frame < roundHalfEven(length * Mixer::loopbackRate); ++frame) {
      const double value = tonePeak * std::sin(2.0 * pi * toneHertz * frame / Mixer::loopbackRate);
      // Both channels get the same value, so two samples are added for each frame.
      samples.insert(samples.end(), 2, static_cast<std::int16_t>(value * INT16_MAX));
    }
    const WaveHeader header(2, Mixer::loopbackRate, samples.size() * WaveHeader::sampleBytes);
    // Named by length, so tones of different lengths can be open side by side.
    const std::filesystem::path file = folder.path() / std::to_string(length);
    writeFile(file, std::string(reinterpret_cast<const char*>(&header), sizeof(header))
                        .append(reinterpret_cast<const char*>(samples.data()), header.dataBytes));
    return AudioClip::open("tone", file);
  }

  /// After a moment in which a change settles.
  std::vector<float> listen(double length) {
    frames(3);
    // Throws away what was mixed so far, so the result holds just the given length.
    mixer().takeMix();
    seconds(length);
    return mixer().takeMix();
  }

  static AudioSource& addSource() { return createObject("Speaker").add<AudioSource>(); }
};

TEST_F(AudioSourceTest, AClipIsHeardAtItsVolumeAndPitch) {
  AudioSource& source = addSource();
  source.clip = tone(1);
  source.loop = true;
  source.play();
  for (const auto& [volume, pitch] : {std::pair(1.0F, 1.0F), {0.5F, 1.0F}, {0.25F, 2.0F}, {1.0F, 0.5F}}) {
    source.volume = volume;
    source.pitch = pitch;
    const std::vector<float> mix = listen(1);
    EXPECT_NEAR(peak(mix), tonePeak * volume, 0.005F);
    // Pitch scales the playing speed: 441 Hz become 882 at pitch 2 and 220.5 at 0.5.
    EXPECT_NEAR(frequency(mix), toneHertz * pitch, 2);
  }
  source.volume = 0;
  EXPECT_EQ(peak(listen(0.2)), 0);
}

TEST_F(AudioSourceTest, ALoopLongerThanWhatIsReadAheadHasNoGapWhateverTheTimeScale) {
  AudioSource& source = addSource();
  source.clip = tone(4);
  source.loop = true;
  source.play();
  gameTime().scale = 0;
  // Nine seconds pass the seam of the 4-second clip twice, at 4 and at 8.
  const std::vector<float> mix = listen(9);
  EXPECT_GT(quietest(mix, 0.01F), 0.65F * tonePeak);
  // A sine of peak A changes by at most A * 2 * pi * f / rate between frames, so a step more than
  // 5 per cent above that is a click.
  EXPECT_LT(steepest(mix), 1.05F * tonePeak * 2 * pi * toneHertz / Mixer::loopbackRate);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithAStopOrWithTheirSource) {
  AudioSource& source = addSource();
  source.playOneShot(tone(2));
  source.playOneShot(tone(0.5F));
  // Both tones start in the same frame and are in phase, so their peaks add up to 0.8.
  EXPECT_NEAR(peak(listen(0.2)), 2 * tonePeak, 0.01F);
  seconds(0.3);
  EXPECT_NEAR(peak(listen(0.2)), tonePeak, 0.01F);
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_LT(peak(listen(0.1)), 0.001F);

  source.playOneShot(tone(2));
  frames(5);
  destroy(source.object());
  EXPECT_LT(peak(listen(0.1)), 0.001F);
}

TEST_F(AudioSourceTest, PlayingLastsAsLongWithoutAnOutput) {
  for (const AudioOutput output : {AudioOutput::loopback, AudioOutput::none}) {
    options.audio = output;
    launch();
    AudioSource& source = addSource();
    // At pitch 2 the 1-second tone lasts 0.5 seconds, which lies between the two checks at 0.45
    // and 0.55.
    source.pitch = 2;
    source.playOneShot(tone(1));
    seconds(0.45);
    EXPECT_TRUE(source.isPlaying());
    seconds(0.1);
    EXPECT_FALSE(source.isPlaying());
  }
}

TEST_F(AudioSourceTest, AMissingOrForeignFileIsNoClip) {
  expectErrors();
  EXPECT_EQ(loadAudioClip("Music/none"), nullptr);
  EXPECT_EQ(appLog().errorCount(), 1);
  writeFile(folder.path() / "text", std::string(100, 'x'));
  EXPECT_EQ(AudioClip::open("text", folder.path() / "text"), nullptr);
}

// In a process of its own, because the sound library chooses its drivers only once.
TEST(MixerDeathTest, WithoutADeviceThereIsOneLineAndTheGameGoesOn) {
  const auto playWithoutADevice = [] {
    // Leaves ALSA as the only driver and gives it an empty configuration, so there is no device to
    // open.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    {
      const TempDir folder;
      Application app({.dataDir = folder.path(), .audio = AudioOutput::device});
      createObject("Speaker").add<AudioSource>().playOneShot(loadAudioClip("Effects/coin"));
      app.advance(0.02);
    }
    // This runs no destructors, so the block above has to close the application and remove its
    // folder first.
    _exit(0);
  };
  // This style starts the test program anew instead of only forking it, so the library has not
  // chosen a driver yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(playWithoutADevice(), testing::ExitedWithCode(0), "^[^\n]*No sound device[^\n]*\n$");
}

}  // namespace
}  // namespace trevant
