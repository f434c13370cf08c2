#include "drive/ScreenTour.h"
#include "support/GameTest.h"
#include "support/Listening.h"

namespace trevant {
namespace {

using namespace listening;

class MixTest : public GameTest {
 protected:
  MixTest() { options.audio = AudioOutput::loopback; }
};

TEST_F(MixTest, AMinuteOfPlayIsNeverSilentAndNeverClips) {
  saveSeasonedPlayer(0);
  reachMainMenu(driver);
  play("wait 2");
  mixer().takeMix();
  play("tap Play");
  const double begun = gameTime().unscaledNow();
  for (int z = 200; gameTime().unscaledNow() < begun + 60; z += 200) play(fmt::format("autoplay {}", z));

  const std::vector<float> mix = mixer().takeMix();
  RecordProperty("peak", fmt::format("{}", peak(mix)));
  RecordProperty("quietestSecond", fmt::format("{}", quietest(mix, 1)));
  EXPECT_GE(mix.size(), 60 * samplesPerSecond);
  EXPECT_LT(peak(mix), 0.95F);
  // Over a second, since a change of track passes through a fade.
  EXPECT_GT(quietest(mix, 1), 0.01F);
}

}  // namespace
}  // namespace trevant
