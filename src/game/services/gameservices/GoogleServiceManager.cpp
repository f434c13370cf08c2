/*
 * Drives sign-in, scores, events and the cloud save through calls to the game services whose
 * answers come by callback. Saving opens the named save and then commits the captured progress.
 * Loading opens it, reads the blob, checks it and then restores. A step that gets no result ends
 * its chain there. Callbacks that use this object are wrapped in whileAlive, since an answer may
 * come after the object is gone.
 */
#include "game/services/gameservices/GoogleServiceManager.h"

#include "engine/io/Prefs.h"
#include "engine/render/Texture.h"
#include "game/progress/base/Logger.h"
#include "game/services/DateText.h"
#include "game/services/gameservices/CloudProgress.h"
#include "platform/Device.h"

namespace trevant {
namespace {

constexpr std::size_t savesInPicker = 5;

void note(std::string_view line, Pellonix::logType type = Pellonix::logType::debug) {
  Pellonix::log("GameServices", line, type);
}

// Takes the time of the commit after an upload, but the save's own modification time after a
// restore.
void rememberSaveDate(WallClock::Instant date) {
  prefs().setString(GoogleServiceManager::keyLastSaveDate, dateText(date));
}

}  // namespace

void GoogleServiceManager::Initialize() const {
  note("Initialize()");
  gameServices().activate({.savedGames = true, .debugLog = false});
}

// A false answer means that no sign-in took place, not that the player is signed out. Callers who
// need to know the difference must ask Authenticated() first.
void GoogleServiceManager::Authenticate(const GameServices::Done& callback) const {
  // Runs before the checks, so the services are activated even when the attempt stops there.
  Initialize();
  if (!device().online) {
    callback(false);
  } else if (Authenticated()) {
    note("Authenticate: Already authenticated!");
    callback(false);
  } else {
    note("Authenticate!");
    gameServices().signIn(callback);
  }
}

bool GoogleServiceManager::Authenticated() const { return gameServices().signedIn(); }

void GoogleServiceManager::Disconnect() const { gameServices().signOut(); }

void GoogleServiceManager::ShowAchievements() const {
  whenSignedIn([] { gameServices().showAchievements(); });
}

void GoogleServiceManager::ShowLeaderboards() const {
  whenSignedIn([] { gameServices().showLeaderboard(); });
}

// Tests the state itself, because Authenticate answers false for a player who is already signed in
// and the screen would then not open.
void GoogleServiceManager::whenSignedIn(const std::function<void()>& show) const {
  if (Authenticated()) {
    show();
    return;
  }
  // The function is captured by copy, as the caller's reference may no longer be valid when the
  // answer comes.
  Authenticate([show](bool success) {
    if (success) show();
  });
}

void GoogleServiceManager::IncrementAchievement(const std::string& achievementID, int steps, int /*total_steps*/,
                                                GameServices::Done callback) const {
  gameServices().incrementAchievement(achievementID, steps, std::move(callback));
}

void GoogleServiceManager::ReportScore(std::int64_t score, const std::string& board,
                                       GameServices::Done callback) const {
  gameServices().reportScore(score, board, std::move(callback));
}

void GoogleServiceManager::IncrementEvent(const std::string& eventId, unsigned step) const {
  // Counts made while signed out are dropped, not kept for a later sign-in.
  if (Authenticated()) gameServices().incrementEvent(eventId, step);
}

void GoogleServiceManager::Save() {
  gameServices().openSavedGame(m_saveName, whileAlive(*this, [this](const std::optional<SavedGame>& game) {
                                 if (game) upload(*game);
                               }));
}

void GoogleServiceManager::upload(const SavedGame& game) {
  // Taken once, so that the description and the remembered date give the same moment.
  const WallClock::Instant now = wallClock().now();
  // The played time is carried over from the opened save, and the cover is an empty string when no
  // image is set.
  const SavedGameUpdate update{.description = fmt::format("Saved game at {}|{}", dateAndTimeText(now), device().model),
                               .playedTime = game.playedTime,
                               .coverPng = savedImage ? encodePng(savedImage->picture()) : ""};
  // The progress is captured here, after the save has been opened, so it includes what changed
  // during the wait. The callback holds just the time and does not touch this object, so it needs
  // no whileAlive.
  gameServices().commitSavedGame(game, update, captureProgress().write(), [now](bool success) {
    if (!success) return;
    // Reached on success alone, so a failed upload leaves the earlier date in place.
    rememberSaveDate(now);
    note("OnSavedGameWritten Success");
  });
}

void GoogleServiceManager::Load() {
  gameServices().openSavedGame(m_saveName, whileAlive(*this, [this](const std::optional<SavedGame>& game) {
                                 if (game) download(*game);
                               }));
}

void GoogleServiceManager::download(const SavedGame& game) {
  // The save's description is copied into the callback because apply needs its modification date
  // after the read.
  gameServices().readSavedGame(game, whileAlive(*this, [this, game](const std::optional<std::string>& blob) {
                                 if (blob) apply(game, *blob);
                               }));
}

void GoogleServiceManager::apply(const SavedGame& game, std::string_view blob) {
  // The whole blob is checked before any progress changes.
  const auto save = CloudSave::read(blob);
  if (!save) {
    note("The cloud save is empty or damaged; nothing was restored", Pellonix::logType::warning);
    return;
  }
  restoreProgress(*save);
  if (game.lastModified) rememberSaveDate(*game.lastModified);
  // Comes last, so that listeners find the restored progress and the new date in place.
  onRestored.emit();
}

void GoogleServiceManager::OpenSaveState(GameServices::SavedGameAnswer callback) const {
  // While signed out the callback is not called at all, so a caller must not wait for it.
  if (Authenticated()) gameServices().openSavedGame(m_saveName, std::move(callback));
}

void GoogleServiceManager::ShowCloud() {
  const SavedGamePicker picker{.title = "Select saved game", .maxShown = savesInPicker, .allowDelete = true};
  gameServices().showSavedGamePicker(picker, whileAlive(*this, [this](const std::optional<SavedGame>& picked) {
                                       if (picked) Load();
                                     }));
}

}  // namespace trevant
