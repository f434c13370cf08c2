/*
 * Loads sound clips by folder, reads them whole and checks their length, loudness and edges by
 * number. clipsIn turns the files of a folder into clips, samplesOf scales their 16-bit samples to
 * floats, and the measures from Listening.h are applied to the result. The path of each clip goes
 * into the trace, so a failure names its sound.
 */
#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace trevant {
namespace {

using namespace listening;

std::vector<AudioClipPtr> clipsIn(const std::string& folder) {
  std::vector<AudioClipPtr> clips;
  for (const std::filesystem::path file : assets().list("sounds/" + folder)) {
    // The loader gets the name without "sounds/" and without the extension.
    clips.push_back(loadAudioClip(folder + "/" + file.stem().string()));
  }
  return clips;
}

std::vector<float> samplesOf(const AudioClip& clip) {
  // A frame holds one sample for each channel.
  std::vector<std::int16_t> stored(clip.frames() * clip.channels());
  clip.read(0, stored);
  std::vector<float> samples(stored.size());
  std::ranges::transform(stored, samples.begin(), [](float sample) { return sample / INT16_MAX; });
  return samples;
}

TEST(SoundsTest, TheFourLoopsAreLongEvenlyLoudAndSeamless) {
  const std::vector<AudioClipPtr> loops = clipsIn("Music");
  ASSERT_EQ(loops.size(), 4U);
  for (const AudioClipPtr& loop : loops) {
    SCOPED_TRACE(loop->path());
    const std::vector<float> samples = samplesOf(*loop);
    EXPECT_GE(loop->seconds(), 30);
    EXPECT_LT(peak(samples), 0.4F);
    EXPECT_NEAR(level(samples), 0.07F, 0.015F);
    EXPECT_GT(quietest(samples, 0.5F), 0.02F);

    const auto lastMoment = std::span(samples).last(samplesPerSecond / 100);
    // The last two samples and the first two, side by side as they are when the loop starts over.
    // A step steeper than those just before it would be heard as a click.
    const std::array seam{samples.end()[-2], samples.back(), samples[0], samples[1]};
    EXPECT_LE(steepest(seam), steepest(lastMoment));
    const std::string name = std::filesystem::path(loop->path()).stem().string();
    RecordProperty(name + "Level", fmt::format("{}", level(samples)));
    RecordProperty(name + "Peak", fmt::format("{}", peak(samples)));
    RecordProperty(name + "SeamJump", fmt::format("{}", steepest(seam)));
    RecordProperty(name + "SteepestBeforeSeam", fmt::format("{}", steepest(lastMoment)));
  }
}

TEST(SoundsTest, EveryEffectIsHeardLeavesRoomAndBeginsAndEndsInSilence) {
  const std::vector<AudioClipPtr> effects = clipsIn("Effects");
  ASSERT_FALSE(effects.empty());
  for (const AudioClipPtr& effect : effects) {
    SCOPED_TRACE(effect->path());
    const std::vector<float> samples = samplesOf(*effect);
    // An effect below 0.45 over a loop below 0.4 stays under 0.85 at full volume, so the sum does
    // not clip at 1.
    EXPECT_THAT(peak(samples), testing::AllOf(testing::Gt(0.05F), testing::Lt(0.45F)));
    // 0.001 is about 32 steps of the 32767 in a 16-bit sample.
    EXPECT_LT(peak(std::array{samples.front(), samples.back()}), 0.001F);
  }
}

}  // namespace
}  // namespace trevant
