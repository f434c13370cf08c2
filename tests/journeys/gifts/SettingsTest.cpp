/*
 * Runs the settings screen through each of its actions, once from the menu and once from a paused
 * run. The two differ in what lies behind the screen: going back leads to the menu with time
 * running, or to the pause screen with time stopped. Cloud restores differ as well, since a paused
 * run has to keep its character while the menu's is built again.
 */
#include "platform/Settings.h"

#include "MenuJourney.h"
#include "engine/io/Files.h"
#include "game/progress/Configuration.h"
#include "game/run/Game.h"
#include "game/services/gameservices/GoogleServiceManager.h"
#include "platform/Analytics.h"
#include "platform/Browser.h"

namespace trevant {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The parameter tells whether the screen is opened from the pause screen, and not from the menu.
class SettingsScreen : public MenuJourney, public testing::WithParamInterface<bool> {
 protected:
  // The pause route starts a real run first, so the screen opens over stopped time.
  void openSettings() {
    reachMenu();
    if (GetParam()) play("tap Play\ntap setPause\nuntil GuiMissions");
    play("tap Settings\nuntil GuiSettings\nwait 0.5");
  }
  static void select(eCharacterType character) {
    // Owned first and selected second, so the selection is one the player could have made.
    MyStore::Instance()->GiveCharacter(character);
    Configuration::Instance()->setCharacterType(character);
  }
  static eCharacterType selected() { return Configuration::Instance()->getCharacterType(); }
};

TEST_P(SettingsScreen, ChangesSoundAndLanguageOpensPagesAndGoesBack) {
  openSettings();
  EXPECT_FALSE(Driver::find("OnRevokeConsent"));
  play("tap ChangeSound");
  EXPECT_FALSE(Configuration::Instance()->getSound());
  std::set<std::string> languages;
  // Four steps go once round the languages and end on the first, which the check for English
  // confirms. The set does not depend on their order.
  for (int step = 0; step < 4; ++step) {
    play("tap ChangeLanguage\nwait 0.5");
    for (const char* name : {"English", "Español", "Português", "Русский"}) {
      if (shows(name)) languages.insert(name);
    }
  }
  EXPECT_EQ(languages.size(), 4U);
  EXPECT_TRUE(shows("English"));

  play("tap Rate\ntap PrivacyPolicy\ntap Share\nwait 0.5");
  EXPECT_THAT(browser().history(), ElementsAre(Settings().storePage, Settings().privacyPage));
  // The share text puts the store page on a line of its own, hence the line break before it.
  EXPECT_THAT(visibleTexts(), testing::Contains(HasSubstr("\n" + Settings().storePage)));

  play(GetParam() ? "back\nuntil GuiMissions 1\nwait 0.5" : "tap Back\nuntil GuiMainMenu 1\nwait 0.5");
  EXPECT_EQ(findAllByTag("Gui").size(), 1U);
  EXPECT_EQ(gameTime().scale == 0, GetParam());
}

TEST_P(SettingsScreen, RevokingStopsCollectionAndQuits) {
  // The zone decides whether consent is asked for, and it is read at launch, so the game is
  // started again after setting it.
  settings = R"({"consentZone": "gdpr"})";
  launch();
  play("tap Accept");
  openSettings();
  // Backing out is tried twice, by the cancel button and by the back key. The key must close only
  // the question and leave the settings open.
  play("tap Share\ntap OnRevokeConsent\ntap CancelButton\ntap OnRevokeConsent\nwait 0.5\nback\nwait 0.1");
  EXPECT_TRUE(Driver::find("GuiSettings"));
  EXPECT_FALSE(app->quitRequested());
  // Kept as a copy of the file to compare with later. The share event in it proves that events
  // were being written up to now.
  const std::string events = *dataFolder().read("analytics.jsonl");
  EXPECT_THAT(events, HasSubstr("share_pressed"));

  play("tap OnRevokeConsent\ntap RevokeButton");
  // Logged after consent was withdrawn, so the file must stay exactly as it was.
  analytics().logEvent("late");
  EXPECT_TRUE(app->quitRequested());
  EXPECT_EQ(dataFolder().read("analytics.jsonl"), events);
  // The answer was cleared together with the consent, so the next launch has to ask again.
  launch();
  play("until SystemConsent 2");
  EXPECT_EQ(prefs().getInt("Consent_value"), 0);
}

TEST_P(SettingsScreen, SignsInAndOutUploadsDownloadsAndPicks) {
  openSettings();
  // The first attempt is made without a network and must leave the button in place for the second.
  play("tap Disconnect\nnetwork off\ntap Connect\nwait 0.2\nnetwork on\ntap Connect\nuntil Disconnect 1");
  const eCharacterType usual = selected();

  select(eCharacterType::character5);
  play("tap ShowDownloadConfirm\ntap LoadCloud\nwait 3.5");
  EXPECT_EQ(selected(), eCharacterType::character5) << "an empty slot restores nothing";
  EXPECT_TRUE(shows("-"));

  MyStore::Instance()->earnCoins(40);
  play("tap ShowUploadConfirm\ntap HideUploadConfirm\ntap ShowUploadConfirm\ntap SaveCloud\nwait 3.5");
  EXPECT_TRUE(shows("05-01-2026"));
  play("tap ShowDownloadConfirm\nwait 0.5");
  EXPECT_TRUE(shows(device().model));
  play("tap HideDownloadConfirm");

  // The same saved state is restored in two ways, by the confirmation in the settings and by the
  // system's list of saved games.
  for (const char* restore : {"tap ShowDownloadConfirm\ntap LoadCloud", "tap ShowCloud\ntap SystemSavedGames/Load"}) {
    SCOPED_TRACE(restore);
    select(eCharacterType::character3);
    // These coins come after the upload, so a restore has to take them away again.
    MyStore::Instance()->earnCoins(1000);
    const Handle<Object> runner = Game::Instance()->getPlayer();
    play(restore);
    play("wait 0.5");
    EXPECT_LT(coins(), 1000);
    // The selection returns to the one noted at the start, and not to character5, which was
    // selected at the time of the upload.
    EXPECT_EQ(selected(), usual);
    EXPECT_EQ(runner == Game::Instance()->getPlayer(), GetParam()) << "only a paused run keeps its character";
  }
  play(GetParam() ? "tap Back\ntap Resume" : "tap Back\ntap Play");
  play("until GuiHud\nwait 2");
  EXPECT_TRUE(Game::Instance()->isRunning());
}

// A restore may land after the player has gone on to the stores, whose way back builds the run world anew.
TEST_P(SettingsScreen, ARestoreThatLandsInTheStoresBuildsNoRunner) {
  if (GetParam()) GTEST_SKIP() << "the stores are reached from the menu";
  openSettings();
  play("tap ShowUploadConfirm\ntap SaveCloud\nwait 3.5\ntap Back\nuntil GuiMainMenu 1\ntap SelectCharacter\nwait 1");
  ASSERT_FALSE(Game::Instance()->getPlayer());
  // Called directly, because the settings screen with its button is no longer open when the
  // restore lands.
  GoogleServiceManager::Instance()->Load();
  play("wait 1");
  EXPECT_FALSE(Game::Instance()->getPlayer());
  // Only the way back to the menu builds the run world, and with it the one runner.
  play("back\nuntil GuiMainMenu\nwait 0.5");
  EXPECT_TRUE(Game::Instance()->getPlayer());
}

INSTANTIATE_TEST_SUITE_P(From, SettingsScreen, testing::Bool(),
                         [](const auto& each) { return each.param ? "Pause" : "Menu"; });

}  // namespace
}  // namespace trevant
