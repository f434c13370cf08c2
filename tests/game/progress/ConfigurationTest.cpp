/*
 * Checks the saved settings: defaults, fallbacks for bad values, counters and the reset.
 * Preferences outlast a launch while the Configuration singleton is built anew, so a launch
 * followed by a getter shows what was really saved. Values meant for start-up are written before
 * the first access to the singleton.
 */
#include "game/progress/Configuration.h"

#include "ProgressFixture.h"
#include "game/services/parameters/FirebaseManager.h"

namespace trevant {
namespace {

class Settings : public ProgressFixture {
 protected:
  static Configuration& configuration() { return *Configuration::Instance(); }
};

TEST_F(Settings, AFreshInstallHasItsDefaultsAndKeepsItsInstallTime) {
  EXPECT_TRUE(configuration().getSound());
  EXPECT_FALSE(configuration().getTutorialFinished());
  EXPECT_EQ(configuration().getCharacterType(), eCharacterType::character1);
  const LocalTime installed = localNow();
  // The count of LocalTime is added to this without conversion, so both must use the same unit.
  constexpr std::int64_t ticksBefore1970 = 621'355'968'000'000'000;
  EXPECT_EQ(prefs().getString("timeWhenInstalled"),
            std::to_string(ticksBefore1970 + installed.time_since_epoch().count()));

  configuration().changeSound();
  configuration().setTutorialFinished();
  configuration().reportScore(50);
  configuration().reportScore(40);
  // Moves the clock on, so an install time written again at the next launch would differ.
  seconds(2);
  launch();
  EXPECT_FALSE(configuration().getSound());
  EXPECT_TRUE(configuration().getTutorialFinished());
  EXPECT_EQ(configuration().getBestScore(), 50);
  EXPECT_EQ(configuration().GetTimeFirstGame(), installed);
}

TEST_F(Settings, TheCycleFamilyFollowsWhetherThereIsABestScore) {
  const auto familyAfter = [this](bool hasScore, std::optional<int> saved) {
    launch();
    prefs().clear();
    if (hasScore) prefs().setInt("BestScore", 1);
    if (saved) prefs().setInt("VsGame", *saved);
    // Called for its side effect: creating the singleton settles VsGame. Without a best score a
    // saved 2 is overwritten with 0; with one, a saved value is kept and a missing one becomes 1.
    configuration();
    return prefs().getInt("VsGame", -1);
  };
  EXPECT_EQ(familyAfter(false, 2), 0);
  EXPECT_EQ(familyAfter(true, std::nullopt), 1);
  EXPECT_EQ(familyAfter(true, 2), 2);
}

TEST_F(Settings, RetiredAndDamagedSelectionsFallBack) {
  prefs().setInt("SkinTypeAndroid", 100);
  prefs().setInt("CharacterTypeAndroid", 4);
  prefs().setInt("BoardTypeAndroid", 30);
  prefs().setString("timeWhenInstalled", "yesterday");
  EXPECT_EQ(configuration().getCharacterType(), eCharacterType::character1);
  EXPECT_EQ(configuration().getSkinType(), eSkinType::skin0);
  EXPECT_EQ(configuration().getBoardType(), eBoardType::board0);
  // Asking a second time must not add to the two reports expected below.
  EXPECT_EQ(configuration().getBoardType(), eBoardType::board0);
  EXPECT_EQ(configuration().GetTimeFirstGame(), localNow());
  EXPECT_EQ(damageReports(), 2);

  // Reading a bad character also erases its key, so a value is reported once: 2 + 2 = 4.
  for (const int character : {0, 15}) {
    prefs().setInt("CharacterTypeAndroid", character);
    EXPECT_EQ(configuration().getCharacterType(), eCharacterType::character1) << character;
    EXPECT_FALSE(prefs().has("CharacterTypeAndroid"));
  }
  EXPECT_EQ(damageReports(), 4);
}

TEST_F(Settings, TheRatePromptIsDueAfterSixRunsAndThenEverySix) {
  FirebaseManager::Instance()->Initialize([](bool) {});
  seconds(0.5);
  std::vector<int> due;
  for (int run = 1; run <= 20; ++run) {
    configuration().addGameRun();
    if (configuration().isShowRate()) due.push_back(run);
  }
  EXPECT_THAT(due, testing::ElementsAre(6, 13, 19));
}

TEST_F(Settings, CountsAreGroupedWithPoints) {
  // The minus sign must not count as a digit, or -950 would become -.950.
  const std::pair<int, const char*> cases[] = {
      {0, "0"},       {950, "950"},           {1500, "1.500"},
      {-950, "-950"}, {-123'456, "-123.456"}, {2'147'483'647, "2.147.483.647"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(Configuration::GetPointLanguage(value), text);
}

TEST_F(Settings, TheResetWipesEverything) {
  expectErrors();
  startManagers();
  configuration().reportScore(50);
  configuration().NoUsarResetGame();
  launch();
  EXPECT_EQ(configuration().getBestScore(), 0);
  EXPECT_EQ(prefs().getString("prdboardsStock"), "0");
  // The reset does not restore the state of a fresh install, where the tutorial is unfinished and
  // the sound is on.
  EXPECT_TRUE(configuration().getTutorialFinished());
  EXPECT_FALSE(configuration().getSound());
}

}  // namespace
}  // namespace trevant
