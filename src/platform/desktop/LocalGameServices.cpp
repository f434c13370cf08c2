/*
 * Plays the part of the online game services with a local profile and a folder of saved games.
 * Signing in gates the profile, and the cloud also needs a configuration with saved games and a
 * device that is online. Work on files is mostly done within the call, and only its result is
 * passed on later. Changes to achievements and scores are the exception: they are made in memory
 * at once and saved in a later step, just ahead of the answer.
 */
#include "platform/desktop/LocalGameServices.h"

#include <algorithm>
#include <iterator>

#include "platform/Settings.h"
#include "platform/desktop/Answers.h"
#include "platform/desktop/screens/Notice.h"
#include "platform/desktop/screens/ProfileScreens.h"
#include "platform/desktop/screens/SystemTexts.h"

namespace trevant::desktop {

LocalGameServices::LocalGameServices(const std::filesystem::path& cloudDir)
    : profile_(dataFolder()), cloud_(cloudDir) {}

void LocalGameServices::signIn(Done done) {
  later([this, done] {
    // Being offline does not undo an earlier sign-in: a player who is signed in stays so, and only
    // a first sign-in needs the network.
    signedIn_ = signedIn_ || device().online;
    if (done) done(signedIn_);
  });
}

void LocalGameServices::signOut() {
  signedIn_ = false;
  profile_.save();
}

void LocalGameServices::showAchievements() {
  if (signedIn_) showAchievementsScreen(profile_.achievements());
}

void LocalGameServices::showLeaderboard() {
  if (signedIn_) showLeaderboardScreen(profile_.scores());
}

void LocalGameServices::loadAchievementDescriptions(
    std::function<void(const std::vector<AchievementDescription>&)> answer) {
  std::vector<AchievementDescription> descriptions;
  if (signedIn_) std::ranges::transform(profile_.achievements(), std::back_inserter(descriptions), &Achievement::about);
  answerLater(answer, descriptions);
}

void LocalGameServices::incrementAchievement(const std::string& id, int steps, Done done) {
  // Null stands both for a signed-out player and for an unknown id, and either one is answered
  // with false.
  const Achievement* achievement = signedIn_ ? profile_.find(id) : nullptr;
  if (achievement != nullptr && !achievement->unlocked()) {
    profile_.advance(id, steps);
    // The test is repeated through the same pointer after the advance, so the notice appears only
    // on the step that unlocks. An achievement that was unlocked before changes nothing but is
    // still answered with true.
    if (achievement->unlocked()) {
      showNotice(NoticeKind::award, "Achievement unlocked", translated(achievement->about.title));
    }
  }
  saveAndAnswer(done, achievement != nullptr);
}

void LocalGameServices::reportScore(std::int64_t score, const std::string& leaderboard, Done done) {
  const bool accepted = signedIn_ && leaderboard == settings().serviceIds.leaderboardScore;
  // A score of zero or less is accepted but not entered, so `done` still gets true.
  if (accepted && score > 0) profile_.addScore({score, wallClock().now()});
  saveAndAnswer(done, accepted);
}

void LocalGameServices::saveAndAnswer(Done done, bool success) {
  // The save is posted ahead of the answer, so swapping these lines would report success before
  // the profile is written.
  later([this] { profile_.save(); });
  answerLater(done, success);
}

void LocalGameServices::incrementEvent(const std::string& id, unsigned steps) {
  if (signedIn_) profile_.countEvent(id, steps);
}

bool LocalGameServices::cloudIsReachable() const { return signedIn_ && configuration_.savedGames && device().online; }

void LocalGameServices::openSavedGame(const std::string& name, SavedGameAnswer answer) {
  // The slot is described now and only the answer waits, so the caller gets the state at the time
  // of the request. No value means that the cloud was out of reach.
  answerLater(answer, cloudIsReachable() ? std::optional(cloud_.describe(name)) : std::nullopt);
}

void LocalGameServices::readSavedGame(const SavedGame& game,
                                      std::function<void(const std::optional<std::string>&)> answer) {
  answerLater(answer, cloudIsReachable() ? cloud_.read(game.name) : std::nullopt);
}

void LocalGameServices::commitSavedGame(const SavedGame& game, const SavedGameUpdate& update, const std::string& bytes,
                                        Done done) {
  // The reachability test comes first so that nothing is written while signed out or offline.
  answerLater(done, cloudIsReachable() && cloud_.write(game.name, update, bytes));
}

void LocalGameServices::showSavedGamePicker(const SavedGamePicker& picker, SavedGameAnswer answer) {
  if (cloudIsReachable()) {
    showPickerScreen(picker, cloud_, [answer](const std::optional<SavedGame>& picked) { answerLater(answer, picked); });
  } else {
    answerLater(answer, std::nullopt);
  }
}

}  // namespace trevant::desktop
