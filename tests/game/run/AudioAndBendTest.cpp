/*
 * Runs music, sounds and material bending over simulated time and checks the state reached. A
 * change of track fades out for about one second, swaps the clip and fades in for another, so the
 * waiting times pick a point inside or after a fade. Bent materials and the tutorial sign depend
 * instead on the number of users or runs.
 */
#include "engine/io/Prefs.h"
#include "engine/scene/Resources.h"
#include "game/progress/Configuration.h"
#include "game/run/audio/MusicManager.h"
#include "game/run/audio/SoundManager.h"
#include "game/run/materials/CurveMaterial.h"
#include "game/run/materials/MaterialsController.h"
#include "game/run/utilities/TutorialTriggers.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

class MusicTest : public ContentTest {
 protected:
  void createPlayers() {
    Object& object = instantiate(resources().load("SoundManager"));
    music = object.get<MusicManager>();
    sounds = object.get<SoundManager>();
    source = object.get<AudioSource>();
    frames(1);
  }

  Handle<MusicManager> music;
  Handle<SoundManager> sounds;
  Handle<AudioSource> source;
};

TEST_F(MusicTest, FadesToANewTrackAndIgnoresARepeatedRequest) {
  createPlayers();
  music->setInGameMusic();
  seconds(1.5);
  EXPECT_EQ(source->clip, music->IngameMusic[0]);
  EXPECT_NEAR(source->volume, 0.5F, 0.05F);
  seconds(1);
  // A repeated request must not restart the fade; half a second into a new one the volume would be
  // about 0.5.
  music->setInGameMusic();
  seconds(0.5);
  EXPECT_EQ(source->volume, 1);
}

TEST_F(MusicTest, StaysSilentWhenSwitchedOffEvenInAFade) {
  createPlayers();
  music->setMenuMusic();
  // About 0.3 seconds into the fade in, which must not raise the volume again after the switch.
  seconds(1.3);
  music->setEnabled(Configuration::Instance()->changeSound());
  seconds(1);
  EXPECT_EQ(source->volume, 0);
  music->setInGameMusic();
  seconds(2);
  EXPECT_EQ(source->clip, music->IngameMusic[0]);
  EXPECT_EQ(source->volume, 0);
}

TEST_F(MusicTest, TheBonusTutorialsTrackFadesInWhileTimeStandsStill) {
  createPlayers();
  // Game time all but stops, so the fade has to follow unscaled time; 2.2 seconds cover both
  // halves.
  gameTime().scale = 0.000001F;
  music->playBonusStageMusic(eTypeBonusStage::bonusChina);
  seconds(2.2);
  EXPECT_EQ(source->clip, music->IngameMusic[1]);
  EXPECT_EQ(source->volume, 1);
}

TEST_F(MusicTest, TheJetpackSoundsUntilItIsStopped) {
  createPlayers();
  sounds->playPowerUp(ePowerUpType::jetpack);
  seconds(20);
  EXPECT_TRUE(sounds->_collectablesSource->isPlaying());
  sounds->stopPowerUp();
  EXPECT_FALSE(sounds->_collectablesSource->isPlaying());
}

using BendTest = EngineTest;

TEST_F(BendTest, AMaterialBendsUntilItsLastUserIsGone) {
  auto& bend = createObject("MaterialsController").add<MaterialsController>();
  bend.DespX = 4;
  bend._distanceFactor = 50;
  bend.Init();
  const auto material = std::make_shared<Material>();
  const auto curve = [&] { return material->getVector("_curveAxis").x; };
  const std::array<Handle<Object>, 2> users{createObject("First"), createObject("Second")};
  for (const auto& user : users) user->add<CurveMaterial>().materialsToCurve = {material};
  frames(1);
  EXPECT_EQ(curve(), 4);
  bend.restartMaterials();
  EXPECT_EQ(curve(), 0);
  bend.restoreMaterials();
  destroy(users[0]);
  // Destruction is given a frame to take effect. The second user still holds the material, so it
  // stays bent; when that one goes, axis and distance factor end at 0 and 3.
  frames(1);
  EXPECT_EQ(curve(), 4);
  destroy(users[1]);
  frames(1);
  EXPECT_EQ(curve(), 0);
  EXPECT_EQ(material->getFloat("_distanceFactor"), 3);
}

using IndicatorTest = ContentTest;

TEST_F(IndicatorTest, TheSignShowsForAFewRunsFromTheFirstThatMeetsOne) {
  const Template indicator("Indicator", [](Object& object) {
    auto& arrow = object.add<ArrowIndicator>();
    arrow.cartel = object.child("Sign");
    arrow.numberRunAfterDestroy = 3;
  });
  prefs().setInt("TutorialFinishedAndroid", 1);
  // The first meeting at run 5 sets the start, and 5 + 3 = 8 is the last run with the sign. The
  // order matters, and the start must outlast the object, as each check creates a new one.
  for (const auto& [runs, shown] : {std::pair{5, true}, {8, true}, {9, false}}) {
    prefs().setInt("GameRun", runs);
    EXPECT_EQ(instantiate(indicator).find("Sign")->active(), shown) << runs;
  }
}

}  // namespace
}  // namespace trevant
