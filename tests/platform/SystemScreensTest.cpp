/*
 * Walks through the platform's own screens in one language after another and compares the texts
 * found there. `textsOn` relaunches the game for a language and opens the screens in turn, while
 * `read` collects the visible texts, checks the layout and leaves by a driver command. A text that
 * a translated language shares with English counts as untranslated unless it consists of digits,
 * spaces and percent signs.
 */
#include <set>

#include "drive/ScreenTour.h"
#include "engine/ui/Pointer.h"
#include "platform/GameServices.h"
#include "platform/Settings.h"
#include "platform/ShareSheet.h"
#include "platform/desktop/screens/AdScreens.h"
#include "support/GameTest.h"

namespace trevant {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::MatchesRegex;

class SystemScreens : public ContentTest {
 protected:
  /// Opens every screen of the platform, empty and filled, and answers all that they say.
  std::set<std::string> textsOn(const std::string& deviceLanguage) {
    // Each language gets its own data folder, or the scores and saves of the one before would fill
    // the lists that are to be seen empty first.
    options.dataDir = folder.path() / deviceLanguage;
    settings = Json().set("deviceLanguage", deviceLanguage).dump();
    launch();
    gameServices().activate({.savedGames = true});
    gameServices().signIn({});
    frames(2);
    seen_.clear();
    for (const bool rewarded : {true, false}) {
      desktop::showAdScreen(rewarded, {});
      read("tap Skip");
    }
    desktop::showConsentScreen({});
    read("tap Decline");
    readLists();
    gameServices().reportScore(1234567, settings_.serviceIds.leaderboardScore, {});
    gameServices().commitSavedGame({.name = "slot"}, {.description = "Saved|123"}, "bytes", {});
    readLists();
    // This unlocks an achievement, whose notice is read and waited out before sharing raises the
    // next one.
    gameServices().incrementAchievement(settings_.serviceIds.achievementCoins1, 5000, {});
    read("gone SystemNotice");
    // Digits alone, so that the shared text does not count as untranslated.
    shareSheet().share({.text = "123"});
    read("gone SystemNotice");
    return seen_;
  }

 private:
  void readLists() {
    gameServices().showAchievements();
    read("tap Close");
    gameServices().showLeaderboard();
    read("tap Close");
    gameServices().showSavedGamePicker({.title = "Select saved game", .maxShown = 5, .allowDelete = true}, {});
    // The first reading notes "Delete" and taps it, and the next one then finds "Confirm".
    if (Driver::find("Delete")) read("tap Delete");
    read("tap Close");
  }
  void read(std::string_view thenLeave) {
    seconds(0.5);
    for (const std::string& text : visibleTexts()) seen_.insert(text);
    if (!Driver::find("Confirm")) {
      EXPECT_THAT(layoutFaults(), IsEmpty());
    }
    driver.runScript(thenLeave);
    frames(2);
  }

  // These defaults hold the same ids as the running game, whose settings file names only the
  // language.
  const Settings settings_;
  std::set<std::string> seen_;
};

TEST_F(SystemScreens, SpeakTheDeviceLanguageAndEnglishWhenItHasNoTable) {
  const std::set<std::string> english = textsOn("English");
  // Proves that the walk reached the screens, since the comparisons below would mean little for a
  // set with gaps.
  ASSERT_THAT(english, IsSupersetOf({"Skip", "Your privacy", "Confirm", "5 Jan 2026", "Achievement unlocked"}));
  EXPECT_EQ(textsOn("German"), english);
  for (const auto& [language, score] :
       {std::pair("Spanish", "1.234.567"), std::pair("Portuguese", "1.234.567"), std::pair("Russian", "1 234 567")}) {
    SCOPED_TRACE(language);
    const std::set<std::string> texts = textsOn(language);
    EXPECT_THAT(texts, Contains(score));
    for (const std::string& text : texts) {
      if (english.contains(text)) {
        EXPECT_THAT(text, MatchesRegex("[0-9 %]*")) << "not translated";
      }
    }
  }
}

}  // namespace
}  // namespace trevant
