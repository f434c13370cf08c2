#include "drive/ScreenTour.h"
#include "engine/audio/AudioSource.h"
#include "game/gui/widgets/InterfaceSound.h"
#include "game/progress/Configuration.h"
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
  RecordProperty("level", fmt::format("{}", level(mix)));
  RecordProperty("peak", fmt::format("{}", peak(mix)));
  RecordProperty("quietestSecond", fmt::format("{}", quietest(mix, 1)));
  EXPECT_GE(mix.size(), 60 * samplesPerSecond);
  EXPECT_LT(peak(mix), 0.95F);
  // Over a second, since a change of track passes through a fade.
  EXPECT_GT(quietest(mix, 1), 0.01F);
}

TEST_F(MixTest, ButtonsAndTheCountdownAreHeardOnlyWhileTheSoundsAreOn) {
  saveSeasonedPlayer(0);
  reachMainMenu(driver);
  const auto speaking = [] { return findOfType<InterfaceVoice>()->object().get<AudioSource>()->isPlaying(); };
  // The button closes its own screen, and is heard to the end all the same.
  play("tap ShowMissions\nwait 0.1");
  EXPECT_TRUE(speaking());
  play("wait 0.5");
  EXPECT_FALSE(speaking());

  Configuration::Instance()->changeSound();
  play("tap MainMenu");
  EXPECT_FALSE(speaking());

  Configuration::Instance()->changeSound();
  // By then the press is over, and the first number rings on.
  play("tap Play\nuntil GuiHud\ntap setPause\nwait 0.5\ntap Resume\nuntil GuiCountDown 1\nwait 0.3");
  EXPECT_TRUE(speaking());
}

}  // namespace
}  // namespace trevant
